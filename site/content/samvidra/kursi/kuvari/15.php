<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Гуна: अ + उ = ओ</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Гуна: <span lang="sa" data-iast="a" data-cyr="а">अ</span> + <span lang="sa" data-iast="u" data-cyr="у">उ</span> = <span lang="sa" data-iast="o" data-cyr="о">ओ</span></h1>
<p>Так же <i>a</i> или <i>ā</i> вместе с <i>u</i> или <i>ū</i> дают <i>o</i> — гуну гласной <i>u</i>.</p>
<table class="words">
<tr><th>Части</th><th>Вместе</th><th>Чтение</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="sūrya" data-cyr="сӯрйа">सूर्य</span> + <span lang="sa" data-iast="udayaḥ" data-cyr="удайах̣">उदयः</span></td><td><span lang="sa" data-iast="sūryodayaḥ" data-cyr="сӯрйодайах̣">सूर्योदयः</span></td><td><i>sūrya</i> + <i>udayaḥ</i> → <i>sūryodayaḥ</i></td><td>восход солнца</td></tr>
<tr><td><span lang="sa" data-iast="candra" data-cyr="чандра">चन्द्र</span> + <span lang="sa" data-iast="udayaḥ" data-cyr="удайах̣">उदयः</span></td><td><span lang="sa" data-iast="candrodayaḥ" data-cyr="чандродайах̣">चन्द्रोदयः</span></td><td><i>candra</i> + <i>udayaḥ</i> → <i>candrodayaḥ</i></td><td>восход луны</td></tr>
<tr><td><span lang="sa" data-iast="hita" data-cyr="хита">हित</span> + <span lang="sa" data-iast="upadeśaḥ" data-cyr="упадеш́ах̣">उपदेशः</span></td><td><span lang="sa" data-iast="hitopadeśaḥ" data-cyr="хитопадеш́ах̣">हितोपदेशः</span></td><td><i>hita</i> + <i>upadeśaḥ</i> → <i>hitopadeśaḥ</i></td><td>полезное наставление (так называется сборник басен)</td></tr>
<tr><td><span lang="sa" data-iast="gaṅgā" data-cyr="ган̇га̄">गङ्गा</span> + <span lang="sa" data-iast="udakam" data-cyr="удакам">उदकम्</span></td><td><span lang="sa" data-iast="gaṅgodakam" data-cyr="ган̇годакам">गङ्गोदकम्</span></td><td><i>gaṅgā</i> + <i>udakam</i> → <i>gaṅgodakam</i></td><td>вода Ганги</td></tr>
<tr><td><span lang="sa" data-iast="mahā" data-cyr="маха̄">महा</span> + <span lang="sa" data-iast="utsavaḥ" data-cyr="утсавах̣">उत्सवः</span></td><td><span lang="sa" data-iast="mahotsavaḥ" data-cyr="махотсавах̣">महोत्सवः</span></td><td><i>mahā</i> + <i>utsavaḥ</i> → <i>mahotsavaḥ</i></td><td>большой праздник</td></tr>
<tr><td><span lang="sa" data-iast="mahā" data-cyr="маха̄">महा</span> + <span lang="sa" data-iast="ūrmiḥ" data-cyr="ӯрмих̣">ऊर्मिः</span></td><td><span lang="sa" data-iast="mahormiḥ" data-cyr="махормих̣">महोर्मिः</span></td><td><i>mahā</i> + <i>ūrmiḥ</i> → <i>mahormiḥ</i></td><td>большая волна</td></tr>
</table>
<p class="note">Сравните с уроком 12: <span lang="sa" data-iast="bhānu" data-cyr="бха̄ну">भानु</span> + <span lang="sa" data-iast="udayaḥ" data-cyr="удайах̣">उदयः</span> → <span lang="sa" data-iast="bhānūdayaḥ" data-cyr="бха̄нӯдайах̣">भानूदयः</span>, но <span lang="sa" data-iast="sūrya" data-cyr="сӯрйа">सूर्य</span> + <span lang="sa" data-iast="udayaḥ" data-cyr="удайах̣">उदयः</span> → <span lang="sa" data-iast="sūryodayaḥ" data-cyr="сӯрйодайах̣">सूर्योदयः</span>. Всё решает первая гласная: <i>u</i> + <i>u</i> дают долгую, <i>a</i> + <i>u</i> — гуну.</p>
<div class="exercise">
<p>Соедините: <span lang="sa" data-iast="mahā" data-cyr="маха̄">महा</span> + <span lang="sa" data-iast="udadhiḥ" data-cyr="удадхих̣">उदधिः</span> «море»; <span lang="sa" data-iast="jñāna" data-cyr="джн̃а̄на">ज्ञान</span> + <span lang="sa" data-iast="upadeśaḥ" data-cyr="упадеш́ах̣">उपदेशः</span>; <span lang="sa" data-iast="sūrya" data-cyr="сӯрйа">सूर्य</span> + <span lang="sa" data-iast="upāsanā" data-cyr="упа̄сана̄">उपासना</span> «почитание».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="mahodadhiḥ" data-cyr="маходадхих̣">महोदधिः</span> (<i>mahodadhiḥ</i>) — «океан»; <span lang="sa" data-iast="jñānopadeśaḥ" data-cyr="джн̃а̄нопадеш́ах̣">ज्ञानोपदेशः</span> (<i>jñānopadeśaḥ</i>) — «наставление в знании»; <span lang="sa" data-iast="sūryopāsanā" data-cyr="сӯрйопа̄сана̄">सूर्योपासना</span> (<i>sūryopāsanā</i>) — «почитание солнца».</p></details>
</div>
</main>
</body>
</html>
