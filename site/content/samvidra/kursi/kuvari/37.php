<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Перед носовыми</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Перед носовыми</h1>
<p>Перед носовой согласной (<span lang="sa" data-iast="na" data-cyr="на">न</span>, <span lang="sa" data-iast="ma" data-cyr="ма">म</span>) глухая на конце слова обычно сама становится носовой своего ряда: <span lang="sa" data-iast="k" data-cyr="к">क्</span> → <span lang="sa" data-iast="ṅ" data-cyr="н̇">ङ्</span>, <span lang="sa" data-iast="ṭ" data-cyr="т̣">ट्</span> → <span lang="sa" data-iast="ṇ" data-cyr="н̣">ण्</span>, <span lang="sa" data-iast="t" data-cyr="т">त्</span> → <span lang="sa" data-iast="n" data-cyr="н">न्</span>.</p>
<table class="words">
<tr><th>Части</th><th>Вместе</th><th>Чтение</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="vāk" data-cyr="ва̄к">वाक्</span> + <span lang="sa" data-iast="mayam" data-cyr="майам">मयम्</span></td><td><span lang="sa" data-iast="vāṅmayam" data-cyr="ва̄н̇майам">वाङ्मयम्</span></td><td><i>vāk</i> + <i>mayam</i> → <i>vāṅmayam</i></td><td>словесность</td></tr>
<tr><td><span lang="sa" data-iast="jagat" data-cyr="джагат">जगत्</span> + <span lang="sa" data-iast="nāthaḥ" data-cyr="на̄тхах̣">नाथः</span></td><td><span lang="sa" data-iast="jagannāthaḥ" data-cyr="джаганна̄тхах̣">जगन्नाथः</span></td><td><i>jagat</i> + <i>nāthaḥ</i> → <i>jagannāthaḥ</i></td><td>владыка мира</td></tr>
<tr><td><span lang="sa" data-iast="ṣaṭ" data-cyr="ш̣ат̣">षट्</span> + <span lang="sa" data-iast="mukhaḥ" data-cyr="мукхах̣">मुखः</span></td><td><span lang="sa" data-iast="ṣaṇmukhaḥ" data-cyr="ш̣ан̣мукхах̣">षण्मुखः</span></td><td><i>ṣaṭ</i> + <i>mukhaḥ</i> → <i>ṣaṇmukhaḥ</i></td><td>шестиликий</td></tr>
<tr><td><span lang="sa" data-iast="cit" data-cyr="чит">चित्</span> + <span lang="sa" data-iast="mayaḥ" data-cyr="майах̣">मयः</span></td><td><span lang="sa" data-iast="cinmayaḥ" data-cyr="чинмайах̣">चिन्मयः</span></td><td><i>cit</i> + <i>mayaḥ</i> → <i>cinmayaḥ</i></td><td>состоящий из сознания</td></tr>
<tr><td><span lang="sa" data-iast="tat" data-cyr="тат">तत्</span> + <span lang="sa" data-iast="nāma" data-cyr="на̄ма">नाम</span></td><td><span lang="sa" data-iast="tannāma" data-cyr="танна̄ма">तन्नाम</span></td><td><i>tat</i> + <i>nāma</i> → <i>tannāma</i></td><td>то имя</td></tr>
</table>
<p class="note">Суффикс <span lang="sa" data-iast="maya" data-cyr="майа">मय</span> (<i>maya</i>) значит «состоящий из»: <span lang="sa" data-iast="vāṅmayam" data-cyr="ва̄н̇майам">वाङ्मयम्</span> (<i>vāṅmayam</i>) — «состоящее из речи», то есть словесность.</p>
<div class="exercise">
<p>Соедините: <span lang="sa" data-iast="sat" data-cyr="сат">सत्</span> + <span lang="sa" data-iast="mārgaḥ" data-cyr="ма̄ргах̣">मार्गः</span> «путь»; <span lang="sa" data-iast="tat" data-cyr="тат">तत्</span> + <span lang="sa" data-iast="mayaḥ" data-cyr="майах̣">मयः</span>; <span lang="sa" data-iast="ṣaṭ" data-cyr="ш̣ат̣">षट्</span> + <span lang="sa" data-iast="māsāḥ" data-cyr="ма̄са̄х̣">मासाः</span> «месяцы».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="sanmārgaḥ" data-cyr="санма̄ргах̣">सन्मार्गः</span> (<i>sanmārgaḥ</i>) — «истинный путь»; <span lang="sa" data-iast="tanmayaḥ" data-cyr="танмайах̣">तन्मयः</span> (<i>tanmayaḥ</i>) — «поглощённый тем»; <span lang="sa" data-iast="ṣaṇmāsāḥ" data-cyr="ш̣ан̣ма̄са̄х̣">षण्मासाः</span> (<i>ṣaṇmāsāḥ</i>) — «шесть месяцев».</p></details>
</div>
</main>
</body>
</html>
