<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Что делает? Глагол в 3-м лице</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Что делает? Глагол в 3-м лице</h1>
<p>Санскритский глагол сам говорит, кто действует. Окончание <i>ti</i> значит «он, она или оно»: <span lang="sa" data-iast="paṭhati" data-cyr="пат̣хати">पठति</span> (<i>paṭhati</i>) — «(он) читает». Отдельное слово «он» не нужно.</p>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="paṭhati" data-cyr="пат̣хати">पठति</span></td><td><i>paṭhati</i></td><td>пат̣хати</td><td>читает</td></tr>
<tr><td><span lang="sa" data-iast="vadati" data-cyr="вадати">वदति</span></td><td><i>vadati</i></td><td>вадати</td><td>говорит</td></tr>
<tr><td><span lang="sa" data-iast="pacati" data-cyr="пачати">पचति</span></td><td><i>pacati</i></td><td>пачати</td><td>варит, готовит</td></tr>
<tr><td><span lang="sa" data-iast="khādati" data-cyr="кха̄дати">खादति</span></td><td><i>khādati</i></td><td>кха̄дати</td><td>ест</td></tr>
<tr><td><span lang="sa" data-iast="paśyati" data-cyr="паш́йати">पश्यति</span></td><td><i>paśyati</i></td><td>паш́йати</td><td>видит</td></tr>
<tr><td><span lang="sa" data-iast="gacchati" data-cyr="гаччхати">गच्छति</span></td><td><i>gacchati</i></td><td>гаччхати</td><td>идёт</td></tr>
<tr><td><span lang="sa" data-iast="carati" data-cyr="чарати">चरति</span></td><td><i>carati</i></td><td>чарати</td><td>ходит, бродит</td></tr>
<tr><td><span lang="sa" data-iast="vasati" data-cyr="васати">वसति</span></td><td><i>vasati</i></td><td>васати</td><td>живёт</td></tr>
</table>
<p>Всё, что стоит перед <i>ti</i>, — основа настоящего времени: <span lang="sa" data-iast="paṭha" data-cyr="пат̣ха">पठ</span>, <span lang="sa" data-iast="vada" data-cyr="вада">वद</span>, <span lang="sa" data-iast="gaccha" data-cyr="гаччха">गच्छ</span>. Как она получается из корня, разберём в уроках 47–50.</p>
<div class="exercise">
<p>Как сказать по-санскритски: «видит», «живёт», «варит»?</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="paśyati" data-cyr="паш́йати">पश्यति</span> (<i>paśyati</i>), <span lang="sa" data-iast="vasati" data-cyr="васати">वसति</span> (<i>vasati</i>), <span lang="sa" data-iast="pacati" data-cyr="пачати">पचति</span> (<i>pacati</i>).</p></details>
</div>
</main>
</body>
</html>
