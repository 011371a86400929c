<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Независимая гласная ओ - О</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Независимая гласная <span lang="sa" data-iast="o" data-cyr="о">ओ</span> - О</h1>
<p>Независимая «о» — <span lang="sa" data-iast="o" data-cyr="о">ओ</span>: это <span lang="sa" data-iast="ā" data-cyr="а̄">आ</span> с чёрточкой наверху, так же как значок «о» — палочка «аа» с чёрточкой.</p>
<!-- generated: letter o -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="o" data-cyr="о">ओ</span>
<p class="readings">IAST <b>o</b> · кириллица <b>о</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/O.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_o.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>гласный · <i>svara</i></td></tr>
<tr><th>Долгота</th><td>долгий · <i>dīrgha</i></td></tr>
<tr><th>Строение</th><td>двугласный (дифтонг) · <i>sandhyakṣara</i></td></tr>
<tr><th>Место</th><td>гортанно-губной · <i>kaṇṭhauṣṭhya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>od-autoḥ kaṇṭhoṣṭham</i> — «o au — [возникают с помощью] гортани и губ».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Долгое «о», две моры, как в слогах.</p>
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="odana" data-cyr="одана">ओदन</span></td><td>варёный рис, каша</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Какая из букв — «аа», а какая — «о»: <span lang="sa" data-iast="ā" data-cyr="а̄">आ</span>, <span lang="sa" data-iast="o" data-cyr="о">ओ</span>?</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="ā" data-cyr="а̄">आ</span> — «аа», <span class="read" lang="sa" data-iast="o" data-cyr="о">ओ</span> — «о»: у неё чёрточка наверху.</p></details>
</div>
</main>
</body>
</html>
