<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Буквы ण и ञ</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Буквы <span lang="sa" data-iast="ṇa" data-cyr="н̣а">ण</span> и <span lang="sa" data-iast="ña" data-cyr="н̃а">ञ</span></h1>
<p>В санскрите пять носовых согласных, по одной на каждое место во рту. Две из них вы знаете: <span lang="sa" data-iast="na" data-cyr="на">न</span> и <span lang="sa" data-iast="ma" data-cyr="ма">म</span>. Сегодня ещё две: <span lang="sa" data-iast="ṇa" data-cyr="н̣а">ण</span> и <span lang="sa" data-iast="ña" data-cyr="н̃а">ञ</span>.</p>
<!-- generated: letter ṇa ña -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="ṇa" data-cyr="н̣а">ण</span>
<p class="readings">IAST <b>ṇa</b> · кириллица <b>н̣а</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/N3A.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_cerebral.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>смычный · <i>sparśa</i></td></tr>
<tr><th>Придыхание</th><td>непридыхательный · <i>alpaprāṇa</i></td></tr>
<tr><th>Голос</th><td>звонкий · <i>ghoṣa</i></td></tr>
<tr><th>Через нос</th><td>носовой · <i>anunāsika</i></td></tr>
<tr><th>Место</th><td>верхненёбный (церебральный) · <i>mūrdhanya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>ṛ-ṝ-ṭa-varga-ra-ṣānāṁ mūrdhā</i> — «ṛ ṝ ṭa-varga (ṭ, ṭh, ḍ, ḍh, ṇ) ra ṣā — [возникают] на вершине нёба».</p>
</div>
</div>
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="ña" data-cyr="н̃а">ञ</span>
<p class="readings">IAST <b>ña</b> · кириллица <b>н̃а</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/JNA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_palatal.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>смычный · <i>sparśa</i></td></tr>
<tr><th>Придыхание</th><td>непридыхательный · <i>alpaprāṇa</i></td></tr>
<tr><th>Голос</th><td>звонкий · <i>ghoṣa</i></td></tr>
<tr><th>Через нос</th><td>носовой · <i>anunāsika</i></td></tr>
<tr><th>Место</th><td>нёбный (палатальный) · <i>tālavya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>i-ī-ca-varga-ya-śānāṁ tālu</i> — «i ī ca-varga (c, ch, j, jh, ñ) ya śā — [возникают] на нёбе».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p><span lang="sa" data-iast="ṇa" data-cyr="н̣а">ण</span> — «н», но кончик языка загнут назад, к верху нёба, как для <span lang="sa" data-iast="ṣa" data-cyr="ш̣а">ष</span>. <span lang="sa" data-iast="ña" data-cyr="н̃а">ञ</span> — мягкое «нь», как в слове «няня»: язык прижат к нёбу серединой.</p>
<p>Обычно эти буквы стоят перед согласными своего места: <span lang="sa" data-iast="ña" data-cyr="н̃а">ञ</span> — перед <span lang="sa" data-iast="ca" data-cyr="ча">च</span> и <span lang="sa" data-iast="ja" data-cyr="джа">ज</span>, <span lang="sa" data-iast="ṇa" data-cyr="н̣а">ण</span> — внутри слова, часто после <span lang="sa" data-iast="ra" data-cyr="ра">र</span>, <span lang="sa" data-iast="ṛ" data-cyr="р̣">ऋ</span> или <span lang="sa" data-iast="ṣa" data-cyr="ш̣а">ष</span>, как в словах <span lang="sa" data-iast="varṇa" data-cyr="варн̣а">वर्ण</span> и <span lang="sa" data-iast="kṛṣṇa" data-cyr="кр̣ш̣н̣а">कृष्ण</span>; в начале слова её не бывает. Лигатуру <span lang="sa" data-iast="jña" data-cyr="джн̃а">ज्ञ</span> (из <span lang="sa" data-iast="j" data-cyr="дж">ज्</span> и <span lang="sa" data-iast="ña" data-cyr="н̃а">ञ</span>) пишут особым знаком, совсем не похожим на её части.</p>
<h2>Слоги</h2>
<!-- generated: syllables ṇa ña -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>i</th><th>ī</th><th>u</th><th>ū</th></tr>
<tr><th><span lang="sa" data-iast="ṇa" data-cyr="н̣а">ण</span></th><td><span class="read" lang="sa" data-iast="ṇa" data-cyr="н̣а">ण</span></td><td><span class="read" lang="sa" data-iast="ṇā" data-cyr="н̣а̄">णा</span></td><td><span class="read" lang="sa" data-iast="ṇi" data-cyr="н̣и">णि</span></td><td><span class="read" lang="sa" data-iast="ṇī" data-cyr="н̣ӣ">णी</span></td><td><span class="read" lang="sa" data-iast="ṇu" data-cyr="н̣у">णु</span></td><td><span class="read" lang="sa" data-iast="ṇū" data-cyr="н̣ӯ">णू</span></td></tr>
<tr><th><span lang="sa" data-iast="ña" data-cyr="н̃а">ञ</span></th><td><span class="read" lang="sa" data-iast="ña" data-cyr="н̃а">ञ</span></td><td><span class="read" lang="sa" data-iast="ñā" data-cyr="н̃а̄">ञा</span></td><td><span class="read" lang="sa" data-iast="ñi" data-cyr="н̃и">ञि</span></td><td><span class="read" lang="sa" data-iast="ñī" data-cyr="н̃ӣ">ञी</span></td><td><span class="read" lang="sa" data-iast="ñu" data-cyr="н̃у">ञु</span></td><td><span class="read" lang="sa" data-iast="ñū" data-cyr="н̃ӯ">ञू</span></td></tr>
</table>
<table class="syllables">
<tr><th></th><th>ṛ</th><th>e</th><th>ai</th><th>o</th><th>au</th></tr>
<tr><th><span lang="sa" data-iast="ṇa" data-cyr="н̣а">ण</span></th><td><span class="read" lang="sa" data-iast="ṇṛ" data-cyr="н̣р̣">णृ</span></td><td><span class="read" lang="sa" data-iast="ṇe" data-cyr="н̣е">णे</span></td><td><span class="read" lang="sa" data-iast="ṇai" data-cyr="н̣аи">णै</span></td><td><span class="read" lang="sa" data-iast="ṇo" data-cyr="н̣о">णो</span></td><td><span class="read" lang="sa" data-iast="ṇau" data-cyr="н̣ау">णौ</span></td></tr>
<tr><th><span lang="sa" data-iast="ña" data-cyr="н̃а">ञ</span></th><td><span class="read" lang="sa" data-iast="ñṛ" data-cyr="н̃р̣">ञृ</span></td><td><span class="read" lang="sa" data-iast="ñe" data-cyr="н̃е">ञे</span></td><td><span class="read" lang="sa" data-iast="ñai" data-cyr="н̃аи">ञै</span></td><td><span class="read" lang="sa" data-iast="ño" data-cyr="н̃о">ञो</span></td><td><span class="read" lang="sa" data-iast="ñau" data-cyr="н̃ау">ञौ</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="guṇa" data-cyr="гун̣а">गुण</span></td><td>качество, свойство</td></tr>
<tr><td><span class="read" lang="sa" data-iast="prāṇa" data-cyr="пра̄н̣а">प्राण</span></td><td>дыхание, жизненная сила</td></tr>
<tr><td><span class="read" lang="sa" data-iast="varṇa" data-cyr="варн̣а">वर्ण</span></td><td>цвет; звук, буква</td></tr>
<tr><td><span class="read" lang="sa" data-iast="kṛṣṇa" data-cyr="кр̣ш̣н̣а">कृष्ण</span></td><td>тёмный; Кришна</td></tr>
<tr><td><span class="read" lang="sa" data-iast="pañca" data-cyr="пан̃ча">पञ्च</span></td><td>пять</td></tr>
<tr><td><span class="read" lang="sa" data-iast="jñāna" data-cyr="джн̃а̄на">ज्ञान</span></td><td>знание</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="guṇa" data-cyr="гун̣а">गुण</span>, <span lang="sa" data-iast="varṇa" data-cyr="варн̣а">वर्ण</span>, <span lang="sa" data-iast="pañca" data-cyr="пан̃ча">पञ्च</span>, <span lang="sa" data-iast="jñāna" data-cyr="джн̃а̄на">ज्ञान</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="guṇa" data-cyr="гун̣а">गुण</span> <span class="read" lang="sa" data-iast="varṇa" data-cyr="варн̣а">वर्ण</span> <span class="read" lang="sa" data-iast="pañca" data-cyr="пан̃ча">पञ्च</span> <span class="read" lang="sa" data-iast="jñāna" data-cyr="джн̃а̄на">ज्ञान</span></p></details>
</div>
</main>
</body>
</html>
