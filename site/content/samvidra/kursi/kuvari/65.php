<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Вопросы: कः, किम्, कुत्र, कदा</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Вопросы: <span lang="sa" data-iast="kaḥ" data-cyr="ках̣">कः</span>, <span lang="sa" data-iast="kim" data-cyr="ким">किम्</span>, <span lang="sa" data-iast="kutra" data-cyr="кутра">कुत्र</span>, <span lang="sa" data-iast="kadā" data-cyr="када̄">कदा</span></h1>
<p>Санскритские вопросительные слова почти все начинаются на <i>k</i> — так же, как русские на «к»: кто, как, куда, когда.</p>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="kaḥ" data-cyr="ках̣">कः</span></td><td><i>kaḥ</i></td><td>ках̣</td><td>кто? (муж.)</td></tr>
<tr><td><span lang="sa" data-iast="kā" data-cyr="ка̄">का</span></td><td><i>kā</i></td><td>ка̄</td><td>кто? (жен.)</td></tr>
<tr><td><span lang="sa" data-iast="kim" data-cyr="ким">किम्</span></td><td><i>kim</i></td><td>ким</td><td>что?</td></tr>
<tr><td><span lang="sa" data-iast="kutra" data-cyr="кутра">कुत्र</span></td><td><i>kutra</i></td><td>кутра</td><td>где? куда?</td></tr>
<tr><td><span lang="sa" data-iast="kutaḥ" data-cyr="кутах̣">कुतः</span></td><td><i>kutaḥ</i></td><td>кутах̣</td><td>откуда?</td></tr>
<tr><td><span lang="sa" data-iast="kadā" data-cyr="када̄">कदा</span></td><td><i>kadā</i></td><td>када̄</td><td>когда?</td></tr>
<tr><td><span lang="sa" data-iast="katham" data-cyr="катхам">कथम्</span></td><td><i>katham</i></td><td>катхам</td><td>как?</td></tr>
</table>
<p><span lang="sa" data-iast="kaḥ" data-cyr="ках̣">कः</span> (<i>kaḥ</i>) склоняется как <span lang="sa" data-iast="saḥ" data-cyr="сах̣">सः</span> (<i>saḥ</i>) (урок 64): <span lang="sa" data-iast="kam" data-cyr="кам">कम्</span> (<i>kam</i>) «кого?», <span lang="sa" data-iast="kena" data-cyr="кена">केन</span> (<i>kena</i>) «кем?», <span lang="sa" data-iast="kasya" data-cyr="касйа">कस्य</span> (<i>kasya</i>) «чей?». А <span lang="sa" data-iast="kim" data-cyr="ким">किम्</span> (<i>kim</i>) в начале фразы делает её вопросом «да или нет»: <span lang="sa" data-iast="kiṃ gacchasi" data-cyr="ким̣ гаччхаси">किं गच्छसि</span> (<i>kiṃ gacchasi</i>) — «ты идёшь?».</p>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Перевод</th></tr>
<tr><td><span lang="sa" data-iast="kutra gacchasi" data-cyr="кутра гаччхаси">कुत्र गच्छसि</span></td><td><i>kutra gacchasi</i></td><td>кутра гаччхаси</td><td>куда идёшь?</td></tr>
<tr><td><span lang="sa" data-iast="kadāgacchati" data-cyr="када̄гаччхати">कदागच्छति</span></td><td><i>kadāgacchati</i></td><td>када̄гаччхати</td><td>когда он приходит? (<span lang="sa" data-iast="kadā" data-cyr="када̄">कदा</span> + <span lang="sa" data-iast="āgacchati" data-cyr="а̄гаччхати">आगच्छति</span>)</td></tr>
<tr><td><span lang="sa" data-iast="kasya gṛham" data-cyr="касйа гр̣хам">कस्य गृहम्</span></td><td><i>kasya gṛham</i></td><td>касйа гр̣хам</td><td>чей дом?</td></tr>
</table>
<div class="exercise">
<p>Переведите: <span lang="sa" data-iast="kuta āgacchasi" data-cyr="кута а̄гаччхаси">कुत आगच्छसि</span> (<i>kuta āgacchasi</i>) — <span lang="sa" data-iast="grāmādāgacchāmi" data-cyr="гра̄ма̄да̄гаччха̄ми">ग्रामादागच्छामि</span> (<i>grāmādāgacchāmi</i>). <span lang="sa" data-iast="ko&#x27;yam" data-cyr="ко&#x27;йам">कोऽयम्</span> (<i>ko'yam</i>) — <span lang="sa" data-iast="ayaṃ mama putraḥ" data-cyr="айам̣ мама путрах̣">अयं मम पुत्रः</span> (<i>ayaṃ mama putraḥ</i>). (<span lang="sa" data-iast="ayam" data-cyr="айам">अयम्</span> (<i>ayam</i>) — «этот».)</p>
<details class="answer"><summary>Показать ответ</summary><p>«Откуда ты идёшь?» — «Иду из деревни». В <span lang="sa" data-iast="kuta āgacchasi" data-cyr="кута а̄гаччхаси">कुत आगच्छसि</span> (<i>kuta āgacchasi</i>) висарга <span lang="sa" data-iast="kutaḥ" data-cyr="кутах̣">कुतः</span> (<i>kutaḥ</i>) перед гласной исчезла (урок 28). «Кто это?» — «Это мой сын». <span lang="sa" data-iast="ko&#x27;yam" data-cyr="ко&#x27;йам">कोऽयम्</span> (<i>ko'yam</i>) — это <span lang="sa" data-iast="kaḥ" data-cyr="ках̣">कः</span> (<i>kaḥ</i>) + <span lang="sa" data-iast="ayam" data-cyr="айам">अयम्</span> (<i>ayam</i>) по правилу урока 27.</p></details>
</div>
</main>
</body>
</html>
