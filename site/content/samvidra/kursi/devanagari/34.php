<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Независимая гласная ए - Е (Э)</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Независимая гласная <span lang="sa" data-iast="e" data-cyr="э">ए</span> - Е (Э)</h1>
<p>Независимая «е» — <span lang="sa" data-iast="e" data-cyr="э">ए</span>. Она не похожа на <span lang="sa" data-iast="a" data-cyr="а">अ</span>: это треугольный крючок под верхней чертой.</p>
<!-- generated: letter e -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="e" data-cyr="э">ए</span>
<p class="readings">IAST <b>e</b> · кириллица <b>э</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/E.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_e.svg" alt="Как произносится: положение языка и губ"/>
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
<p>Долгое «э», как в слове «эхо», две моры. В начале слова его читают именно как «э», без «й» перед ним.</p>
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="eka" data-cyr="эка">एक</span></td><td>один</td></tr>
<tr><td><span class="read" lang="sa" data-iast="eva" data-cyr="эва">एव</span></td><td>именно, только</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="eka" data-cyr="эка">एक</span>, <span lang="sa" data-iast="eva" data-cyr="эва">एव</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="eka" data-cyr="эка">एक</span> <span class="read" lang="sa" data-iast="eva" data-cyr="эва">एव</span></p></details>
</div>
</main>
</body>
</html>
