<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Независимые гласные «И» и «Ии»</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Независимые гласные «И» и «Ии»</h1>
<p>Краткая «и» — <span lang="sa" data-iast="i" data-cyr="и">इ</span>, долгая «ии» — <span lang="sa" data-iast="ī" data-cyr="ӣ">ई</span>. Они похожи: у <span lang="sa" data-iast="ī" data-cyr="ӣ">ई</span> сверху добавлен завиток.</p>
<!-- generated: letter i ī -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="i" data-cyr="и">इ</span>
<p class="readings">IAST <b>i</b> · кириллица <b>и</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/I.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_palatal.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>гласный · <i>svara</i></td></tr>
<tr><th>Долгота</th><td>краткий · <i>hrasva</i></td></tr>
<tr><th>Строение</th><td>простой · <i>samānākṣara</i></td></tr>
<tr><th>Место</th><td>нёбный (палатальный) · <i>tālavya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>i-ī-ca-varga-ya-śānāṁ tālu</i> — «i ī ca-varga (c, ch, j, jh, ñ) ya śā — [возникают] на нёбе».</p>
</div>
</div>
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="ī" data-cyr="ӣ">ई</span>
<p class="readings">IAST <b>ī</b> · кириллица <b>ӣ</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/II.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_palatal.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>гласный · <i>svara</i></td></tr>
<tr><th>Долгота</th><td>долгий · <i>dīrgha</i></td></tr>
<tr><th>Строение</th><td>простой · <i>samānākṣara</i></td></tr>
<tr><th>Место</th><td>нёбный (палатальный) · <i>tālavya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>i-ī-ca-varga-ya-śānāṁ tālu</i> — «i ī ca-varga (c, ch, j, jh, ñ) ya śā — [возникают] на нёбе».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Как в слогах: краткая «и» — одна мора, долгая — две. Место — нёбо.</p>
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="iti" data-cyr="ити">इति</span></td><td>так (этим словом заканчивают цитату)</td></tr>
<tr><td><span class="read" lang="sa" data-iast="iha" data-cyr="иха">इह</span></td><td>здесь</td></tr>
<tr><td><span class="read" lang="sa" data-iast="īśa" data-cyr="ӣш́а">ईश</span></td><td>владыка</td></tr>
<tr><td><span class="read" lang="sa" data-iast="īśvara" data-cyr="ӣш́вара">ईश्वर</span></td><td>господь, владыка</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="iti" data-cyr="ити">इति</span>, <span lang="sa" data-iast="iha" data-cyr="иха">इह</span>, <span lang="sa" data-iast="īśvara" data-cyr="ӣш́вара">ईश्वर</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="iti" data-cyr="ити">इति</span> <span class="read" lang="sa" data-iast="iha" data-cyr="иха">इह</span> <span class="read" lang="sa" data-iast="īśvara" data-cyr="ӣш́вара">ईश्वर</span></p></details>
</div>
</main>
</body>
</html>
