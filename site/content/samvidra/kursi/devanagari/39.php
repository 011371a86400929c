<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Независимые гласные «Ḷ» и «Ḹ»</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Независимые гласные «Ḷ» и «Ḹ»</h1>
<p>Самые редкие гласные санскрита — слоговое «л»: краткое <span lang="sa" data-iast="ḷ" data-cyr="л̣">ऌ</span> и долгое <span lang="sa" data-iast="ḹ" data-cyr="л̣̄">ॡ</span>. Они стоят в алфавите рядом с «р», и их надо уметь узнать.</p>
<!-- generated: letter ḷ ḹ -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="ḷ" data-cyr="л̣">ऌ</span>
<p class="readings">IAST <b>ḷ</b> · кириллица <b>л̣</b></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_dental.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>гласный · <i>svara</i></td></tr>
<tr><th>Долгота</th><td>краткий · <i>hrasva</i></td></tr>
<tr><th>Строение</th><td>простой · <i>samānākṣara</i></td></tr>
<tr><th>Место</th><td>зубной · <i>dantya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>ḷ-ḹ-ta-varga-la-sānāṁ dantāḥ</i> — «ḷ ḹ ta-varga (t, th, d, dh, n) la sā — [возникают] на зубах».</p>
</div>
</div>
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="ḹ" data-cyr="л̣̄">ॡ</span>
<p class="readings">IAST <b>ḹ</b> · кириллица <b>л̣̄</b></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_dental.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>гласный · <i>svara</i></td></tr>
<tr><th>Долгота</th><td>долгий · <i>dīrgha</i></td></tr>
<tr><th>Строение</th><td>простой · <i>samānākṣara</i></td></tr>
<tr><th>Место</th><td>зубной · <i>dantya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>ḷ-ḹ-ta-varga-la-sānāṁ dantāḥ</i> — «ḷ ḹ ta-varga (t, th, d, dh, n) la sā — [возникают] на зубах».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Язык в положении «л», и звук тянется как гласный, часто с лёгким призвуком «ри»: «лри». Краткое «л» встречается в одном-единственном глагольном корне <span lang="sa" data-iast="kḷp" data-cyr="кл̣п">कॢप्</span> — «быть пригодным, устраиваться» — и в словах от него. Долгое «л» в словах не встречается совсем: оно нужно грамматистам, чтобы алфавит был полным.</p>
<h2>Значок в слоге</h2>
<p>После согласной краткое «л» пишется значком под буквой. В словах он встречается только после <span lang="sa" data-iast="ka" data-cyr="ка">क</span>, в том самом корне: <span class="read" lang="sa" data-iast="kḷ" data-cyr="кл̣">कॢ</span></p>
<h2>Все гласные вместе</h2>
<p>Теперь вы знаете все независимые гласные санскрита. В алфавите они стоят так: простые — краткая и долгая парами, потом двугласные.</p>
<table class="syllables">
<tr><td><span class="read" lang="sa" data-iast="a" data-cyr="а">अ</span></td><td><span class="read" lang="sa" data-iast="ā" data-cyr="а̄">आ</span></td><td><span class="read" lang="sa" data-iast="i" data-cyr="и">इ</span></td><td><span class="read" lang="sa" data-iast="ī" data-cyr="ӣ">ई</span></td><td><span class="read" lang="sa" data-iast="u" data-cyr="у">उ</span></td><td><span class="read" lang="sa" data-iast="ū" data-cyr="ӯ">ऊ</span></td><td><span class="read" lang="sa" data-iast="ṛ" data-cyr="р̣">ऋ</span></td></tr>
<tr><td><span class="read" lang="sa" data-iast="ṝ" data-cyr="р̣̄">ॠ</span></td><td><span class="read" lang="sa" data-iast="ḷ" data-cyr="л̣">ऌ</span></td><td><span class="read" lang="sa" data-iast="ḹ" data-cyr="л̣̄">ॡ</span></td><td><span class="read" lang="sa" data-iast="e" data-cyr="э">ए</span></td><td><span class="read" lang="sa" data-iast="ai" data-cyr="аи">ऐ</span></td><td><span class="read" lang="sa" data-iast="o" data-cyr="о">ओ</span></td><td><span class="read" lang="sa" data-iast="au" data-cyr="ау">औ</span></td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Найдите пары «краткая — долгая»: <span lang="sa" data-iast="i" data-cyr="и">इ</span>, <span lang="sa" data-iast="ū" data-cyr="ӯ">ऊ</span>, <span lang="sa" data-iast="ī" data-cyr="ӣ">ई</span>, <span lang="sa" data-iast="u" data-cyr="у">उ</span>, <span lang="sa" data-iast="ā" data-cyr="а̄">आ</span>, <span lang="sa" data-iast="a" data-cyr="а">अ</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="a" data-cyr="а">अ</span> — <span lang="sa" data-iast="ā" data-cyr="а̄">आ</span>, <span lang="sa" data-iast="i" data-cyr="и">इ</span> — <span lang="sa" data-iast="ī" data-cyr="ӣ">ई</span>, <span lang="sa" data-iast="u" data-cyr="у">उ</span> — <span lang="sa" data-iast="ū" data-cyr="ӯ">ऊ</span>.</p></details>
</div>
</main>
</body>
</html>
