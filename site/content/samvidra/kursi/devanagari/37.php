<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Независимые гласные «У» и «Уу»</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Независимые гласные «У» и «Уу»</h1>
<p>Краткая «у» — <span lang="sa" data-iast="u" data-cyr="у">उ</span>, долгая «уу» — <span lang="sa" data-iast="ū" data-cyr="ӯ">ऊ</span>: у долгой справа дописан хвостик.</p>
<!-- generated: letter u ū -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="u" data-cyr="у">उ</span>
<p class="readings">IAST <b>u</b> · кириллица <b>у</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/U.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_labial.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>гласный · <i>svara</i></td></tr>
<tr><th>Долгота</th><td>краткий · <i>hrasva</i></td></tr>
<tr><th>Строение</th><td>простой · <i>samānākṣara</i></td></tr>
<tr><th>Место</th><td>губной · <i>oṣṭhya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>u-ū-pa-vargāṇām oṣṭhaḥ</i> — «u ū pa-varga (p, ph, b, bh, m) — [возникают] на губах».</p>
</div>
</div>
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="ū" data-cyr="ӯ">ऊ</span>
<p class="readings">IAST <b>ū</b> · кириллица <b>ӯ</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/UU.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_labial.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>гласный · <i>svara</i></td></tr>
<tr><th>Долгота</th><td>долгий · <i>dīrgha</i></td></tr>
<tr><th>Строение</th><td>простой · <i>samānākṣara</i></td></tr>
<tr><th>Место</th><td>губной · <i>oṣṭhya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>u-ū-pa-vargāṇām oṣṭhaḥ</i> — «u ū pa-varga (p, ph, b, bh, m) — [возникают] на губах».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Губы округляются; долгая «уу» тянется вдвое дольше краткой.</p>
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="udaka" data-cyr="удака">उदक</span></td><td>вода</td></tr>
<tr><td><span class="read" lang="sa" data-iast="umā" data-cyr="ума̄">उमा</span></td><td>Ума, супруга Шивы</td></tr>
<tr><td><span class="read" lang="sa" data-iast="uttama" data-cyr="уттама">उत्तम</span></td><td>наилучший, высший</td></tr>
<tr><td><span class="read" lang="sa" data-iast="ūru" data-cyr="ӯру">ऊरु</span></td><td>бедро</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="udaka" data-cyr="удака">उदक</span>, <span lang="sa" data-iast="uttama" data-cyr="уттама">उत्तम</span>, <span lang="sa" data-iast="ūru" data-cyr="ӯру">ऊरु</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="udaka" data-cyr="удака">उदक</span> <span class="read" lang="sa" data-iast="uttama" data-cyr="уттама">उत्तम</span> <span class="read" lang="sa" data-iast="ūru" data-cyr="ӯру">ऊरु</span></p></details>
</div>
</main>
</body>
</html>
