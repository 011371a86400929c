<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Местоимения: अहम् и त्वम्</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Местоимения: <span lang="sa" data-iast="aham" data-cyr="ахам">अहम्</span> и <span lang="sa" data-iast="tvam" data-cyr="твам">त्वम्</span></h1>
<p>«Я» и «ты» склоняются по-своему, и их формы совсем не похожи на именительный падеж — как и в русском «я — меня — мне».</p>
<table class="words">
<tr><th>Падеж</th><th>«я»</th><th>«ты»</th></tr>
<tr><td>1</td><td><span lang="sa" data-iast="aham" data-cyr="ахам">अहम्</span> (<i>aham</i>)</td><td><span lang="sa" data-iast="tvam" data-cyr="твам">त्वम्</span> (<i>tvam</i>)</td></tr>
<tr><td>2</td><td><span lang="sa" data-iast="mām" data-cyr="ма̄м">माम्</span> (<i>mām</i>)</td><td><span lang="sa" data-iast="tvām" data-cyr="тва̄м">त्वाम्</span> (<i>tvām</i>)</td></tr>
<tr><td>3</td><td><span lang="sa" data-iast="mayā" data-cyr="майа̄">मया</span> (<i>mayā</i>)</td><td><span lang="sa" data-iast="tvayā" data-cyr="твайа̄">त्वया</span> (<i>tvayā</i>)</td></tr>
<tr><td>4</td><td><span lang="sa" data-iast="mahyam" data-cyr="махйам">मह्यम्</span> (<i>mahyam</i>)</td><td><span lang="sa" data-iast="tubhyam" data-cyr="тубхйам">तुभ्यम्</span> (<i>tubhyam</i>)</td></tr>
<tr><td>5</td><td><span lang="sa" data-iast="mat" data-cyr="мат">मत्</span> (<i>mat</i>)</td><td><span lang="sa" data-iast="tvat" data-cyr="тват">त्वत्</span> (<i>tvat</i>)</td></tr>
<tr><td>6</td><td><span lang="sa" data-iast="mama" data-cyr="мама">मम</span> (<i>mama</i>)</td><td><span lang="sa" data-iast="tava" data-cyr="тава">तव</span> (<i>tava</i>)</td></tr>
<tr><td>7</td><td><span lang="sa" data-iast="mayi" data-cyr="майи">मयि</span> (<i>mayi</i>)</td><td><span lang="sa" data-iast="tvayi" data-cyr="твайи">त्वयि</span> (<i>tvayi</i>)</td></tr>
</table>
<p>Во 2-м, 4-м и 6-м падежах есть и короткие формы, которые не ставят в начало фразы: <span lang="sa" data-iast="mā" data-cyr="ма̄">मा</span> (<i>mā</i>) «меня», <span lang="sa" data-iast="me" data-cyr="ме">मे</span> (<i>me</i>) «мне, мой», <span lang="sa" data-iast="tvā" data-cyr="тва̄">त्वा</span> (<i>tvā</i>) «тебя», <span lang="sa" data-iast="te" data-cyr="те">ते</span> (<i>te</i>) «тебе, твой». Вы их уже видели: <span lang="sa" data-iast="asato mā sadgamaya" data-cyr="асато ма̄ садгамайа">असतो मा सद्गमय</span> (<i>asato mā sadgamaya</i>) — «веди меня» (урок 43).</p>
<p>Множественное число: <span lang="sa" data-iast="vayam" data-cyr="вайам">वयम्</span> (<i>vayam</i>) «мы», <span lang="sa" data-iast="yūyam" data-cyr="йӯйам">यूयम्</span> (<i>yūyam</i>) «вы».</p>
<div class="exercise">
<p>Переведите: <span lang="sa" data-iast="mama gṛham" data-cyr="мама гр̣хам">मम गृहम्</span> (<i>mama gṛham</i>), <span lang="sa" data-iast="tava putraḥ" data-cyr="тава путрах̣">तव पुत्रः</span> (<i>tava putraḥ</i>), <span lang="sa" data-iast="mayā saha" data-cyr="майа̄ саха">मया सह</span> (<i>mayā saha</i>), <span lang="sa" data-iast="vayaṃ paṭhāmaḥ" data-cyr="вайам̣ пат̣ха̄мах̣">वयं पठामः</span> (<i>vayaṃ paṭhāmaḥ</i>).</p>
<details class="answer"><summary>Показать ответ</summary><p>«Мой дом», «твой сын», «вместе со мной», «мы читаем».</p></details>
</div>
</main>
</body>
</html>
