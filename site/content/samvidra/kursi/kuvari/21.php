<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Полугласные: उ + अ = व, ऋ + अ = र</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Полугласные: <span lang="sa" data-iast="u" data-cyr="у">उ</span> + <span lang="sa" data-iast="a" data-cyr="а">अ</span> = <span lang="sa" data-iast="va" data-cyr="ва">व</span>, <span lang="sa" data-iast="ṛ" data-cyr="р̣">ऋ</span> + <span lang="sa" data-iast="a" data-cyr="а">अ</span> = <span lang="sa" data-iast="ra" data-cyr="ра">र</span></h1>
<p>По тому же правилу <i>u</i> или <i>ū</i> перед другой гласной становится <i>v</i>, а <i>ṛ</i> — <i>r</i>.</p>
<table class="words">
<tr><th>Части</th><th>Вместе</th><th>Чтение</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="su" data-cyr="су">सु</span> + <span lang="sa" data-iast="āgatam" data-cyr="а̄гатам">आगतम्</span></td><td><span lang="sa" data-iast="svāgatam" data-cyr="сва̄гатам">स्वागतम्</span></td><td><i>su</i> + <i>āgatam</i> → <i>svāgatam</i></td><td>добро пожаловать (букв. «благополучный приход»)</td></tr>
<tr><td><span lang="sa" data-iast="anu" data-cyr="ану">अनु</span> + <span lang="sa" data-iast="ayaḥ" data-cyr="айах̣">अयः</span></td><td><span lang="sa" data-iast="anvayaḥ" data-cyr="анвайах̣">अन्वयः</span></td><td><i>anu</i> + <i>ayaḥ</i> → <i>anvayaḥ</i></td><td>связь; порядок слов в разборе стиха</td></tr>
<tr><td><span lang="sa" data-iast="manu" data-cyr="ману">मनु</span> + <span lang="sa" data-iast="antaram" data-cyr="антарам">अन्तरम्</span></td><td><span lang="sa" data-iast="manvantaram" data-cyr="манвантарам">मन्वन्तरम्</span></td><td><i>manu</i> + <i>antaram</i> → <i>manvantaram</i></td><td>эпоха Ману</td></tr>
<tr><td><span lang="sa" data-iast="guru" data-cyr="гуру">गुरु</span> + <span lang="sa" data-iast="ājñā" data-cyr="а̄джн̃а̄">आज्ञा</span></td><td><span lang="sa" data-iast="gurvājñā" data-cyr="гурва̄джн̃а̄">गुर्वाज्ञा</span></td><td><i>guru</i> + <i>ājñā</i> → <i>gurvājñā</i></td><td>повеление учителя</td></tr>
<tr><td><span lang="sa" data-iast="pitṛ" data-cyr="питр̣">पितृ</span> + <span lang="sa" data-iast="ājñā" data-cyr="а̄джн̃а̄">आज्ञा</span></td><td><span lang="sa" data-iast="pitrājñā" data-cyr="питра̄джн̃а̄">पित्राज्ञा</span></td><td><i>pitṛ</i> + <i>ājñā</i> → <i>pitrājñā</i></td><td>повеление отца</td></tr>
<tr><td><span lang="sa" data-iast="mātṛ" data-cyr="ма̄тр̣">मातृ</span> + <span lang="sa" data-iast="ānandaḥ" data-cyr="а̄нандах̣">आनन्दः</span></td><td><span lang="sa" data-iast="mātrānandaḥ" data-cyr="ма̄тра̄нандах̣">मात्रानन्दः</span></td><td><i>mātṛ</i> + <i>ānandaḥ</i> → <i>mātrānandaḥ</i></td><td>радость матери</td></tr>
</table>
<p class="note">Одинаковые гласные не становятся полугласными, а сливаются в долгую: <span lang="sa" data-iast="guru" data-cyr="гуру">गुरु</span> + <span lang="sa" data-iast="upadeśaḥ" data-cyr="упадеш́ах̣">उपदेशः</span> → <span lang="sa" data-iast="gurūpadeśaḥ" data-cyr="гурӯпадеш́ах̣">गुरूपदेशः</span> (урок 12).</p>
<div class="exercise">
<p>Соедините: <span lang="sa" data-iast="su" data-cyr="су">सु</span> + <span lang="sa" data-iast="alpam" data-cyr="алпам">अल्पम्</span> «малое»; <span lang="sa" data-iast="anu" data-cyr="ану">अनु</span> + <span lang="sa" data-iast="eṣaṇam" data-cyr="эш̣ан̣ам">एषणम्</span> «искание»; <span lang="sa" data-iast="pitṛ" data-cyr="питр̣">पितृ</span> + <span lang="sa" data-iast="ānandaḥ" data-cyr="а̄нандах̣">आनन्दः</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="svalpam" data-cyr="свалпам">स्वल्पम्</span> (<i>svalpam</i>) — «совсем немного»; <span lang="sa" data-iast="anveṣaṇam" data-cyr="анвеш̣ан̣ам">अन्वेषणम्</span> (<i>anveṣaṇam</i>) — «поиск»; <span lang="sa" data-iast="pitrānandaḥ" data-cyr="питра̄нандах̣">पित्रानन्दः</span> (<i>pitrānandaḥ</i>) — «радость отца».</p></details>
</div>
</main>
</body>
</html>
