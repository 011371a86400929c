<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Ступени гласных: гуна и вриддхи</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Ступени гласных: гуна и вриддхи</h1>
<p>Прежде чем идти дальше, познакомимся с двумя словами, без которых не обходится ни одна санскритская грамматика. Гласные <i>i</i>, <i>u</i>, <i>ṛ</i> могут «усиливаться» на одну или на две ступени. Первая ступень называется <span lang="sa" data-iast="guṇaḥ" data-cyr="гун̣ах̣">गुणः</span> (<i>guṇaḥ</i>), вторая — <span lang="sa" data-iast="vṛddhiḥ" data-cyr="вр̣ддхих̣">वृद्धिः</span> (<i>vṛddhiḥ</i>).</p>
<table class="words">
<tr><th>Простая</th><th>Гуна</th><th>Вриддхи</th></tr>
<tr><td><span lang="sa" data-iast="a" data-cyr="а">अ</span> (<i>a</i>)</td><td><span lang="sa" data-iast="a" data-cyr="а">अ</span> (<i>a</i>)</td><td><span lang="sa" data-iast="ā" data-cyr="а̄">आ</span> (<i>ā</i>)</td></tr>
<tr><td><span lang="sa" data-iast="i" data-cyr="и">इ</span> (<i>i</i>), <span lang="sa" data-iast="ī" data-cyr="ӣ">ई</span> (<i>ī</i>)</td><td><span lang="sa" data-iast="e" data-cyr="э">ए</span> (<i>e</i>)</td><td><span lang="sa" data-iast="ai" data-cyr="аи">ऐ</span> (<i>ai</i>)</td></tr>
<tr><td><span lang="sa" data-iast="u" data-cyr="у">उ</span> (<i>u</i>), <span lang="sa" data-iast="ū" data-cyr="ӯ">ऊ</span> (<i>ū</i>)</td><td><span lang="sa" data-iast="o" data-cyr="о">ओ</span> (<i>o</i>)</td><td><span lang="sa" data-iast="au" data-cyr="ау">औ</span> (<i>au</i>)</td></tr>
<tr><td><span lang="sa" data-iast="ṛ" data-cyr="р̣">ऋ</span> (<i>ṛ</i>), <span lang="sa" data-iast="ṝ" data-cyr="р̣̄">ॠ</span> (<i>ṝ</i>)</td><td><span lang="sa" data-iast="ar" data-cyr="ар">अर्</span> (<i>ar</i>)</td><td><span lang="sa" data-iast="ār" data-cyr="а̄р">आर्</span> (<i>ār</i>)</td></tr>
</table>
<p>Так определяет эти слова сам Панини в двух первых правилах «Аштадхьяи»:</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="vṛddhirādaic ।" data-cyr="вр̣ддхира̄даич |">वृद्धिरादैच् ।</span><br/><span lang="sa" data-iast="adeṅguṇaḥ ।" data-cyr="аден̇гун̣ах̣ |">अदेङ्गुणः ।</span></p>
<p class="translit">vṛddhirādaic |<br/>adeṅguṇaḥ |</p>
<p class="translation">«Вриддхи — это <i>ā</i>, <i>ai</i>, <i>au</i>». «Гуна — это <i>a</i>, <i>e</i>, <i>o</i>».</p>
<cite>Панини, «Аштадхьяи», сутры 1.1.1 и 1.1.2</cite>
</blockquote>
<p>Гуна нам встретится в глаголах: <span lang="sa" data-iast="√bhū" data-cyr="√бхӯ">√भू</span> (<i>√bhū</i>) → <span lang="sa" data-iast="bhavati" data-cyr="бхавати">भवति</span> (<i>bhavati</i>), <span lang="sa" data-iast="√smṛ" data-cyr="√смр̣">√स्मृ</span> (<i>√smṛ</i>) → <span lang="sa" data-iast="smarati" data-cyr="смарати">स्मरति</span> (<i>smarati</i>) «помнит». Вриддхи — в словах, образованных от других слов: от <span lang="sa" data-iast="kuru" data-cyr="куру">कुरु</span> (<i>kuru</i>) (имя легендарного царя) — <span lang="sa" data-iast="kauravaḥ" data-cyr="кауравах̣">कौरवः</span> (<i>kauravaḥ</i>) «потомок Куру», от <span lang="sa" data-iast="pāṇḍu" data-cyr="па̄н̣д̣у">पाण्डु</span> (<i>pāṇḍu</i>) — <span lang="sa" data-iast="pāṇḍavaḥ" data-cyr="па̄н̣д̣авах̣">पाण्डवः</span> (<i>pāṇḍavaḥ</i>) «сын Панду», от <span lang="sa" data-iast="veda" data-cyr="веда">वेद</span> (<i>veda</i>) — <span lang="sa" data-iast="vaidikaḥ" data-cyr="ваидиках̣">वैदिकः</span> (<i>vaidikaḥ</i>) «ведийский». Гуна и вриддхи получаются и при сандхи гласных — с этого начнутся следующие уроки.</p>
<div class="exercise">
<p>Назовите гуну и вриддхи гласных <span lang="sa" data-iast="i" data-cyr="и">इ</span> и <span lang="sa" data-iast="u" data-cyr="у">उ</span>. Какая ступень гласной в первом слоге слова <span lang="sa" data-iast="pāṇḍavaḥ" data-cyr="па̄н̣д̣авах̣">पाण्डवः</span> (<i>pāṇḍavaḥ</i>)?</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="i" data-cyr="и">इ</span> (<i>i</i>): гуна <span lang="sa" data-iast="e" data-cyr="э">ए</span> (<i>e</i>), вриддхи <span lang="sa" data-iast="ai" data-cyr="аи">ऐ</span> (<i>ai</i>). <span lang="sa" data-iast="u" data-cyr="у">उ</span> (<i>u</i>): гуна <span lang="sa" data-iast="o" data-cyr="о">ओ</span> (<i>o</i>), вриддхи <span lang="sa" data-iast="au" data-cyr="ау">औ</span> (<i>au</i>). В <span lang="sa" data-iast="pāṇḍavaḥ" data-cyr="па̄н̣д̣авах̣">पाण्डवः</span> (<i>pāṇḍavaḥ</i>) первая гласная — вриддхи: <span lang="sa" data-iast="a" data-cyr="а">अ</span> (<i>a</i>) стало <span lang="sa" data-iast="ā" data-cyr="а̄">आ</span> (<i>ā</i>).</p></details>
</div>
</main>
</body>
</html>
