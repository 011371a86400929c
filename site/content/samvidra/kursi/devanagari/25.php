<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Буква श - ша</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Буква <span lang="sa" data-iast="śa" data-cyr="ш́а">श</span> - ша</h1>
<p>Буква <span lang="sa" data-iast="śa" data-cyr="ш́а">श</span>: слева — петелька с косой чёрточкой, справа — вертикальная палочка. В латинской записи над ней ставят чёрточку: <span class="term" lang="sa" data-iast="śa" data-cyr="ш́а">श</span>.</p>
<!-- generated: letter śa -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="śa" data-cyr="ш́а">श</span>
<p class="readings">IAST <b>śa</b> · кириллица <b>ш́а</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/SHA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_palatal.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>шипящий · <i>uṣman</i></td></tr>
<tr><th>Придыхание</th><td>придыхательный · <i>mahāprāṇa</i></td></tr>
<tr><th>Голос</th><td>глухой · <i>aghoṣa</i></td></tr>
<tr><th>Место</th><td>нёбный (палатальный) · <i>tālavya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>i-ī-ca-varga-ya-śānāṁ tālu</i> — «i ī ca-varga (c, ch, j, jh, ñ) ya śā — [возникают] на нёбе».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Мягкое «ш», близкое к русскому «щ» в слове «щука», но короче: середина языка поднята к нёбу. В санскрите три шипящих и свистящих: <span lang="sa" data-iast="śa" data-cyr="ш́а">श</span>, <span lang="sa" data-iast="sa" data-cyr="са">स</span> и ещё одна, которую мы выучим позже.</p>
<h2>Слоги</h2>
<p>Буква с каждой гласной, которую мы уже знаем:</p>
<!-- generated: syllables śa -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>i</th><th>ī</th></tr>
<tr><th><span lang="sa" data-iast="śa" data-cyr="ш́а">श</span></th><td><span class="read" lang="sa" data-iast="śa" data-cyr="ш́а">श</span></td><td><span class="read" lang="sa" data-iast="śā" data-cyr="ш́а̄">शा</span></td><td><span class="read" lang="sa" data-iast="śi" data-cyr="ш́и">शि</span></td><td><span class="read" lang="sa" data-iast="śī" data-cyr="ш́ӣ">शी</span></td></tr>
</table>
<table class="syllables">
<tr><th></th><th>e</th><th>ai</th><th>o</th><th>au</th></tr>
<tr><th><span lang="sa" data-iast="śa" data-cyr="ш́а">श</span></th><td><span class="read" lang="sa" data-iast="śe" data-cyr="ш́е">शे</span></td><td><span class="read" lang="sa" data-iast="śai" data-cyr="ш́аи">शै</span></td><td><span class="read" lang="sa" data-iast="śo" data-cyr="ш́о">शो</span></td><td><span class="read" lang="sa" data-iast="śau" data-cyr="ш́ау">शौ</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="śama" data-cyr="ш́ама">शम</span></td><td>покой, спокойствие</td></tr>
<tr><td><span class="read" lang="sa" data-iast="deśa" data-cyr="деш́а">देश</span></td><td>страна, место</td></tr>
<tr><td><span class="read" lang="sa" data-iast="śiva" data-cyr="ш́ива">शिव</span></td><td>Шива; благой</td></tr>
<tr><td><span class="read" lang="sa" data-iast="daśa" data-cyr="даш́а">दश</span></td><td>десять</td></tr>
<tr><td><span class="read" lang="sa" data-iast="śata" data-cyr="ш́ата">शत</span></td><td>сто</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="śiva" data-cyr="ш́ива">शिव</span>, <span lang="sa" data-iast="deśa" data-cyr="деш́а">देश</span>, <span lang="sa" data-iast="śata" data-cyr="ш́ата">शत</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="śiva" data-cyr="ш́ива">शिव</span> <span class="read" lang="sa" data-iast="deśa" data-cyr="деш́а">देश</span> <span class="read" lang="sa" data-iast="śata" data-cyr="ш́ата">शत</span></p></details>
</div>
</main>
</body>
</html>
