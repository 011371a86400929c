<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Независимые гласные «А» и «Аа»</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Независимые гласные «А» и «Аа»</h1>
<p>До сих пор гласные жили внутри слогов: краткая «а» пряталась в согласной, остальные были значками. Но слово может начинаться с гласной, и тогда ей не к чему прицепиться. Для этого у каждой гласной есть своя, независимая буква. Первые две — <span lang="sa" data-iast="a" data-cyr="а">अ</span> и <span lang="sa" data-iast="ā" data-cyr="а̄">आ</span>.</p>
<!-- generated: letter a ā -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="a" data-cyr="а">अ</span>
<p class="readings">IAST <b>a</b> · кириллица <b>а</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/A.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_throat_open.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>гласный · <i>svara</i></td></tr>
<tr><th>Долгота</th><td>краткий · <i>hrasva</i></td></tr>
<tr><th>Строение</th><td>простой · <i>samānākṣara</i></td></tr>
<tr><th>Место</th><td>гортанный (гуттуральный) · <i>kaṇṭhya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>a-ā-ka-varga-ha-visargāṇāṁ kaṇṭhaḥ</i> — «a ā ka-varga (k, kh, g, gh, ṅ) ha aḥ — [возникают] в гортани».</p>
</div>
</div>
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="ā" data-cyr="а̄">आ</span>
<p class="readings">IAST <b>ā</b> · кириллица <b>а̄</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/AA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_throat_open.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>гласный · <i>svara</i></td></tr>
<tr><th>Долгота</th><td>долгий · <i>dīrgha</i></td></tr>
<tr><th>Строение</th><td>простой · <i>samānākṣara</i></td></tr>
<tr><th>Место</th><td>гортанный (гуттуральный) · <i>kaṇṭhya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>a-ā-ka-varga-ha-visargāṇāṁ kaṇṭhaḥ</i> — «a ā ka-varga (k, kh, g, gh, ṅ) ha aḥ — [возникают] в гортани».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Так же, как в слогах: <span lang="sa" data-iast="a" data-cyr="а">अ</span> — краткая, неяркая «а», <span lang="sa" data-iast="ā" data-cyr="а̄">आ</span> — долгая, вдвое длиннее. Заметьте, что <span lang="sa" data-iast="ā" data-cyr="а̄">आ</span> — это <span lang="sa" data-iast="a" data-cyr="а">अ</span> со знакомой палочкой долготы справа.</p>
<p>Независимая буква пишется в начале слова и после другой гласной. После согласной всегда пишут значок.</p>
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="amara" data-cyr="амара">अमर</span></td><td>бессмертный</td></tr>
<tr><td><span class="read" lang="sa" data-iast="amṛta" data-cyr="амр̣та">अमृत</span></td><td>напиток бессмертия, амрита</td></tr>
<tr><td><span class="read" lang="sa" data-iast="agni" data-cyr="агни">अग्नि</span></td><td>огонь; Агни</td></tr>
<tr><td><span class="read" lang="sa" data-iast="ākāśa" data-cyr="а̄ка̄ш́а">आकाश</span></td><td>небо; пространство</td></tr>
<tr><td><span class="read" lang="sa" data-iast="ānanda" data-cyr="а̄нанда">आनन्द</span></td><td>радость, блаженство</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="amara" data-cyr="амара">अमर</span>, <span lang="sa" data-iast="ākāśa" data-cyr="а̄ка̄ш́а">आकाश</span>, <span lang="sa" data-iast="amṛta" data-cyr="амр̣та">अमृत</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="amara" data-cyr="амара">अमर</span> <span class="read" lang="sa" data-iast="ākāśa" data-cyr="а̄ка̄ш́а">आकाश</span> <span class="read" lang="sa" data-iast="amṛta" data-cyr="амр̣та">अमृत</span></p></details>
</div>
</main>
</body>
</html>
