<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Повторение: глагол</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Повторение: глагол</h1>
<p>Соберём всё, что мы узнали о глаголе в настоящем времени.</p>
<ol>
<li>Корень несёт смысл: <span lang="sa" data-iast="bhū" data-cyr="бхӯ">भू</span> «быть», <span lang="sa" data-iast="gam" data-cyr="гам">गम्</span> «идти».</li>
<li>Основа первого класса = корень (часто с гуной) + <i>a</i>: <span lang="sa" data-iast="bhava" data-cyr="бхава">भव</span>, <span lang="sa" data-iast="paṭha" data-cyr="пат̣ха">पठ</span>; несколько корней имеют особую основу: <span lang="sa" data-iast="gaccha" data-cyr="гаччха">गच्छ</span>, <span lang="sa" data-iast="tiṣṭha" data-cyr="тиш̣т̣ха">तिष्ठ</span>, <span lang="sa" data-iast="paśya" data-cyr="паш́йа">पश्य</span>, <span lang="sa" data-iast="piba" data-cyr="пиба">पिब</span>.</li>
<li>Окончание говорит, кто действует, и сколько их.</li>
</ol>
<table class="words">
<tr><th>Лицо</th><th>Единственное</th><th>Двойственное</th><th>Множественное</th></tr>
<tr><td>3-е</td><td><span lang="sa" data-iast="nayati" data-cyr="найати">नयति</span> (<i>nayati</i>)</td><td><span lang="sa" data-iast="nayataḥ" data-cyr="найатах̣">नयतः</span> (<i>nayataḥ</i>)</td><td><span lang="sa" data-iast="nayanti" data-cyr="найанти">नयन्ति</span> (<i>nayanti</i>)</td></tr>
<tr><td>2-е</td><td><span lang="sa" data-iast="nayasi" data-cyr="найаси">नयसि</span> (<i>nayasi</i>)</td><td><span lang="sa" data-iast="nayathaḥ" data-cyr="найатхах̣">नयथः</span> (<i>nayathaḥ</i>)</td><td><span lang="sa" data-iast="nayatha" data-cyr="найатха">नयथ</span> (<i>nayatha</i>)</td></tr>
<tr><td>1-е</td><td><span lang="sa" data-iast="nayāmi" data-cyr="найа̄ми">नयामि</span> (<i>nayāmi</i>)</td><td><span lang="sa" data-iast="nayāvaḥ" data-cyr="найа̄вах̣">नयावः</span> (<i>nayāvaḥ</i>)</td><td><span lang="sa" data-iast="nayāmaḥ" data-cyr="найа̄мах̣">नयामः</span> (<i>nayāmaḥ</i>)</td></tr>
</table>
<div class="exercise">
<p>Образуйте от корня <span lang="sa" data-iast="ji" data-cyr="джи">जि</span> «побеждать» формы: «я побеждаю», «вы (двое) побеждаете», «они побеждают». А от <span lang="sa" data-iast="sthā" data-cyr="стха̄">स्था</span>: «мы стоим».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="jayāmi" data-cyr="джайа̄ми">जयामि</span> (<i>jayāmi</i>), <span lang="sa" data-iast="jayathaḥ" data-cyr="джайатхах̣">जयथः</span> (<i>jayathaḥ</i>), <span lang="sa" data-iast="jayanti" data-cyr="джайанти">जयन्ति</span> (<i>jayanti</i>); <span lang="sa" data-iast="tiṣṭhāmaḥ" data-cyr="тиш̣т̣ха̄мах̣">तिष्ठामः</span> (<i>tiṣṭhāmaḥ</i>).</p></details>
</div>
</main>
</body>
</html>
