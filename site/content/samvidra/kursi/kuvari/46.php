<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Двойственное число глагола</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Двойственное число глагола</h1>
<p>Когда действуют двое, санскрит берёт особые формы — двойственное число. В русском от него остались следы («два брата», «в обоих глазах»), а в санскрите оно живое и встречается в текстах постоянно.</p>
<table class="words">
<tr><th>Лицо</th><th>Окончание</th><th>Пример</th><th>Перевод</th></tr>
<tr><td>1-е, «мы двое»</td><td><i>-āvaḥ</i></td><td><span lang="sa" data-iast="gacchāvaḥ" data-cyr="гаччха̄вах̣">गच्छावः</span> (<i>gacchāvaḥ</i>)</td><td>мы (двое) идём</td></tr>
<tr><td>2-е, «вы двое»</td><td><i>-thaḥ</i></td><td><span lang="sa" data-iast="gacchathaḥ" data-cyr="гаччхатхах̣">गच्छथः</span> (<i>gacchathaḥ</i>)</td><td>вы (двое) идёте</td></tr>
<tr><td>3-е, «они двое»</td><td><i>-taḥ</i></td><td><span lang="sa" data-iast="gacchataḥ" data-cyr="гаччхатах̣">गच्छतः</span> (<i>gacchataḥ</i>)</td><td>они (двое) идут</td></tr>
</table>
<p>И множественное число рядом, для сравнения:</p>
<table class="words">
<tr><th>Лицо</th><th>Окончание</th><th>Пример</th><th>Перевод</th></tr>
<tr><td>1-е, «мы»</td><td><i>-āmaḥ</i></td><td><span lang="sa" data-iast="gacchāmaḥ" data-cyr="гаччха̄мах̣">गच्छामः</span> (<i>gacchāmaḥ</i>)</td><td>мы идём</td></tr>
<tr><td>2-е, «вы»</td><td><i>-tha</i></td><td><span lang="sa" data-iast="gacchatha" data-cyr="гаччхатха">गच्छथ</span> (<i>gacchatha</i>)</td><td>вы идёте</td></tr>
<tr><td>3-е, «они»</td><td><i>-nti</i></td><td><span lang="sa" data-iast="gacchanti" data-cyr="гаччханти">गच्छन्ति</span> (<i>gacchanti</i>)</td><td>они идут</td></tr>
</table>
<p>Многие из этих окончаний кончаются висаргой, а значит, в потоке речи меняются по правилам уроков 25–32: <span lang="sa" data-iast="gacchataḥ" data-cyr="гаччхатах̣">गच्छतः</span> (<i>gacchataḥ</i>) перед <span lang="sa" data-iast="ca" data-cyr="ча">च</span> (<i>ca</i>) превращается в <span lang="sa" data-iast="gacchataśca" data-cyr="гаччхаташ́ча">गच्छतश्च</span> (<i>gacchataśca</i>), а перед звонкой согласной — в <i>gacchato</i>.</p>
<div class="exercise">
<p>Кто действует? Определите лицо и число: <span lang="sa" data-iast="paṭhāvaḥ" data-cyr="пат̣ха̄вах̣">पठावः</span> (<i>paṭhāvaḥ</i>), <span lang="sa" data-iast="vadatha" data-cyr="вадатха">वदथ</span> (<i>vadatha</i>), <span lang="sa" data-iast="paśyataḥ" data-cyr="паш́йатах̣">पश्यतः</span> (<i>paśyataḥ</i>), <span lang="sa" data-iast="carāmaḥ" data-cyr="чара̄мах̣">चरामः</span> (<i>carāmaḥ</i>).</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="paṭhāvaḥ" data-cyr="пат̣ха̄вах̣">पठावः</span> (<i>paṭhāvaḥ</i>) — «мы двое читаем» (1-е лицо, двойственное); <span lang="sa" data-iast="vadatha" data-cyr="вадатха">वदथ</span> (<i>vadatha</i>) — «вы говорите» (2-е, множественное); <span lang="sa" data-iast="paśyataḥ" data-cyr="паш́йатах̣">पश्यतः</span> (<i>paśyataḥ</i>) — «они двое видят» (3-е, двойственное); <span lang="sa" data-iast="carāmaḥ" data-cyr="чара̄мах̣">चरामः</span> (<i>carāmaḥ</i>) — «мы ходим» (1-е, множественное).</p></details>
</div>
</main>
</body>
</html>
