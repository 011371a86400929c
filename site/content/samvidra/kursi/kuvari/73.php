<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Приставки глагола</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Приставки глагола</h1>
<p>Как русское «ходить» даёт «приходить», «уходить», «обходить», так и санскритский корень обрастает приставками. Приставка стоит перед глаголом и пишется с ним слитно.</p>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="gacchati" data-cyr="гаччхати">गच्छति</span></td><td><i>gacchati</i></td><td>гаччхати</td><td>идёт</td></tr>
<tr><td><span lang="sa" data-iast="āgacchati" data-cyr="а̄гаччхати">आगच्छति</span></td><td><i>āgacchati</i></td><td>а̄гаччхати</td><td>приходит (<span lang="sa" data-iast="ā" data-cyr="а̄">आ</span> — «к, сюда»)</td></tr>
<tr><td><span lang="sa" data-iast="avagacchati" data-cyr="авагаччхати">अवगच्छति</span></td><td><i>avagacchati</i></td><td>авагаччхати</td><td>понимает (<span lang="sa" data-iast="ava" data-cyr="ава">अव</span> — «вниз»)</td></tr>
<tr><td><span lang="sa" data-iast="upagacchati" data-cyr="упагаччхати">उपगच्छति</span></td><td><i>upagacchati</i></td><td>упагаччхати</td><td>подходит (<span lang="sa" data-iast="upa" data-cyr="упа">उप</span> — «к, близ»)</td></tr>
</table>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="harati" data-cyr="харати">हरति</span></td><td><i>harati</i></td><td>харати</td><td>несёт</td></tr>
<tr><td><span lang="sa" data-iast="āharati" data-cyr="а̄харати">आहरति</span></td><td><i>āharati</i></td><td>а̄харати</td><td>приносит</td></tr>
<tr><td><span lang="sa" data-iast="viharati" data-cyr="вихарати">विहरति</span></td><td><i>viharati</i></td><td>вихарати</td><td>гуляет, странствует (<span lang="sa" data-iast="vi" data-cyr="ви">वि</span> — «раз-, в стороны»)</td></tr>
<tr><td><span lang="sa" data-iast="saṃharati" data-cyr="сам̣харати">संहरति</span></td><td><i>saṃharati</i></td><td>сам̣харати</td><td>собирает, сворачивает (<span lang="sa" data-iast="sam" data-cyr="сам">सम्</span> — «с-, вместе»)</td></tr>
</table>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="bhavati" data-cyr="бхавати">भवति</span></td><td><i>bhavati</i></td><td>бхавати</td><td>бывает</td></tr>
<tr><td><span lang="sa" data-iast="sambhavati" data-cyr="самбхавати">सम्भवति</span></td><td><i>sambhavati</i></td><td>самбхавати</td><td>возникает, рождается</td></tr>
<tr><td><span lang="sa" data-iast="anubhavati" data-cyr="анубхавати">अनुभवति</span></td><td><i>anubhavati</i></td><td>анубхавати</td><td>переживает, испытывает (<span lang="sa" data-iast="anu" data-cyr="ану">अनु</span> — «вслед»)</td></tr>
</table>
<p>Между приставкой и глаголом работает обычное сандхи: <span lang="sa" data-iast="sam" data-cyr="сам">सम्</span> (<i>sam</i>) перед <i>h</i> даёт анусвару — <span lang="sa" data-iast="saṃharati" data-cyr="сам̣харати">संहरति</span> (<i>saṃharati</i>), а перед <i>bh</i> — <i>m</i>: <span lang="sa" data-iast="sambhavati" data-cyr="самбхавати">सम्भवति</span> (<i>sambhavati</i>) (урок 33). Форму <span lang="sa" data-iast="sambhavāmi" data-cyr="самбхава̄ми">सम्भवामि</span> (<i>sambhavāmi</i>) «я рождаюсь» мы встретим в «Гите», 4.8 (урок 87).</p>
<div class="exercise">
<p>Переведите: <span lang="sa" data-iast="gururāgacchati" data-cyr="гурура̄гаччхати">गुरुरागच्छति</span> (<i>gururāgacchati</i>). <span lang="sa" data-iast="śiṣyo dharmamavagacchati" data-cyr="ш́иш̣йо дхармамавагаччхати">शिष्यो धर्ममवगच्छति</span> (<i>śiṣyo dharmamavagacchati</i>). (<span lang="sa" data-iast="śiṣyaḥ" data-cyr="ш́иш̣йах̣">शिष्यः</span> (<i>śiṣyaḥ</i>) — ученик.)</p>
<details class="answer"><summary>Показать ответ</summary><p>«Учитель приходит». «Ученик понимает дхарму».</p></details>
</div>
</main>
</body>
</html>
