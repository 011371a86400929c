<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Деепричастие на -त्वा</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Деепричастие на -<span lang="sa" data-iast="tvā" data-cyr="тва̄">त्वा</span></h1>
<p>Суффикс <span lang="sa" data-iast="tvā" data-cyr="тва̄">त्वा</span> (<i>tvā</i>) значит «сделав, уйдя»: действие закончено, и за ним следует другое. Он строится почти так же, как причастие на <span lang="sa" data-iast="ta" data-cyr="та">त</span> (<i>ta</i>): где у причастия <i>ta</i>, здесь <i>tvā</i>.</p>
<table class="words">
<tr><th>Причастие</th><th>Деепричастие</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="gata" data-cyr="гата">गत</span> (<i>gata</i>)</td><td><span lang="sa" data-iast="gatvā" data-cyr="гатва̄">गत्वा</span> (<i>gatvā</i>)</td><td>уйдя</td></tr>
<tr><td><span lang="sa" data-iast="kṛta" data-cyr="кр̣та">कृत</span> (<i>kṛta</i>)</td><td><span lang="sa" data-iast="kṛtvā" data-cyr="кр̣тва̄">कृत्वा</span> (<i>kṛtvā</i>)</td><td>сделав</td></tr>
<tr><td><span lang="sa" data-iast="śruta" data-cyr="ш́рута">श्रुत</span> (<i>śruta</i>)</td><td><span lang="sa" data-iast="śrutvā" data-cyr="ш́рутва̄">श्रुत्वा</span> (<i>śrutvā</i>)</td><td>услышав</td></tr>
<tr><td><span lang="sa" data-iast="jñāta" data-cyr="джн̃а̄та">ज्ञात</span> (<i>jñāta</i>)</td><td><span lang="sa" data-iast="jñātvā" data-cyr="джн̃а̄тва̄">ज्ञात्वा</span> (<i>jñātvā</i>)</td><td>узнав</td></tr>
<tr><td><span lang="sa" data-iast="dṛṣṭa" data-cyr="др̣ш̣т̣а">दृष्ट</span> (<i>dṛṣṭa</i>)</td><td><span lang="sa" data-iast="dṛṣṭvā" data-cyr="др̣ш̣т̣ва̄">दृष्ट्वा</span> (<i>dṛṣṭvā</i>)</td><td>увидев</td></tr>
<tr><td><span lang="sa" data-iast="ukta" data-cyr="укта">उक्त</span> (<i>ukta</i>)</td><td><span lang="sa" data-iast="uktvā" data-cyr="уктва̄">उक्त्वा</span> (<i>uktvā</i>)</td><td>сказав</td></tr>
</table>
<p>Если у глагола есть приставка, вместо <span lang="sa" data-iast="tvā" data-cyr="тва̄">त्वा</span> (<i>tvā</i>) ставят <span lang="sa" data-iast="ya" data-cyr="йа">य</span> (<i>ya</i>): <span lang="sa" data-iast="ā" data-cyr="а̄">आ</span> (<i>ā</i>) + <span lang="sa" data-iast="gam" data-cyr="гам">गम्</span> (<i>gam</i>) → <span lang="sa" data-iast="āgatya" data-cyr="а̄гатйа">आगत्य</span> (<i>āgatya</i>) «придя», <span lang="sa" data-iast="vi" data-cyr="ви">वि</span> (<i>vi</i>) + <span lang="sa" data-iast="hā" data-cyr="ха̄">हा</span> (<i>hā</i>) → <span lang="sa" data-iast="vihāya" data-cyr="виха̄йа">विहाय</span> (<i>vihāya</i>) «оставив, сбросив». Слово <span lang="sa" data-iast="vihāya" data-cyr="виха̄йа">विहाय</span> (<i>vihāya</i>) мы встретим в «Гите», 2.22 (урок 85).</p>
<div class="exercise">
<p>Переведите: <span lang="sa" data-iast="rāmaṃ dṛṣṭvā sītā vadati" data-cyr="ра̄мам̣ др̣ш̣т̣ва̄ сӣта̄ вадати">रामं दृष्ट्वा सीता वदति</span> (<i>rāmaṃ dṛṣṭvā sītā vadati</i>). <span lang="sa" data-iast="gurorvacanaṃ śrutvā śiṣyo gacchati" data-cyr="гурорвачанам̣ ш́рутва̄ ш́иш̣йо гаччхати">गुरोर्वचनं श्रुत्वा शिष्यो गच्छति</span> (<i>gurorvacanaṃ śrutvā śiṣyo gacchati</i>). (<span lang="sa" data-iast="vacanam" data-cyr="вачанам">वचनम्</span> (<i>vacanam</i>) — слово, речь; <span lang="sa" data-iast="guroḥ" data-cyr="гурох̣">गुरोः</span> (<i>guroḥ</i>) — «учителя», 6-й падеж.)</p>
<details class="answer"><summary>Показать ответ</summary><p>«Увидев Раму, Сита говорит». «Услышав слово учителя, ученик уходит».</p></details>
</div>
</main>
</body>
</html>
