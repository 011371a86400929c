<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Буква य - йа</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Буква <span lang="sa" data-iast="ya" data-cyr="йа">य</span> - йа</h1>
<p>Буква <span lang="sa" data-iast="ya" data-cyr="йа">य</span>: слева — уголок с петелькой внизу, справа — вертикальная палочка.</p>
<!-- generated: letter ya -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="ya" data-cyr="йа">य</span>
<p class="readings">IAST <b>ya</b> · кириллица <b>йа</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/YA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_palatal.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>полугласный · <i>antaḥstha</i></td></tr>
<tr><th>Придыхание</th><td>непридыхательный · <i>alpaprāṇa</i></td></tr>
<tr><th>Голос</th><td>звонкий · <i>ghoṣa</i></td></tr>
<tr><th>Место</th><td>нёбный (палатальный) · <i>tālavya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>i-ī-ca-varga-ya-śānāṁ tālu</i> — «i ī ca-varga (c, ch, j, jh, ñ) ya śā — [возникают] на нёбе».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Как «я» в слове «яма»: короткое «й», сразу переходящее в «а». Это полугласный звук: язык поднимается к нёбу, как для «и», но не так высоко.</p>
<h2>Слоги</h2>
<p>Буква с каждой гласной, которую мы уже знаем:</p>
<!-- generated: syllables ya -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>i</th><th>ī</th></tr>
<tr><th><span lang="sa" data-iast="ya" data-cyr="йа">य</span></th><td><span class="read" lang="sa" data-iast="ya" data-cyr="йа">य</span></td><td><span class="read" lang="sa" data-iast="yā" data-cyr="йа̄">या</span></td><td><span class="read" lang="sa" data-iast="yi" data-cyr="йи">यि</span></td><td><span class="read" lang="sa" data-iast="yī" data-cyr="йӣ">यी</span></td></tr>
</table>
<table class="syllables">
<tr><th></th><th>e</th><th>ai</th><th>o</th><th>au</th></tr>
<tr><th><span lang="sa" data-iast="ya" data-cyr="йа">य</span></th><td><span class="read" lang="sa" data-iast="ye" data-cyr="йе">ये</span></td><td><span class="read" lang="sa" data-iast="yai" data-cyr="йаи">यै</span></td><td><span class="read" lang="sa" data-iast="yo" data-cyr="йо">यो</span></td><td><span class="read" lang="sa" data-iast="yau" data-cyr="йау">यौ</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="yoga" data-cyr="йога">योग</span></td><td>соединение; йога</td></tr>
<tr><td><span class="read" lang="sa" data-iast="māyā" data-cyr="ма̄йа̄">माया</span></td><td>иллюзия, волшебная сила</td></tr>
<tr><td><span class="read" lang="sa" data-iast="yama" data-cyr="йама">यम</span></td><td>обуздание; Яма, бог смерти</td></tr>
<tr><td><span class="read" lang="sa" data-iast="dayā" data-cyr="дайа̄">दया</span></td><td>сострадание</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="yoga" data-cyr="йога">योग</span>, <span lang="sa" data-iast="dayā" data-cyr="дайа̄">दया</span>, <span lang="sa" data-iast="māyā" data-cyr="ма̄йа̄">माया</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="yoga" data-cyr="йога">योग</span> <span class="read" lang="sa" data-iast="dayā" data-cyr="дайа̄">दया</span> <span class="read" lang="sa" data-iast="māyā" data-cyr="ма̄йа̄">माया</span></p></details>
</div>
</main>
</body>
</html>
