<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Буква ज - джа</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Буква <span lang="sa" data-iast="ja" data-cyr="джа">ज</span> - джа</h1>
<p>Буква <span lang="sa" data-iast="ja" data-cyr="джа">ज</span> похожа на русскую «з», приставленную к вертикальной палочке.</p>
<!-- generated: letter ja -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="ja" data-cyr="джа">ज</span>
<p class="readings">IAST <b>ja</b> · кириллица <b>джа</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/JA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_palatal.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>смычный · <i>sparśa</i></td></tr>
<tr><th>Придыхание</th><td>непридыхательный · <i>alpaprāṇa</i></td></tr>
<tr><th>Голос</th><td>звонкий · <i>ghoṣa</i></td></tr>
<tr><th>Место</th><td>нёбный (палатальный) · <i>tālavya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>i-ī-ca-varga-ya-śānāṁ tālu</i> — «i ī ca-varga (c, ch, j, jh, ñ) ya śā — [возникают] на нёбе».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Слитное «дж», как в слове «джем»: это один звук, звонкая пара к <span lang="sa" data-iast="ca" data-cyr="ча">च</span>.</p>
<h2>Слоги</h2>
<p>Буква с каждой гласной, которую мы уже знаем:</p>
<!-- generated: syllables ja -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>i</th><th>ī</th><th>u</th><th>ū</th></tr>
<tr><th><span lang="sa" data-iast="ja" data-cyr="джа">ज</span></th><td><span class="read" lang="sa" data-iast="ja" data-cyr="джа">ज</span></td><td><span class="read" lang="sa" data-iast="jā" data-cyr="джа̄">जा</span></td><td><span class="read" lang="sa" data-iast="ji" data-cyr="джи">जि</span></td><td><span class="read" lang="sa" data-iast="jī" data-cyr="джӣ">जी</span></td><td><span class="read" lang="sa" data-iast="ju" data-cyr="джу">जु</span></td><td><span class="read" lang="sa" data-iast="jū" data-cyr="джӯ">जू</span></td></tr>
</table>
<table class="syllables">
<tr><th></th><th>ṛ</th><th>e</th><th>ai</th><th>o</th><th>au</th></tr>
<tr><th><span lang="sa" data-iast="ja" data-cyr="джа">ज</span></th><td><span class="read" lang="sa" data-iast="jṛ" data-cyr="джр̣">जृ</span></td><td><span class="read" lang="sa" data-iast="je" data-cyr="дже">जे</span></td><td><span class="read" lang="sa" data-iast="jai" data-cyr="джаи">जै</span></td><td><span class="read" lang="sa" data-iast="jo" data-cyr="джо">जो</span></td><td><span class="read" lang="sa" data-iast="jau" data-cyr="джау">जौ</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="jaya" data-cyr="джайа">जय</span></td><td>победа</td></tr>
<tr><td><span class="read" lang="sa" data-iast="jala" data-cyr="джала">जल</span></td><td>вода</td></tr>
<tr><td><span class="read" lang="sa" data-iast="rājā" data-cyr="ра̄джа̄">राजा</span></td><td>царь</td></tr>
<tr><td><span class="read" lang="sa" data-iast="jagat" data-cyr="джагат">जगत्</span></td><td>мир, вселенная</td></tr>
<tr><td><span class="read" lang="sa" data-iast="gaja" data-cyr="гаджа">गज</span></td><td>слон</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="jaya" data-cyr="джайа">जय</span>, <span lang="sa" data-iast="rājā" data-cyr="ра̄джа̄">राजा</span>, <span lang="sa" data-iast="jagat" data-cyr="джагат">जगत्</span>, <span lang="sa" data-iast="gaja" data-cyr="гаджа">गज</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="jaya" data-cyr="джайа">जय</span> <span class="read" lang="sa" data-iast="rājā" data-cyr="ра̄джа̄">राजा</span> <span class="read" lang="sa" data-iast="jagat" data-cyr="джагат">जगत्</span> <span class="read" lang="sa" data-iast="gaja" data-cyr="гаджа">गज</span></p></details>
</div>
</main>
</body>
</html>
