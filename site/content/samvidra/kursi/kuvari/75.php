<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Причастие на -त: गत, कृत</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Причастие на -<span lang="sa" data-iast="ta" data-cyr="та">त</span>: <span lang="sa" data-iast="gata" data-cyr="гата">गत</span>, <span lang="sa" data-iast="kṛta" data-cyr="кр̣та">कृत</span></h1>
<p>Суффикс <span lang="sa" data-iast="ta" data-cyr="та">त</span> (<i>ta</i>) делает из корня прошедшее причастие: «ушедший, сделанный, услышанный». Его прибавляют прямо к корню, часто без всяких изменений.</p>
<table class="words">
<tr><th>Корень</th><th>Причастие</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="gam" data-cyr="гам">गम्</span> (<i>gam</i>)</td><td><span lang="sa" data-iast="gata" data-cyr="гата">गत</span> (<i>gata</i>)</td><td>ушедший</td></tr>
<tr><td><span lang="sa" data-iast="kṛ" data-cyr="кр̣">कृ</span> (<i>kṛ</i>)</td><td><span lang="sa" data-iast="kṛta" data-cyr="кр̣та">कृत</span> (<i>kṛta</i>)</td><td>сделанный</td></tr>
<tr><td><span lang="sa" data-iast="śru" data-cyr="ш́ру">श्रु</span> (<i>śru</i>)</td><td><span lang="sa" data-iast="śruta" data-cyr="ш́рута">श्रुत</span> (<i>śruta</i>)</td><td>услышанный</td></tr>
<tr><td><span lang="sa" data-iast="jñā" data-cyr="джн̃а̄">ज्ञा</span> (<i>jñā</i>)</td><td><span lang="sa" data-iast="jñāta" data-cyr="джн̃а̄та">ज्ञात</span> (<i>jñāta</i>)</td><td>узнанный</td></tr>
<tr><td><span lang="sa" data-iast="bhū" data-cyr="бхӯ">भू</span> (<i>bhū</i>)</td><td><span lang="sa" data-iast="bhūta" data-cyr="бхӯта">भूत</span> (<i>bhūta</i>)</td><td>бывший; существо</td></tr>
<tr><td><span lang="sa" data-iast="ji" data-cyr="джи">जि</span> (<i>ji</i>)</td><td><span lang="sa" data-iast="jita" data-cyr="джита">जित</span> (<i>jita</i>)</td><td>побеждённый</td></tr>
<tr><td><span lang="sa" data-iast="sthā" data-cyr="стха̄">स्था</span> (<i>sthā</i>)</td><td><span lang="sa" data-iast="sthita" data-cyr="стхита">स्थित</span> (<i>sthita</i>)</td><td>стоящий, находящийся</td></tr>
<tr><td><span lang="sa" data-iast="dṛś" data-cyr="др̣ш́">दृश्</span> (<i>dṛś</i>)</td><td><span lang="sa" data-iast="dṛṣṭa" data-cyr="др̣ш̣т̣а">दृष्ट</span> (<i>dṛṣṭa</i>)</td><td>увиденный</td></tr>
<tr><td><span lang="sa" data-iast="vac" data-cyr="вач">वच्</span> (<i>vac</i>)</td><td><span lang="sa" data-iast="ukta" data-cyr="укта">उक्त</span> (<i>ukta</i>)</td><td>сказанный</td></tr>
</table>
<p>Причастие склоняется как прилагательное: <span lang="sa" data-iast="gataḥ" data-cyr="гатах̣">गतः</span> (<i>gataḥ</i>) (муж.), <span lang="sa" data-iast="gatā" data-cyr="гата̄">गता</span> (<i>gatā</i>) (жен.), <span lang="sa" data-iast="gatam" data-cyr="гатам">गतम्</span> (<i>gatam</i>) (ср.). Часто оно заменяет прошедшее время: <span lang="sa" data-iast="rāmo vanaṃ gataḥ" data-cyr="ра̄мо ванам̣ гатах̣">रामो वनं गतः</span> (<i>rāmo vanaṃ gataḥ</i>) — «Рама ушёл в лес».</p>
<p>Последние два слова показывают, что корень может и меняться: <span lang="sa" data-iast="dṛṣṭa" data-cyr="др̣ш̣т̣а">दृष्ट</span> (<i>dṛṣṭa</i>) от <span lang="sa" data-iast="dṛś" data-cyr="др̣ш́">दृश्</span>, <span lang="sa" data-iast="ukta" data-cyr="укта">उक्त</span> (<i>ukta</i>) от <span lang="sa" data-iast="vac" data-cyr="вач">वच्</span>; такие формы запоминают.</p>
<div class="exercise">
<p>Переведите: <span lang="sa" data-iast="sītā grāmaṃ gatā" data-cyr="сӣта̄ гра̄мам̣ гата̄">सीता ग्रामं गता</span> (<i>sītā grāmaṃ gatā</i>). <span lang="sa" data-iast="kṛtaṃ karma" data-cyr="кр̣там̣ карма">कृतं कर्म</span> (<i>kṛtaṃ karma</i>).</p>
<details class="answer"><summary>Показать ответ</summary><p>«Сита ушла в деревню». «Сделанное дело».</p></details>
</div>
</main>
</body>
</html>
