<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Множественное число: देवाः</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Множественное число: <span lang="sa" data-iast="devāḥ" data-cyr="дева̄х̣">देवाः</span></h1>
<p>Вот множественное число слов на <i>a</i> мужского рода — «боги». Форма первого падежа, <span lang="sa" data-iast="devāḥ" data-cyr="дева̄х̣">देवाः</span> (<i>devāḥ</i>), встречалась нам уже в уроке 29: перед гласной и звонкой согласной её висарга исчезает.</p>
<table class="words">
<tr><th>Падеж</th><th>Форма</th><th>Перевод</th></tr>
<tr><td>1-й, 8-й</td><td><span lang="sa" data-iast="devāḥ" data-cyr="дева̄х̣">देवाः</span> (<i>devāḥ</i>)</td><td>боги, о боги!</td></tr>
<tr><td>2-й</td><td><span lang="sa" data-iast="devān" data-cyr="дева̄н">देवान्</span> (<i>devān</i>)</td><td>богов</td></tr>
<tr><td>3-й</td><td><span lang="sa" data-iast="devaiḥ" data-cyr="деваих̣">देवैः</span> (<i>devaiḥ</i>)</td><td>богами</td></tr>
<tr><td>4-й, 5-й</td><td><span lang="sa" data-iast="devebhyaḥ" data-cyr="девебхйах̣">देवेभ्यः</span> (<i>devebhyaḥ</i>)</td><td>богам; от богов</td></tr>
<tr><td>6-й</td><td><span lang="sa" data-iast="devānām" data-cyr="дева̄на̄м">देवानाम्</span> (<i>devānām</i>)</td><td>богов (чьи?)</td></tr>
<tr><td>7-й</td><td><span lang="sa" data-iast="deveṣu" data-cyr="девеш̣у">देवेषु</span> (<i>deveṣu</i>)</td><td>в богах, среди богов</td></tr>
</table>
<p>Обратите внимание на <span lang="sa" data-iast="deveṣu" data-cyr="девеш̣у">देवेषु</span> (<i>deveṣu</i>): после <i>e</i> звук <i>s</i> окончания стал <i>ṣ</i>. Так бывает после всех гласных, кроме <i>a</i> и <i>ā</i>, а также после <i>k</i> и <i>r</i>: <span lang="sa" data-iast="phaleṣu" data-cyr="пхалеш̣у">फलेषु</span> (<i>phaleṣu</i>) «в плодах» — это слово из «Бхагавад-гиты», 2.47 (урок 84).</p>
<p>И окончание 6-го падежа ведёт себя как окончание 3-го: после <i>r</i> — <i>ṇ</i>: <span lang="sa" data-iast="narāṇām" data-cyr="нара̄н̣а̄м">नराणाम्</span> (<i>narāṇām</i>) «людей», <span lang="sa" data-iast="putrāṇām" data-cyr="путра̄н̣а̄м">पुत्राणाम्</span> (<i>putrāṇām</i>) «сыновей».</p>
<div class="exercise">
<p>Переведите: «Люди идут в деревни». (<span lang="sa" data-iast="naraḥ" data-cyr="нарах̣">नरः</span> (<i>naraḥ</i>) — человек, <span lang="sa" data-iast="grāmaḥ" data-cyr="гра̄мах̣">ग्रामः</span> (<i>grāmaḥ</i>) — деревня.)</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="narāḥ grāmān gacchanti" data-cyr="нара̄х̣ гра̄ма̄н гаччханти">नराः ग्रामान् गच्छन्ति</span> (<i>narāḥ grāmān gacchanti</i>); в живом тексте висарга после <i>ā</i> перед звонкой <i>g</i> исчезает: <span lang="sa" data-iast="narā grāmān gacchanti" data-cyr="нара̄ гра̄ма̄н гаччханти">नरा ग्रामान् गच्छन्ति</span> (<i>narā grāmān gacchanti</i>).</p></details>
</div>
</main>
</body>
</html>
