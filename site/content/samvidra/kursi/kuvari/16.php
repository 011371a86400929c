<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Гуна: अ + ऋ = अर्</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Гуна: <span lang="sa" data-iast="a" data-cyr="а">अ</span> + <span lang="sa" data-iast="ṛ" data-cyr="р̣">ऋ</span> = <span lang="sa" data-iast="ar" data-cyr="ар">अर्</span></h1>
<p>Третий случай гуны: <i>a</i> или <i>ā</i> перед <i>ṛ</i> дают <i>ar</i>. На письме <span lang="sa" data-iast="r" data-cyr="р">र्</span> встаёт крючком над следующей согласной.</p>
<table class="words">
<tr><th>Части</th><th>Вместе</th><th>Чтение</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="mahā" data-cyr="маха̄">महा</span> + <span lang="sa" data-iast="ṛṣiḥ" data-cyr="р̣ш̣их̣">ऋषिः</span></td><td><span lang="sa" data-iast="maharṣiḥ" data-cyr="махарш̣их̣">महर्षिः</span></td><td><i>mahā</i> + <i>ṛṣiḥ</i> → <i>maharṣiḥ</i></td><td>великий мудрец</td></tr>
<tr><td><span lang="sa" data-iast="deva" data-cyr="дева">देव</span> + <span lang="sa" data-iast="ṛṣiḥ" data-cyr="р̣ш̣их̣">ऋषिः</span></td><td><span lang="sa" data-iast="devarṣiḥ" data-cyr="деварш̣их̣">देवर्षिः</span></td><td><i>deva</i> + <i>ṛṣiḥ</i> → <i>devarṣiḥ</i></td><td>божественный мудрец</td></tr>
<tr><td><span lang="sa" data-iast="rāja" data-cyr="ра̄джа">राज</span> + <span lang="sa" data-iast="ṛṣiḥ" data-cyr="р̣ш̣их̣">ऋषिः</span></td><td><span lang="sa" data-iast="rājarṣiḥ" data-cyr="ра̄джарш̣их̣">राजर्षिः</span></td><td><i>rāja</i> + <i>ṛṣiḥ</i> → <i>rājarṣiḥ</i></td><td>царственный мудрец</td></tr>
<tr><td><span lang="sa" data-iast="brahma" data-cyr="брахма">ब्रह्म</span> + <span lang="sa" data-iast="ṛṣiḥ" data-cyr="р̣ш̣их̣">ऋषिः</span></td><td><span lang="sa" data-iast="brahmarṣiḥ" data-cyr="брахмарш̣их̣">ब्रह्मर्षिः</span></td><td><i>brahma</i> + <i>ṛṣiḥ</i> → <i>brahmarṣiḥ</i></td><td>мудрец-брахман</td></tr>
<tr><td><span lang="sa" data-iast="sapta" data-cyr="сапта">सप्त</span> + <span lang="sa" data-iast="ṛṣayaḥ" data-cyr="р̣ш̣айах̣">ऋषयः</span></td><td><span lang="sa" data-iast="saptarṣayaḥ" data-cyr="саптарш̣айах̣">सप्तर्षयः</span></td><td><i>sapta</i> + <i>ṛṣayaḥ</i> → <i>saptarṣayaḥ</i></td><td>семь мудрецов (и созвездие Большой Медведицы)</td></tr>
</table>
<p>Слово <span lang="sa" data-iast="ṛṣiḥ" data-cyr="р̣ш̣их̣">ऋषिः</span> (<i>ṛṣiḥ</i>) «мудрец, провидец» — самое частое слово с начальной <i>ṛ</i>, поэтому и примеры почти все с ним.</p>
<div class="exercise">
<p>Соедините: <span lang="sa" data-iast="parama" data-cyr="парама">परम</span> «высший» + <span lang="sa" data-iast="ṛṣiḥ" data-cyr="р̣ш̣их̣">ऋषिः</span>; <span lang="sa" data-iast="grīṣma" data-cyr="грӣш̣ма">ग्रीष्म</span> «лето» + <span lang="sa" data-iast="ṛtuḥ" data-cyr="р̣тух̣">ऋतुः</span> «время года»; <span lang="sa" data-iast="vasanta" data-cyr="васанта">वसन्त</span> «весна» + <span lang="sa" data-iast="ṛtuḥ" data-cyr="р̣тух̣">ऋतुः</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="paramarṣiḥ" data-cyr="парамарш̣их̣">परमर्षिः</span> (<i>paramarṣiḥ</i>) — «величайший мудрец»; <span lang="sa" data-iast="grīṣmartuḥ" data-cyr="грӣш̣мартух̣">ग्रीष्मर्तुः</span> (<i>grīṣmartuḥ</i>) — «летняя пора»; <span lang="sa" data-iast="vasantartuḥ" data-cyr="васантартух̣">वसन्तर्तुः</span> (<i>vasantartuḥ</i>) — «весенняя пора».</p></details>
</div>
</main>
</body>
</html>
