<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Буква च - ча</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Буква <span lang="sa" data-iast="ca" data-cyr="ча">च</span> - ча</h1>
<p>Буква <span lang="sa" data-iast="ca" data-cyr="ча">च</span>: слева — уголок, приставленный к вертикальной палочке. В латинской записи её пишут одной буквой: <span class="term" lang="sa" data-iast="ca" data-cyr="ча">च</span>.</p>
<!-- generated: letter ca -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="ca" data-cyr="ча">च</span>
<p class="readings">IAST <b>ca</b> · кириллица <b>ча</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/CA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_palatal.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>смычный · <i>sparśa</i></td></tr>
<tr><th>Придыхание</th><td>непридыхательный · <i>alpaprāṇa</i></td></tr>
<tr><th>Голос</th><td>глухой · <i>aghoṣa</i></td></tr>
<tr><th>Место</th><td>нёбный (палатальный) · <i>tālavya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>i-ī-ca-varga-ya-śānāṁ tālu</i> — «i ī ca-varga (c, ch, j, jh, ñ) ya śā — [возникают] на нёбе».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Как русское «ч», только твёрже: середина языка прижимается к нёбу. Звук глухой, без выдоха.</p>
<h2>Слоги</h2>
<p>Буква с каждой гласной, которую мы уже знаем:</p>
<!-- generated: syllables ca -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>i</th><th>ī</th><th>u</th><th>ū</th></tr>
<tr><th><span lang="sa" data-iast="ca" data-cyr="ча">च</span></th><td><span class="read" lang="sa" data-iast="ca" data-cyr="ча">च</span></td><td><span class="read" lang="sa" data-iast="cā" data-cyr="ча̄">चा</span></td><td><span class="read" lang="sa" data-iast="ci" data-cyr="чи">चि</span></td><td><span class="read" lang="sa" data-iast="cī" data-cyr="чӣ">ची</span></td><td><span class="read" lang="sa" data-iast="cu" data-cyr="чу">चु</span></td><td><span class="read" lang="sa" data-iast="cū" data-cyr="чӯ">चू</span></td></tr>
</table>
<table class="syllables">
<tr><th></th><th>ṛ</th><th>e</th><th>ai</th><th>o</th><th>au</th></tr>
<tr><th><span lang="sa" data-iast="ca" data-cyr="ча">च</span></th><td><span class="read" lang="sa" data-iast="cṛ" data-cyr="чр̣">चृ</span></td><td><span class="read" lang="sa" data-iast="ce" data-cyr="че">चे</span></td><td><span class="read" lang="sa" data-iast="cai" data-cyr="чаи">चै</span></td><td><span class="read" lang="sa" data-iast="co" data-cyr="чо">चो</span></td><td><span class="read" lang="sa" data-iast="cau" data-cyr="чау">चौ</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="ca" data-cyr="ча">च</span></td><td>и (ставится после слова)</td></tr>
<tr><td><span class="read" lang="sa" data-iast="vacana" data-cyr="вачана">वचन</span></td><td>слово, речь</td></tr>
<tr><td><span class="read" lang="sa" data-iast="citta" data-cyr="читта">चित्त</span></td><td>ум, сознание</td></tr>
<tr><td><span class="read" lang="sa" data-iast="catur" data-cyr="чатур">चतुर्</span></td><td>четыре</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="vacana" data-cyr="вачана">वचन</span>, <span lang="sa" data-iast="citta" data-cyr="читта">चित्त</span>, <span lang="sa" data-iast="catur" data-cyr="чатур">चतुर्</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="vacana" data-cyr="вачана">वचन</span> <span class="read" lang="sa" data-iast="citta" data-cyr="читта">चित्त</span> <span class="read" lang="sa" data-iast="catur" data-cyr="чатур">चतुर्</span></p></details>
</div>
</main>
</body>
</html>
