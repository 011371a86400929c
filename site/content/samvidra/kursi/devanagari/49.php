<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Буква ट - та</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Буква <span lang="sa" data-iast="ṭa" data-cyr="т̣а">ट</span> - та</h1>
<p>Буква <span lang="sa" data-iast="ṭa" data-cyr="т̣а">ट</span> — крючок, подвешенный к верхней черте, без вертикальной палочки. Это верхненёбная «т», глухая пара к <span lang="sa" data-iast="ḍa" data-cyr="д̣а">ड</span>.</p>
<!-- generated: letter ṭa -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="ṭa" data-cyr="т̣а">ट</span>
<p class="readings">IAST <b>ṭa</b> · кириллица <b>т̣а</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/T2A.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_cerebral.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>смычный · <i>sparśa</i></td></tr>
<tr><th>Придыхание</th><td>непридыхательный · <i>alpaprāṇa</i></td></tr>
<tr><th>Голос</th><td>глухой · <i>aghoṣa</i></td></tr>
<tr><th>Место</th><td>верхненёбный (церебральный) · <i>mūrdhanya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>ṛ-ṝ-ṭa-varga-ra-ṣānāṁ mūrdhā</i> — «ṛ ṝ ṭa-varga (ṭ, ṭh, ḍ, ḍh, ṇ) ra ṣā — [возникают] на вершине нёба».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>«Т», но кончик языка загнут назад и касается верха нёба. Сравните: <span lang="sa" data-iast="ta" data-cyr="та">त</span> — язык у зубов, <span lang="sa" data-iast="ṭa" data-cyr="т̣а">ट</span> — язык загнут. Выдоха нет.</p>
<h2>Слоги</h2>
<p>Буква с каждой гласной, которую мы уже знаем:</p>
<!-- generated: syllables ṭa -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>i</th><th>ī</th><th>u</th><th>ū</th></tr>
<tr><th><span lang="sa" data-iast="ṭa" data-cyr="т̣а">ट</span></th><td><span class="read" lang="sa" data-iast="ṭa" data-cyr="т̣а">ट</span></td><td><span class="read" lang="sa" data-iast="ṭā" data-cyr="т̣а̄">टा</span></td><td><span class="read" lang="sa" data-iast="ṭi" data-cyr="т̣и">टि</span></td><td><span class="read" lang="sa" data-iast="ṭī" data-cyr="т̣ӣ">टी</span></td><td><span class="read" lang="sa" data-iast="ṭu" data-cyr="т̣у">टु</span></td><td><span class="read" lang="sa" data-iast="ṭū" data-cyr="т̣ӯ">टू</span></td></tr>
</table>
<table class="syllables">
<tr><th></th><th>ṛ</th><th>e</th><th>ai</th><th>o</th><th>au</th></tr>
<tr><th><span lang="sa" data-iast="ṭa" data-cyr="т̣а">ट</span></th><td><span class="read" lang="sa" data-iast="ṭṛ" data-cyr="т̣р̣">टृ</span></td><td><span class="read" lang="sa" data-iast="ṭe" data-cyr="т̣е">टे</span></td><td><span class="read" lang="sa" data-iast="ṭai" data-cyr="т̣аи">टै</span></td><td><span class="read" lang="sa" data-iast="ṭo" data-cyr="т̣о">टो</span></td><td><span class="read" lang="sa" data-iast="ṭau" data-cyr="т̣ау">टौ</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="paṭa" data-cyr="пат̣а">पट</span></td><td>ткань</td></tr>
<tr><td><span class="read" lang="sa" data-iast="naṭa" data-cyr="нат̣а">नट</span></td><td>актёр, танцор</td></tr>
<tr><td><span class="read" lang="sa" data-iast="kaṭu" data-cyr="кат̣у">कटु</span></td><td>острый, едкий на вкус</td></tr>
<tr><td><span class="read" lang="sa" data-iast="koṭi" data-cyr="кот̣и">कोटि</span></td><td>край; десять миллионов</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="paṭa" data-cyr="пат̣а">पट</span>, <span lang="sa" data-iast="naṭa" data-cyr="нат̣а">नट</span>, <span lang="sa" data-iast="koṭi" data-cyr="кот̣и">कोटि</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="paṭa" data-cyr="пат̣а">पट</span> <span class="read" lang="sa" data-iast="naṭa" data-cyr="нат̣а">नट</span> <span class="read" lang="sa" data-iast="koṭi" data-cyr="кот̣и">कोटि</span></p></details>
</div>
</main>
</body>
</html>
