<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Независимая гласная ऐ - Аи</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Независимая гласная <span lang="sa" data-iast="ai" data-cyr="аи">ऐ</span> - Аи</h1>
<p>Независимая «аи» — <span lang="sa" data-iast="ai" data-cyr="аи">ऐ</span>: это <span lang="sa" data-iast="e" data-cyr="э">ए</span> с ещё одной чёрточкой наверху, так же как значок <span lang="sa" data-iast="kai" data-cyr="каи">कै</span> — это <span lang="sa" data-iast="ke" data-cyr="ке">के</span> с двумя чёрточками.</p>
<!-- generated: letter ai -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="ai" data-cyr="аи">ऐ</span>
<p class="readings">IAST <b>ai</b> · кириллица <b>аи</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/AI.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_ai.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>гласный · <i>svara</i></td></tr>
<tr><th>Долгота</th><td>долгий · <i>dīrgha</i></td></tr>
<tr><th>Строение</th><td>двугласный (дифтонг) · <i>sandhyakṣara</i></td></tr>
<tr><th>Место</th><td>гортанно-нёбный · <i>kaṇṭhatālavya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>ed-aitoḥ kaṇṭha-tālū</i> — «e ai — [возникают с помощью] гортани и нёба».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Дифтонг: «а» плавно переходит в «и» в одном долгом слоге.</p>
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="airāvata" data-cyr="аира̄вата">ऐरावत</span></td><td>Айравата, слон Индры</td></tr>
<tr><td><span class="read" lang="sa" data-iast="aikya" data-cyr="аикйа">ऐक्य</span></td><td>единство</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Какая из букв — «е», а какая — «аи»: <span lang="sa" data-iast="ai" data-cyr="аи">ऐ</span>, <span lang="sa" data-iast="e" data-cyr="э">ए</span>?</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="e" data-cyr="э">ए</span> — «е», <span class="read" lang="sa" data-iast="ai" data-cyr="аи">ऐ</span> — «аи».</p></details>
</div>
</main>
</body>
</html>
