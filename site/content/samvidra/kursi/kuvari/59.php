<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Вся таблица слова देव</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Вся таблица слова <span lang="sa" data-iast="deva" data-cyr="дева">देव</span></h1>
<p>Соберём все 24 формы слова <span lang="sa" data-iast="deva" data-cyr="дева">देव</span> (<i>deva</i>) в одну таблицу. Её стоит выучить наизусть: так же склоняются сотни слов — <span lang="sa" data-iast="rāma" data-cyr="ра̄ма">राम</span> (<i>rāma</i>), <span lang="sa" data-iast="dharma" data-cyr="дхарма">धर्म</span> (<i>dharma</i>), <span lang="sa" data-iast="jana" data-cyr="джана">जन</span> (<i>jana</i>), <span lang="sa" data-iast="loka" data-cyr="лока">लोक</span> (<i>loka</i>), <span lang="sa" data-iast="putra" data-cyr="путра">पुत्र</span> (<i>putra</i>).</p>
<table class="words">
<tr><th>Падеж</th><th>Единственное</th><th>Двойственное</th><th>Множественное</th></tr>
<tr><td>1</td><td><span lang="sa" data-iast="devaḥ" data-cyr="девах̣">देवः</span></td><td><span lang="sa" data-iast="devau" data-cyr="девау">देवौ</span></td><td><span lang="sa" data-iast="devāḥ" data-cyr="дева̄х̣">देवाः</span></td></tr>
<tr><td>2</td><td><span lang="sa" data-iast="devam" data-cyr="девам">देवम्</span></td><td><span lang="sa" data-iast="devau" data-cyr="девау">देवौ</span></td><td><span lang="sa" data-iast="devān" data-cyr="дева̄н">देवान्</span></td></tr>
<tr><td>3</td><td><span lang="sa" data-iast="devena" data-cyr="девена">देवेन</span></td><td><span lang="sa" data-iast="devābhyām" data-cyr="дева̄бхйа̄м">देवाभ्याम्</span></td><td><span lang="sa" data-iast="devaiḥ" data-cyr="деваих̣">देवैः</span></td></tr>
<tr><td>4</td><td><span lang="sa" data-iast="devāya" data-cyr="дева̄йа">देवाय</span></td><td><span lang="sa" data-iast="devābhyām" data-cyr="дева̄бхйа̄м">देवाभ्याम्</span></td><td><span lang="sa" data-iast="devebhyaḥ" data-cyr="девебхйах̣">देवेभ्यः</span></td></tr>
<tr><td>5</td><td><span lang="sa" data-iast="devāt" data-cyr="дева̄т">देवात्</span></td><td><span lang="sa" data-iast="devābhyām" data-cyr="дева̄бхйа̄м">देवाभ्याम्</span></td><td><span lang="sa" data-iast="devebhyaḥ" data-cyr="девебхйах̣">देवेभ्यः</span></td></tr>
<tr><td>6</td><td><span lang="sa" data-iast="devasya" data-cyr="девасйа">देवस्य</span></td><td><span lang="sa" data-iast="devayoḥ" data-cyr="девайох̣">देवयोः</span></td><td><span lang="sa" data-iast="devānām" data-cyr="дева̄на̄м">देवानाम्</span></td></tr>
<tr><td>7</td><td><span lang="sa" data-iast="deve" data-cyr="деве">देवे</span></td><td><span lang="sa" data-iast="devayoḥ" data-cyr="девайох̣">देवयोः</span></td><td><span lang="sa" data-iast="deveṣu" data-cyr="девеш̣у">देवेषु</span></td></tr>
<tr><td>8</td><td><span lang="sa" data-iast="deva" data-cyr="дева">देव</span></td><td><span lang="sa" data-iast="devau" data-cyr="девау">देवौ</span></td><td><span lang="sa" data-iast="devāḥ" data-cyr="дева̄х̣">देवाः</span></td></tr>
</table>
<p>Несколько подсказок, чтобы было легче запомнить:</p>
<ul>
<li>в двойственном числе всего три формы;</li>
<li>4-й и 5-й падежи совпадают во двойственном и множественном числе;</li>
<li>8-й падеж совпадает с 1-м везде, кроме единственного числа.</li>
</ul>
<div class="exercise">
<p>Просклоняйте в единственном числе слово <span lang="sa" data-iast="loka" data-cyr="лока">लोक</span> (<i>loka</i>) «мир» (все восемь падежей).</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="lokaḥ" data-cyr="локах̣">लोकः</span> (<i>lokaḥ</i>), <span lang="sa" data-iast="lokam" data-cyr="локам">लोकम्</span> (<i>lokam</i>), <span lang="sa" data-iast="lokena" data-cyr="локена">लोकेन</span> (<i>lokena</i>), <span lang="sa" data-iast="lokāya" data-cyr="лока̄йа">लोकाय</span> (<i>lokāya</i>), <span lang="sa" data-iast="lokāt" data-cyr="лока̄т">लोकात्</span> (<i>lokāt</i>), <span lang="sa" data-iast="lokasya" data-cyr="локасйа">लोकस्य</span> (<i>lokasya</i>), <span lang="sa" data-iast="loke" data-cyr="локе">लोके</span> (<i>loke</i>), <span lang="sa" data-iast="loka" data-cyr="лока">लोक</span> (<i>loka</i>).</p></details>
</div>
</main>
</body>
</html>
