<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Глагол: лицо и число</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Глагол: лицо и число</h1>
<p>В уроке 7 мы узнали окончание <i>ti</i>: <span lang="sa" data-iast="bhavati" data-cyr="бхавати">भवति</span> (<i>bhavati</i>) — «(он, она, оно) бывает, становится». Но санскритский глагол меняется не только по лицам (я, ты, он), но и по числам. Чисел в санскрите три: единственное (один), двойственное (двое) и множественное (трое и больше).</p>
<p>Вот все девять форм настоящего времени глагола «быть, становиться»:</p>
<table class="words">
<tr><th>Лицо</th><th>Единственное</th><th>Двойственное</th><th>Множественное</th></tr>
<tr><td>3-е (он, они)</td><td><span lang="sa" data-iast="bhavati" data-cyr="бхавати">भवति</span> (<i>bhavati</i>)</td><td><span lang="sa" data-iast="bhavataḥ" data-cyr="бхаватах̣">भवतः</span> (<i>bhavataḥ</i>)</td><td><span lang="sa" data-iast="bhavanti" data-cyr="бхаванти">भवन्ति</span> (<i>bhavanti</i>)</td></tr>
<tr><td>2-е (ты, вы)</td><td><span lang="sa" data-iast="bhavasi" data-cyr="бхаваси">भवसि</span> (<i>bhavasi</i>)</td><td><span lang="sa" data-iast="bhavathaḥ" data-cyr="бхаватхах̣">भवथः</span> (<i>bhavathaḥ</i>)</td><td><span lang="sa" data-iast="bhavatha" data-cyr="бхаватха">भवथ</span> (<i>bhavatha</i>)</td></tr>
<tr><td>1-е (я, мы)</td><td><span lang="sa" data-iast="bhavāmi" data-cyr="бхава̄ми">भवामि</span> (<i>bhavāmi</i>)</td><td><span lang="sa" data-iast="bhavāvaḥ" data-cyr="бхава̄вах̣">भवावः</span> (<i>bhavāvaḥ</i>)</td><td><span lang="sa" data-iast="bhavāmaḥ" data-cyr="бхава̄мах̣">भवामः</span> (<i>bhavāmaḥ</i>)</td></tr>
</table>
<p>Основа <span lang="sa" data-iast="bhava" data-cyr="бхава">भव</span> (<i>bhava</i>) остаётся неизменной, меняются только окончания. Выучите их как песенку, строку за строкой: <i>ti — taḥ — nti</i>, <i>si — thaḥ — tha</i>, <i>mi — vaḥ — maḥ</i>. Перед <i>m</i> и <i>v</i> (в первом лице) <i>a</i> основы удлиняется: <span lang="sa" data-iast="bhavāmi" data-cyr="бхава̄ми">भवामि</span> (<i>bhavāmi</i>), <span lang="sa" data-iast="bhavāvaḥ" data-cyr="бхава̄вах̣">भवावः</span> (<i>bhavāvaḥ</i>), <span lang="sa" data-iast="bhavāmaḥ" data-cyr="бхава̄мах̣">भवामः</span> (<i>bhavāmaḥ</i>).</p>
<p>Сегодня — третье лицо, самое частое в текстах: <span lang="sa" data-iast="gacchati" data-cyr="гаччхати">गच्छति</span> (<i>gacchati</i>) «идёт», <span lang="sa" data-iast="gacchataḥ" data-cyr="гаччхатах̣">गच्छतः</span> (<i>gacchataḥ</i>) «идут (двое)», <span lang="sa" data-iast="gacchanti" data-cyr="гаччханти">गच्छन्ति</span> (<i>gacchanti</i>) «идут (многие)».</p>
<p class="note">Двойственное число и первое–второе лицо разберём подробнее в следующих двух уроках.</p>
<div class="exercise">
<p>Поставьте в третье лицо двойственного и множественного числа: <span lang="sa" data-iast="vadati" data-cyr="вадати">वदति</span> (<i>vadati</i>) «говорит», <span lang="sa" data-iast="paṭhati" data-cyr="пат̣хати">पठति</span> (<i>paṭhati</i>) «читает».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="vadataḥ" data-cyr="вадатах̣">वदतः</span> (<i>vadataḥ</i>), <span lang="sa" data-iast="vadanti" data-cyr="ваданти">वदन्ति</span> (<i>vadanti</i>); <span lang="sa" data-iast="paṭhataḥ" data-cyr="пат̣хатах̣">पठतः</span> (<i>paṭhataḥ</i>), <span lang="sa" data-iast="paṭhanti" data-cyr="пат̣ханти">पठन्ति</span> (<i>paṭhanti</i>).</p></details>
</div>
</main>
</body>
</html>
