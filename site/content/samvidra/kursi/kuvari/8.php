<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Первое предложение</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Первое предложение</h1>
<p>Соединим подлежащее и глагол:</p>
<p><span lang="sa" data-iast="bālakaḥ paṭhati" data-cyr="ба̄лаках̣ пат̣хати">बालकः पठति</span> (<i>bālakaḥ paṭhati</i>) — «Мальчик читает».</p>
<p>Артиклей в санскрите нет, связка «есть» обычно опускается, а глагол чаще всего стоит в конце. Порядок слов свободный: роли слов видны по окончаниям, поэтому <span lang="sa" data-iast="paṭhati bālakaḥ" data-cyr="пат̣хати ба̄лаках̣">पठति बालकः</span> (<i>paṭhati bālakaḥ</i>) значит то же самое.</p>
<table class="words">
<tr><th>Предложение</th><th>IAST</th><th>Перевод</th></tr>
<tr><td><span lang="sa" data-iast="rāmaḥ pacati" data-cyr="ра̄мах̣ пачати">रामः पचति</span></td><td><i>rāmaḥ pacati</i></td><td>Рама готовит.</td></tr>
<tr><td><span lang="sa" data-iast="gajaḥ khādati" data-cyr="гаджах̣ кха̄дати">गजः खादति</span></td><td><i>gajaḥ khādati</i></td><td>Слон ест.</td></tr>
<tr><td><span lang="sa" data-iast="śiṣyaḥ paśyati" data-cyr="ш́иш̣йах̣ паш́йати">शिष्यः पश्यति</span></td><td><i>śiṣyaḥ paśyati</i></td><td>Ученик видит.</td></tr>
<tr><td><span lang="sa" data-iast="naraḥ paṭhati" data-cyr="нарах̣ пат̣хати">नरः पठति</span></td><td><i>naraḥ paṭhati</i></td><td>Человек читает.</td></tr>
</table>
<p class="note">Эти пары слов подобраны так, что на стыке ничего не меняется. Перед многими другими звуками висарга меняется — об этом уроки о сандхи, которые начинаются со следующего.</p>
<div class="exercise">
<p>Переведите на санскрит: «Ученик читает», «Слон ест», «Рама видит».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="śiṣyaḥ paṭhati" data-cyr="ш́иш̣йах̣ пат̣хати">शिष्यः पठति</span> (<i>śiṣyaḥ paṭhati</i>); <span lang="sa" data-iast="gajaḥ khādati" data-cyr="гаджах̣ кха̄дати">गजः खादति</span> (<i>gajaḥ khādati</i>); <span lang="sa" data-iast="rāmaḥ paśyati" data-cyr="ра̄мах̣ паш́йати">रामः पश्यति</span> (<i>rāmaḥ paśyati</i>).</p></details>
</div>
</main>
</body>
</html>
