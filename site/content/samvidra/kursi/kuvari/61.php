<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Женский род на ā: लता</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Женский род на ā: <span lang="sa" data-iast="latā" data-cyr="лата̄">लता</span></h1>
<p>Слова женского рода чаще всего кончаются на <i>ā</i>: <span lang="sa" data-iast="latā" data-cyr="лата̄">लता</span> (<i>latā</i>) «лиана», <span lang="sa" data-iast="vidyā" data-cyr="видйа̄">विद्या</span> (<i>vidyā</i>) «знание, наука», <span lang="sa" data-iast="senā" data-cyr="сена̄">सेना</span> (<i>senā</i>) «войско», <span lang="sa" data-iast="kathā" data-cyr="катха̄">कथा</span> (<i>kathā</i>) «рассказ», <span lang="sa" data-iast="mālā" data-cyr="ма̄ла̄">माला</span> (<i>mālā</i>) «гирлянда», <span lang="sa" data-iast="gītā" data-cyr="гӣта̄">गीता</span> (<i>gītā</i>) «песнь». Их склонение своё:</p>
<table class="words">
<tr><th>Падеж</th><th>Единственное</th><th>Двойственное</th><th>Множественное</th></tr>
<tr><td>1</td><td><span lang="sa" data-iast="latā" data-cyr="лата̄">लता</span></td><td><span lang="sa" data-iast="late" data-cyr="лате">लते</span></td><td><span lang="sa" data-iast="latāḥ" data-cyr="лата̄х̣">लताः</span></td></tr>
<tr><td>2</td><td><span lang="sa" data-iast="latām" data-cyr="лата̄м">लताम्</span></td><td><span lang="sa" data-iast="late" data-cyr="лате">लते</span></td><td><span lang="sa" data-iast="latāḥ" data-cyr="лата̄х̣">लताः</span></td></tr>
<tr><td>3</td><td><span lang="sa" data-iast="latayā" data-cyr="латайа̄">लतया</span></td><td><span lang="sa" data-iast="latābhyām" data-cyr="лата̄бхйа̄м">लताभ्याम्</span></td><td><span lang="sa" data-iast="latābhiḥ" data-cyr="лата̄бхих̣">लताभिः</span></td></tr>
<tr><td>4</td><td><span lang="sa" data-iast="latāyai" data-cyr="лата̄йаи">लतायै</span></td><td><span lang="sa" data-iast="latābhyām" data-cyr="лата̄бхйа̄м">लताभ्याम्</span></td><td><span lang="sa" data-iast="latābhyaḥ" data-cyr="лата̄бхйах̣">लताभ्यः</span></td></tr>
<tr><td>5</td><td><span lang="sa" data-iast="latāyāḥ" data-cyr="лата̄йа̄х̣">लतायाः</span></td><td><span lang="sa" data-iast="latābhyām" data-cyr="лата̄бхйа̄м">लताभ्याम्</span></td><td><span lang="sa" data-iast="latābhyaḥ" data-cyr="лата̄бхйах̣">लताभ्यः</span></td></tr>
<tr><td>6</td><td><span lang="sa" data-iast="latāyāḥ" data-cyr="лата̄йа̄х̣">लतायाः</span></td><td><span lang="sa" data-iast="latayoḥ" data-cyr="латайох̣">लतयोः</span></td><td><span lang="sa" data-iast="latānām" data-cyr="лата̄на̄м">लतानाम्</span></td></tr>
<tr><td>7</td><td><span lang="sa" data-iast="latāyām" data-cyr="лата̄йа̄м">लतायाम्</span></td><td><span lang="sa" data-iast="latayoḥ" data-cyr="латайох̣">लतयोः</span></td><td><span lang="sa" data-iast="latāsu" data-cyr="лата̄су">लतासु</span></td></tr>
<tr><td>8</td><td><span lang="sa" data-iast="late" data-cyr="лате">लते</span></td><td><span lang="sa" data-iast="late" data-cyr="лате">लते</span></td><td><span lang="sa" data-iast="latāḥ" data-cyr="лата̄х̣">लताः</span></td></tr>
</table>
<p>Заметьте: 5-й и 6-й падежи единственного числа одинаковы — <span lang="sa" data-iast="latāyāḥ" data-cyr="лата̄йа̄х̣">लतायाः</span> (<i>latāyāḥ</i>), и понять, какой из них перед нами, помогает смысл.</p>
<div class="exercise">
<p>Переведите: <span lang="sa" data-iast="bālaḥ kathāṃ paṭhati" data-cyr="ба̄лах̣ катха̄м̣ пат̣хати">बालः कथां पठति</span> (<i>bālaḥ kathāṃ paṭhati</i>). <span lang="sa" data-iast="senayā saha" data-cyr="сенайа̄ саха">सेनया सह</span> (<i>senayā saha</i>).</p>
<details class="answer"><summary>Показать ответ</summary><p>«Мальчик читает рассказ». «Вместе с войском».</p></details>
</div>
</main>
</body>
</html>
