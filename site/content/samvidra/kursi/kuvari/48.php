<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Гуна в основе: भू → भव</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Гуна в основе: <span lang="sa" data-iast="bhū" data-cyr="бхӯ">भू</span> → <span lang="sa" data-iast="bhava" data-cyr="бхава">भव</span></h1>
<p>Корень «быть» — <span lang="sa" data-iast="bhū" data-cyr="бхӯ">भू</span> (<i>bhū</i>). Если просто прибавить <i>a</i>, не получится ничего похожего на <span lang="sa" data-iast="bhavati" data-cyr="бхавати">भवति</span> (<i>bhavati</i>). Дело в том, что у глаголов первого класса гласная корня встаёт на ступень гуны — ту самую, что мы учили в уроке 13: <i>i, ī</i> → <i>e</i>; <i>u, ū</i> → <i>o</i>; <i>ṛ</i> → <i>ar</i>.</p>
<p>А дальше работает сандхи гласных внутри слова: <i>e</i> + <i>a</i> = <i>aya</i>, <i>o</i> + <i>a</i> = <i>ava</i> (урок 22).</p>
<table class="words">
<tr><th>Корень</th><th>Гуна</th><th>Основа</th><th>Глагол</th></tr>
<tr><td><span lang="sa" data-iast="bhū" data-cyr="бхӯ">भू</span> (<i>bhū</i>)</td><td><i>bho</i></td><td><span lang="sa" data-iast="bhava" data-cyr="бхава">भव</span></td><td><span lang="sa" data-iast="bhavati" data-cyr="бхавати">भवति</span> (<i>bhavati</i>) «бывает»</td></tr>
<tr><td><span lang="sa" data-iast="nī" data-cyr="нӣ">नी</span> (<i>nī</i>)</td><td><i>ne</i></td><td><span lang="sa" data-iast="naya" data-cyr="найа">नय</span></td><td><span lang="sa" data-iast="nayati" data-cyr="найати">नयति</span> (<i>nayati</i>) «ведёт»</td></tr>
<tr><td><span lang="sa" data-iast="ji" data-cyr="джи">जि</span> (<i>ji</i>)</td><td><i>je</i></td><td><span lang="sa" data-iast="jaya" data-cyr="джайа">जय</span></td><td><span lang="sa" data-iast="jayati" data-cyr="джайати">जयति</span> (<i>jayati</i>) «побеждает»</td></tr>
<tr><td><span lang="sa" data-iast="smṛ" data-cyr="смр̣">स्मृ</span> (<i>smṛ</i>)</td><td><i>smar</i></td><td><span lang="sa" data-iast="smara" data-cyr="смара">स्मर</span></td><td><span lang="sa" data-iast="smarati" data-cyr="смарати">स्मरति</span> (<i>smarati</i>) «помнит»</td></tr>
<tr><td><span lang="sa" data-iast="hṛ" data-cyr="хр̣">हृ</span> (<i>hṛ</i>)</td><td><i>har</i></td><td><span lang="sa" data-iast="hara" data-cyr="хара">हर</span></td><td><span lang="sa" data-iast="harati" data-cyr="харати">हरति</span> (<i>harati</i>) «несёт, уносит»</td></tr>
<tr><td><span lang="sa" data-iast="budh" data-cyr="будх">बुध्</span> (<i>budh</i>)</td><td><i>bodh</i></td><td><span lang="sa" data-iast="bodha" data-cyr="бодха">बोध</span></td><td><span lang="sa" data-iast="bodhati" data-cyr="бодхати">बोधति</span> (<i>bodhati</i>) «замечает, понимает»</td></tr>
</table>
<p class="note">Краткая гласная встаёт на ступень гуны, только если за ней не больше одной согласной: у <span lang="sa" data-iast="budh" data-cyr="будх">बुध्</span> гласная <i>u</i> меняется, а у <span lang="sa" data-iast="rakṣ" data-cyr="ракш̣">रक्ष्</span> (урок 47) <i>a</i> и так не меняется.</p>
<p>Теперь понятно, почему «победа» — <span lang="sa" data-iast="jayaḥ" data-cyr="джайах̣">जयः</span> (<i>jayaḥ</i>), а «побеждает» — <span lang="sa" data-iast="jayati" data-cyr="джайати">जयति</span> (<i>jayati</i>): в обоих словах одна и та же основа.</p>
<div class="exercise">
<p>Корень <span lang="sa" data-iast="śri" data-cyr="ш́ри">श्रि</span> (<i>śri</i>) значит «прибегать к чему-то, опираться». Какой будет его основа и форма «он опирается»?</p>
<details class="answer"><summary>Показать ответ</summary><p><i>i</i> → <i>e</i>, <i>e</i> + <i>a</i> → <i>aya</i>: основа <span lang="sa" data-iast="śraya" data-cyr="ш́райа">श्रय</span>, форма <span lang="sa" data-iast="śrayati" data-cyr="ш́райати">श्रयति</span> (<i>śrayati</i>).</p></details>
</div>
</main>
</body>
</html>
