<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Придыхательная ढ - дха</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Придыхательная <span lang="sa" data-iast="ḍha" data-cyr="д̣ха">ढ</span> - дха</h1>
<p>Буква <span lang="sa" data-iast="ḍha" data-cyr="д̣ха">ढ</span> похожа на <span lang="sa" data-iast="ḍa" data-cyr="д̣а">ड</span>, но внизу у неё петля. Это придыхательная пара к <span lang="sa" data-iast="ḍa" data-cyr="д̣а">ड</span>.</p>
<!-- generated: letter ḍha -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="ḍha" data-cyr="д̣ха">ढ</span>
<p class="readings">IAST <b>ḍha</b> · кириллица <b>д̣ха</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/D2HA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_cerebral.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>смычный · <i>sparśa</i></td></tr>
<tr><th>Придыхание</th><td>придыхательный · <i>mahāprāṇa</i></td></tr>
<tr><th>Голос</th><td>звонкий · <i>ghoṣa</i></td></tr>
<tr><th>Место</th><td>верхненёбный (церебральный) · <i>mūrdhanya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>ṛ-ṝ-ṭa-varga-ra-ṣānāṁ mūrdhā</i> — «ṛ ṝ ṭa-varga (ṭ, ṭh, ḍ, ḍh, ṇ) ra ṣā — [возникают] на вершине нёба».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Кончик языка загнут назад, как для <span lang="sa" data-iast="ḍa" data-cyr="д̣а">ड</span>, и за ним звонкий выдох.</p>
<h2>Слоги</h2>
<p>Буква с каждой гласной, которую мы уже знаем:</p>
<!-- generated: syllables ḍha -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>i</th><th>ī</th><th>u</th><th>ū</th></tr>
<tr><th><span lang="sa" data-iast="ḍha" data-cyr="д̣ха">ढ</span></th><td><span class="read" lang="sa" data-iast="ḍha" data-cyr="д̣ха">ढ</span></td><td><span class="read" lang="sa" data-iast="ḍhā" data-cyr="д̣ха̄">ढा</span></td><td><span class="read" lang="sa" data-iast="ḍhi" data-cyr="д̣хи">ढि</span></td><td><span class="read" lang="sa" data-iast="ḍhī" data-cyr="д̣хӣ">ढी</span></td><td><span class="read" lang="sa" data-iast="ḍhu" data-cyr="д̣ху">ढु</span></td><td><span class="read" lang="sa" data-iast="ḍhū" data-cyr="д̣хӯ">ढू</span></td></tr>
</table>
<table class="syllables">
<tr><th></th><th>ṛ</th><th>e</th><th>ai</th><th>o</th><th>au</th></tr>
<tr><th><span lang="sa" data-iast="ḍha" data-cyr="д̣ха">ढ</span></th><td><span class="read" lang="sa" data-iast="ḍhṛ" data-cyr="д̣хр̣">ढृ</span></td><td><span class="read" lang="sa" data-iast="ḍhe" data-cyr="д̣хе">ढे</span></td><td><span class="read" lang="sa" data-iast="ḍhai" data-cyr="д̣хаи">ढै</span></td><td><span class="read" lang="sa" data-iast="ḍho" data-cyr="д̣хо">ढो</span></td><td><span class="read" lang="sa" data-iast="ḍhau" data-cyr="д̣хау">ढौ</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="dṛḍha" data-cyr="др̣д̣ха">दृढ</span></td><td>крепкий, твёрдый</td></tr>
<tr><td><span class="read" lang="sa" data-iast="mūḍha" data-cyr="мӯд̣ха">मूढ</span></td><td>заблуждающийся, глупый</td></tr>
<tr><td><span class="read" lang="sa" data-iast="āṣāḍha" data-cyr="а̄ш̣а̄д̣ха">आषाढ</span></td><td>Ашадха, название месяца</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="dṛḍha" data-cyr="др̣д̣ха">दृढ</span>, <span lang="sa" data-iast="mūḍha" data-cyr="мӯд̣ха">मूढ</span>, <span lang="sa" data-iast="āṣāḍha" data-cyr="а̄ш̣а̄д̣ха">आषाढ</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="dṛḍha" data-cyr="др̣д̣ха">दृढ</span> <span class="read" lang="sa" data-iast="mūḍha" data-cyr="мӯд̣ха">मूढ</span> <span class="read" lang="sa" data-iast="āṣāḍha" data-cyr="а̄ш̣а̄д̣ха">आषाढ</span></p></details>
</div>
</main>
</body>
</html>
