<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Местоимения: सः, सा, तत्</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Местоимения: <span lang="sa" data-iast="saḥ" data-cyr="сах̣">सः</span>, <span lang="sa" data-iast="sā" data-cyr="са̄">सा</span>, <span lang="sa" data-iast="tat" data-cyr="тат">तत्</span></h1>
<p>Слово «он» — <span lang="sa" data-iast="saḥ" data-cyr="сах̣">सः</span> (<i>saḥ</i>), «она» — <span lang="sa" data-iast="sā" data-cyr="са̄">सा</span> (<i>sā</i>), «оно, то» — <span lang="sa" data-iast="tat" data-cyr="тат">तत्</span> (<i>tat</i>). Эти же слова значат «тот, та, то» и часто стоят при имени: <span lang="sa" data-iast="sa bālaḥ" data-cyr="са ба̄лах̣">स बालः</span> (<i>sa bālaḥ</i>) «тот мальчик».</p>
<table class="words">
<tr><th>Падеж</th><th>«он»</th><th>«она»</th><th>«оно»</th></tr>
<tr><td>1</td><td><span lang="sa" data-iast="saḥ" data-cyr="сах̣">सः</span> (<i>saḥ</i>)</td><td><span lang="sa" data-iast="sā" data-cyr="са̄">सा</span> (<i>sā</i>)</td><td><span lang="sa" data-iast="tat" data-cyr="тат">तत्</span> (<i>tat</i>)</td></tr>
<tr><td>2</td><td><span lang="sa" data-iast="tam" data-cyr="там">तम्</span> (<i>tam</i>)</td><td><span lang="sa" data-iast="tām" data-cyr="та̄м">ताम्</span> (<i>tām</i>)</td><td><span lang="sa" data-iast="tat" data-cyr="тат">तत्</span> (<i>tat</i>)</td></tr>
<tr><td>3</td><td><span lang="sa" data-iast="tena" data-cyr="тена">तेन</span> (<i>tena</i>)</td><td><span lang="sa" data-iast="tayā" data-cyr="тайа̄">तया</span> (<i>tayā</i>)</td><td><span lang="sa" data-iast="tena" data-cyr="тена">तेन</span> (<i>tena</i>)</td></tr>
<tr><td>4</td><td><span lang="sa" data-iast="tasmai" data-cyr="тасмаи">तस्मै</span> (<i>tasmai</i>)</td><td><span lang="sa" data-iast="tasyai" data-cyr="тасйаи">तस्यै</span> (<i>tasyai</i>)</td><td><span lang="sa" data-iast="tasmai" data-cyr="тасмаи">तस्मै</span> (<i>tasmai</i>)</td></tr>
<tr><td>5</td><td><span lang="sa" data-iast="tasmāt" data-cyr="тасма̄т">तस्मात्</span> (<i>tasmāt</i>)</td><td><span lang="sa" data-iast="tasyāḥ" data-cyr="тасйа̄х̣">तस्याः</span> (<i>tasyāḥ</i>)</td><td><span lang="sa" data-iast="tasmāt" data-cyr="тасма̄т">तस्मात्</span> (<i>tasmāt</i>)</td></tr>
<tr><td>6</td><td><span lang="sa" data-iast="tasya" data-cyr="тасйа">तस्य</span> (<i>tasya</i>)</td><td><span lang="sa" data-iast="tasyāḥ" data-cyr="тасйа̄х̣">तस्याः</span> (<i>tasyāḥ</i>)</td><td><span lang="sa" data-iast="tasya" data-cyr="тасйа">तस्य</span> (<i>tasya</i>)</td></tr>
<tr><td>7</td><td><span lang="sa" data-iast="tasmin" data-cyr="тасмин">तस्मिन्</span> (<i>tasmin</i>)</td><td><span lang="sa" data-iast="tasyām" data-cyr="тасйа̄м">तस्याम्</span> (<i>tasyām</i>)</td><td><span lang="sa" data-iast="tasmin" data-cyr="тасмин">तस्मिन्</span> (<i>tasmin</i>)</td></tr>
</table>
<p>Множественное число 1-го падежа: <span lang="sa" data-iast="te" data-cyr="те">ते</span> (<i>te</i>) «они» (муж.), <span lang="sa" data-iast="tāḥ" data-cyr="та̄х̣">ताः</span> (<i>tāḥ</i>) «они» (жен.), <span lang="sa" data-iast="tāni" data-cyr="та̄ни">तानि</span> (<i>tāni</i>) «те» (ср.).</p>
<p>Помните особое правило урока 31: <span lang="sa" data-iast="saḥ" data-cyr="сах̣">सः</span> (<i>saḥ</i>) перед согласной теряет висаргу — <span lang="sa" data-iast="sa gacchati" data-cyr="са гаччхати">स गच्छति</span> (<i>sa gacchati</i>) «он идёт».</p>
<div class="exercise">
<p>Переведите: «Я вижу его». «Это её дом». «Они идут».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="ahaṃ taṃ paśyāmi" data-cyr="ахам̣ там̣ паш́йа̄ми">अहं तं पश्यामि</span> (<i>ahaṃ taṃ paśyāmi</i>). <span lang="sa" data-iast="tasyāḥ gṛham" data-cyr="тасйа̄х̣ гр̣хам">तस्याः गृहम्</span> (<i>tasyāḥ gṛham</i>) (в живом тексте <span lang="sa" data-iast="tasyā gṛham" data-cyr="тасйа̄ гр̣хам">तस्या गृहम्</span> (<i>tasyā gṛham</i>), урок 29). <span lang="sa" data-iast="te gacchanti" data-cyr="те гаччханти">ते गच्छन्ति</span> (<i>te gacchanti</i>).</p></details>
</div>
</main>
</body>
</html>
