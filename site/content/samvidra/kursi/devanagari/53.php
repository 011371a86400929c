<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Буква ङ - на</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Буква <span lang="sa" data-iast="ṅa" data-cyr="н̇а">ङ</span> - на</h1>
<p>Буква <span lang="sa" data-iast="ṅa" data-cyr="н̇а">ङ</span> — это <span lang="sa" data-iast="ḍa" data-cyr="д̣а">ड</span> с точкой справа. Последняя из пяти носовых согласных санскрита.</p>
<!-- generated: letter ṅa -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="ṅa" data-cyr="н̇а">ङ</span>
<p class="readings">IAST <b>ṅa</b> · кириллица <b>н̇а</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/GNA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_throat_closure.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>смычный · <i>sparśa</i></td></tr>
<tr><th>Придыхание</th><td>непридыхательный · <i>alpaprāṇa</i></td></tr>
<tr><th>Голос</th><td>звонкий · <i>ghoṣa</i></td></tr>
<tr><th>Через нос</th><td>носовой · <i>anunāsika</i></td></tr>
<tr><th>Место</th><td>гортанный (гуттуральный) · <i>kaṇṭhya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>a-ā-ka-varga-ha-visargāṇāṁ kaṇṭhaḥ</i> — «a ā ka-varga (k, kh, g, gh, ṅ) ha aḥ — [возникают] в гортани».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Носовое «н», которое произносят задней частью языка, прижатой к мягкому нёбу, как в слове «банк». Отдельно, в начале слова, этот звук не встречается: он стоит перед <span lang="sa" data-iast="ka" data-cyr="ка">क</span>, <span lang="sa" data-iast="kha" data-cyr="кха">ख</span>, <span lang="sa" data-iast="ga" data-cyr="га">ग</span>, <span lang="sa" data-iast="gha" data-cyr="гха">घ</span>. Вместо него часто пишут анусвару: <span lang="sa" data-iast="gaṃgā" data-cyr="гам̣га̄">गंगा</span> и <span lang="sa" data-iast="gaṅgā" data-cyr="ган̇га̄">गङ्गा</span> читаются одинаково.</p>
<h2>Слоги</h2>
<p>Буква с каждой гласной, которую мы уже знаем:</p>
<!-- generated: syllables ṅa -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>i</th><th>ī</th><th>u</th><th>ū</th></tr>
<tr><th><span lang="sa" data-iast="ṅa" data-cyr="н̇а">ङ</span></th><td><span class="read" lang="sa" data-iast="ṅa" data-cyr="н̇а">ङ</span></td><td><span class="read" lang="sa" data-iast="ṅā" data-cyr="н̇а̄">ङा</span></td><td><span class="read" lang="sa" data-iast="ṅi" data-cyr="н̇и">ङि</span></td><td><span class="read" lang="sa" data-iast="ṅī" data-cyr="н̇ӣ">ङी</span></td><td><span class="read" lang="sa" data-iast="ṅu" data-cyr="н̇у">ङु</span></td><td><span class="read" lang="sa" data-iast="ṅū" data-cyr="н̇ӯ">ङू</span></td></tr>
</table>
<table class="syllables">
<tr><th></th><th>ṛ</th><th>e</th><th>ai</th><th>o</th><th>au</th></tr>
<tr><th><span lang="sa" data-iast="ṅa" data-cyr="н̇а">ङ</span></th><td><span class="read" lang="sa" data-iast="ṅṛ" data-cyr="н̇р̣">ङृ</span></td><td><span class="read" lang="sa" data-iast="ṅe" data-cyr="н̇е">ङे</span></td><td><span class="read" lang="sa" data-iast="ṅai" data-cyr="н̇аи">ङै</span></td><td><span class="read" lang="sa" data-iast="ṅo" data-cyr="н̇о">ङो</span></td><td><span class="read" lang="sa" data-iast="ṅau" data-cyr="н̇ау">ङौ</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="aṅga" data-cyr="ан̇га">अङ्ग</span></td><td>тело; часть тела</td></tr>
<tr><td><span class="read" lang="sa" data-iast="gaṅgā" data-cyr="ган̇га̄">गङ्गा</span></td><td>Ганга</td></tr>
<tr><td><span class="read" lang="sa" data-iast="saṅgha" data-cyr="сан̇гха">सङ्घ</span></td><td>община, собрание</td></tr>
<tr><td><span class="read" lang="sa" data-iast="laṅkā" data-cyr="лан̇ка̄">लङ्का</span></td><td>Ланка</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="aṅga" data-cyr="ан̇га">अङ्ग</span>, <span lang="sa" data-iast="gaṅgā" data-cyr="ган̇га̄">गङ्गा</span>, <span lang="sa" data-iast="saṅgha" data-cyr="сан̇гха">सङ्घ</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="aṅga" data-cyr="ан̇га">अङ्ग</span> <span class="read" lang="sa" data-iast="gaṅgā" data-cyr="ган̇га̄">गङ्गा</span> <span class="read" lang="sa" data-iast="saṅgha" data-cyr="сан̇гха">सङ्घ</span></p></details>
</div>
</main>
</body>
</html>
