<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Придыхательная ठ - тха</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Придыхательная <span lang="sa" data-iast="ṭha" data-cyr="т̣ха">ठ</span> - тха</h1>
<p>Буква <span lang="sa" data-iast="ṭha" data-cyr="т̣ха">ठ</span> — кружок, подвешенный к верхней черте. Это придыхательная пара к <span lang="sa" data-iast="ṭa" data-cyr="т̣а">ट</span>.</p>
<!-- generated: letter ṭha -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="ṭha" data-cyr="т̣ха">ठ</span>
<p class="readings">IAST <b>ṭha</b> · кириллица <b>т̣ха</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/T2HA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_cerebral.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>смычный · <i>sparśa</i></td></tr>
<tr><th>Придыхание</th><td>придыхательный · <i>mahāprāṇa</i></td></tr>
<tr><th>Голос</th><td>глухой · <i>aghoṣa</i></td></tr>
<tr><th>Место</th><td>верхненёбный (церебральный) · <i>mūrdhanya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>ṛ-ṝ-ṭa-varga-ra-ṣānāṁ mūrdhā</i> — «ṛ ṝ ṭa-varga (ṭ, ṭh, ḍ, ḍh, ṇ) ra ṣā — [возникают] на вершине нёба».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Кончик языка загнут назад, как для <span lang="sa" data-iast="ṭa" data-cyr="т̣а">ट</span>, и после него сильный глухой выдох.</p>
<h2>Слоги</h2>
<p>Буква с каждой гласной, которую мы уже знаем:</p>
<!-- generated: syllables ṭha -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>i</th><th>ī</th><th>u</th><th>ū</th></tr>
<tr><th><span lang="sa" data-iast="ṭha" data-cyr="т̣ха">ठ</span></th><td><span class="read" lang="sa" data-iast="ṭha" data-cyr="т̣ха">ठ</span></td><td><span class="read" lang="sa" data-iast="ṭhā" data-cyr="т̣ха̄">ठा</span></td><td><span class="read" lang="sa" data-iast="ṭhi" data-cyr="т̣хи">ठि</span></td><td><span class="read" lang="sa" data-iast="ṭhī" data-cyr="т̣хӣ">ठी</span></td><td><span class="read" lang="sa" data-iast="ṭhu" data-cyr="т̣ху">ठु</span></td><td><span class="read" lang="sa" data-iast="ṭhū" data-cyr="т̣хӯ">ठू</span></td></tr>
</table>
<table class="syllables">
<tr><th></th><th>ṛ</th><th>e</th><th>ai</th><th>o</th><th>au</th></tr>
<tr><th><span lang="sa" data-iast="ṭha" data-cyr="т̣ха">ठ</span></th><td><span class="read" lang="sa" data-iast="ṭhṛ" data-cyr="т̣хр̣">ठृ</span></td><td><span class="read" lang="sa" data-iast="ṭhe" data-cyr="т̣хе">ठे</span></td><td><span class="read" lang="sa" data-iast="ṭhai" data-cyr="т̣хаи">ठै</span></td><td><span class="read" lang="sa" data-iast="ṭho" data-cyr="т̣хо">ठो</span></td><td><span class="read" lang="sa" data-iast="ṭhau" data-cyr="т̣хау">ठौ</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="pāṭha" data-cyr="па̄т̣ха">पाठ</span></td><td>чтение; урок</td></tr>
<tr><td><span class="read" lang="sa" data-iast="maṭha" data-cyr="мат̣ха">मठ</span></td><td>обитель</td></tr>
<tr><td><span class="read" lang="sa" data-iast="kaṇṭha" data-cyr="кан̣т̣ха">कण्ठ</span></td><td>горло</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите <span lang="sa" data-iast="kaṇṭha" data-cyr="кан̣т̣ха">कण्ठ</span>. Как называются звуки, которые рождаются в этом месте?</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="kaṇṭha" data-cyr="кан̣т̣ха">कण्ठ</span> — «горло», а гортанные звуки называются <span class="term" lang="sa" data-iast="kaṇṭhya" data-cyr="кан̣т̣хйа">कण्ठ्य</span>: вы видели это слово в карточках букв.</p></details>
</div>
</main>
</body>
</html>
