<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Независимая гласная औ - Ау</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Независимая гласная <span lang="sa" data-iast="au" data-cyr="ау">औ</span> - Ау</h1>
<p>Независимая «ау» — <span lang="sa" data-iast="au" data-cyr="ау">औ</span>: <span lang="sa" data-iast="ā" data-cyr="а̄">आ</span> с двумя чёрточками наверху. Сравните: <span lang="sa" data-iast="o" data-cyr="о">ओ</span> — одна чёрточка, <span lang="sa" data-iast="au" data-cyr="ау">औ</span> — две, как у значков <span lang="sa" data-iast="ko" data-cyr="ко">को</span> и <span lang="sa" data-iast="kau" data-cyr="кау">कौ</span>.</p>
<!-- generated: letter au -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="au" data-cyr="ау">औ</span>
<p class="readings">IAST <b>au</b> · кириллица <b>ау</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/AU.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_au.svg" alt="Как произносится: положение языка и губ"/>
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
<p>Дифтонг: «а» плавно переходит в «у» в одном долгом слоге.</p>
<p class="note">Крючок над <span lang="sa" data-iast="ya" data-cyr="йа">य</span> в слове <span lang="sa" data-iast="audārya" data-cyr="ауда̄рйа">औदार्य</span> — это <span lang="sa" data-iast="ra" data-cyr="ра">र</span> без гласной. Как пишется <span lang="sa" data-iast="ra" data-cyr="ра">र</span> в сочетании с другими согласными, вы узнаете в уроке о лигатурах с буквой «р».</p>
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="audārya" data-cyr="ауда̄рйа">औदार्य</span></td><td>щедрость, великодушие</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите по очереди: <span lang="sa" data-iast="a" data-cyr="а">अ</span>, <span lang="sa" data-iast="ā" data-cyr="а̄">आ</span>, <span lang="sa" data-iast="o" data-cyr="о">ओ</span>, <span lang="sa" data-iast="au" data-cyr="ау">औ</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="a" data-cyr="а">अ</span> <span class="read" lang="sa" data-iast="ā" data-cyr="а̄">आ</span> <span class="read" lang="sa" data-iast="o" data-cyr="о">ओ</span> <span class="read" lang="sa" data-iast="au" data-cyr="ау">औ</span></p></details>
</div>
</main>
</body>
</html>
