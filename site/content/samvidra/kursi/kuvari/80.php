<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Сложные слова: таттпуруша</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Сложные слова: таттпуруша</h1>
<p>Санскрит легко склеивает слова в одно: вместо «сын царя» — «царесын». Внутри сложного слова первые части стоят в виде голой основы, без окончаний, а окончание получает только последняя часть.</p>
<p>Самый частый вид — таттпуруша: первая часть поясняет вторую так, как если бы стояла в каком-то падеже.</p>
<table class="words">
<tr><th>Сложное слово</th><th>Разбор</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="rājaputraḥ" data-cyr="ра̄джапутрах̣">राजपुत्रः</span> (<i>rājaputraḥ</i>)</td><td><span lang="sa" data-iast="rājñaḥ putraḥ" data-cyr="ра̄джн̃ах̣ путрах̣">राज्ञः पुत्रः</span> — 6-й падеж</td><td>сын царя, царевич</td></tr>
<tr><td><span lang="sa" data-iast="devālayaḥ" data-cyr="дева̄лайах̣">देवालयः</span> (<i>devālayaḥ</i>)</td><td><span lang="sa" data-iast="devasya ālayaḥ" data-cyr="девасйа а̄лайах̣">देवस्य आलयः</span> — 6-й падеж</td><td>жилище бога, храм</td></tr>
<tr><td><span lang="sa" data-iast="dharmakṣetram" data-cyr="дхармакш̣етрам">धर्मक्षेत्रम्</span> (<i>dharmakṣetram</i>)</td><td><span lang="sa" data-iast="dharmasya kṣetram" data-cyr="дхармасйа кш̣етрам">धर्मस्य क्षेत्रम्</span> — 6-й падеж</td><td>поле дхармы</td></tr>
<tr><td><span lang="sa" data-iast="karmaphalam" data-cyr="кармапхалам">कर्मफलम्</span> (<i>karmaphalam</i>)</td><td><span lang="sa" data-iast="karmaṇaḥ phalam" data-cyr="карман̣ах̣ пхалам">कर्मणः फलम्</span> — 6-й падеж</td><td>плод действия</td></tr>
<tr><td><span lang="sa" data-iast="sūryodayaḥ" data-cyr="сӯрйодайах̣">सूर्योदयः</span> (<i>sūryodayaḥ</i>)</td><td><span lang="sa" data-iast="sūryasya udayaḥ" data-cyr="сӯрйасйа удайах̣">सूर्यस्य उदयः</span> — 6-й падеж</td><td>восход солнца</td></tr>
</table>
<p>Внутри сложного слова действует сандхи гласных: <span lang="sa" data-iast="deva" data-cyr="дева">देव</span> + <span lang="sa" data-iast="ālaya" data-cyr="а̄лайа">आलय</span> = <span lang="sa" data-iast="devālaya" data-cyr="дева̄лайа">देवालय</span> (урок 10), <span lang="sa" data-iast="sūrya" data-cyr="сӯрйа">सूर्य</span> + <span lang="sa" data-iast="udaya" data-cyr="удайа">उदय</span> = <span lang="sa" data-iast="sūryodaya" data-cyr="сӯрйодайа">सूर्योदय</span> (урок 15).</p>
<p>Слова <span lang="sa" data-iast="dharmakṣetre" data-cyr="дхармакш̣етре">धर्मक्षेत्रे</span> (<i>dharmakṣetre</i>) и <span lang="sa" data-iast="karmaphala" data-cyr="кармапхала">कर्मफल</span> (<i>karmaphala</i>) мы встретим в стихах «Гиты» (уроки 83 и 84).</p>
<div class="exercise">
<p>Разберите: <span lang="sa" data-iast="vidyālayaḥ" data-cyr="видйа̄лайах̣">विद्यालयः</span> (<i>vidyālayaḥ</i>) (<span lang="sa" data-iast="vidyā" data-cyr="видйа̄">विद्या</span> (<i>vidyā</i>) «знание» + <span lang="sa" data-iast="ālayaḥ" data-cyr="а̄лайах̣">आलयः</span> (<i>ālayaḥ</i>) «жилище»), <span lang="sa" data-iast="rāmakathā" data-cyr="ра̄макатха̄">रामकथा</span> (<i>rāmakathā</i>) (<span lang="sa" data-iast="kathā" data-cyr="катха̄">कथा</span> (<i>kathā</i>) «рассказ»).</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="vidyālayaḥ" data-cyr="видйа̄лайах̣">विद्यालयः</span> (<i>vidyālayaḥ</i>) = «жилище знания», то есть школа (<span lang="sa" data-iast="vidyā" data-cyr="видйа̄">विद्या</span> + <span lang="sa" data-iast="ālaya" data-cyr="а̄лайа">आलय</span>: <i>ā</i> + <i>ā</i> = <i>ā</i>). <span lang="sa" data-iast="rāmakathā" data-cyr="ра̄макатха̄">रामकथा</span> (<i>rāmakathā</i>) = «рассказ о Раме».</p></details>
</div>
</main>
</body>
</html>
