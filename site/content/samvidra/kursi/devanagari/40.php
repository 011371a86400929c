<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Буква ष - ша</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Буква <span lang="sa" data-iast="ṣa" data-cyr="ш̣а">ष</span> - ша</h1>
<p>Буква <span lang="sa" data-iast="ṣa" data-cyr="ш̣а">ष</span> — это <span lang="sa" data-iast="pa" data-cyr="па">प</span>, перечёркнутая косой чертой. Третья и последняя шипящая санскрита.</p>
<!-- generated: letter ṣa -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="ṣa" data-cyr="ш̣а">ष</span>
<p class="readings">IAST <b>ṣa</b> · кириллица <b>ш̣а</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/S2A.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_cerebral.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>шипящий · <i>uṣman</i></td></tr>
<tr><th>Придыхание</th><td>придыхательный · <i>mahāprāṇa</i></td></tr>
<tr><th>Голос</th><td>глухой · <i>aghoṣa</i></td></tr>
<tr><th>Место</th><td>верхненёбный (церебральный) · <i>mūrdhanya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>ṛ-ṝ-ṭa-varga-ra-ṣānāṁ mūrdhā</i> — «ṛ ṝ ṭa-varga (ṭ, ṭh, ḍ, ḍh, ṇ) ra ṣā — [возникают] на вершине нёба».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Твёрдое «ш»: кончик языка загнут назад, к верху нёба, как для <span lang="sa" data-iast="ra" data-cyr="ра">र</span>. Русское «ш» близко к нему. Сравните три звука: <span lang="sa" data-iast="sa" data-cyr="са">स</span> — «с», <span lang="sa" data-iast="śa" data-cyr="ш́а">श</span> — мягкое «ш», <span lang="sa" data-iast="ṣa" data-cyr="ш̣а">ष</span> — твёрдое «ш».</p>
<h2>Слоги</h2>
<p>Буква с каждой гласной, которую мы уже знаем:</p>
<!-- generated: syllables ṣa -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>i</th><th>ī</th><th>u</th><th>ū</th></tr>
<tr><th><span lang="sa" data-iast="ṣa" data-cyr="ш̣а">ष</span></th><td><span class="read" lang="sa" data-iast="ṣa" data-cyr="ш̣а">ष</span></td><td><span class="read" lang="sa" data-iast="ṣā" data-cyr="ш̣а̄">षा</span></td><td><span class="read" lang="sa" data-iast="ṣi" data-cyr="ш̣и">षि</span></td><td><span class="read" lang="sa" data-iast="ṣī" data-cyr="ш̣ӣ">षी</span></td><td><span class="read" lang="sa" data-iast="ṣu" data-cyr="ш̣у">षु</span></td><td><span class="read" lang="sa" data-iast="ṣū" data-cyr="ш̣ӯ">षू</span></td></tr>
</table>
<table class="syllables">
<tr><th></th><th>ṛ</th><th>e</th><th>ai</th><th>o</th><th>au</th></tr>
<tr><th><span lang="sa" data-iast="ṣa" data-cyr="ш̣а">ष</span></th><td><span class="read" lang="sa" data-iast="ṣṛ" data-cyr="ш̣р̣">षृ</span></td><td><span class="read" lang="sa" data-iast="ṣe" data-cyr="ш̣е">षे</span></td><td><span class="read" lang="sa" data-iast="ṣai" data-cyr="ш̣аи">षै</span></td><td><span class="read" lang="sa" data-iast="ṣo" data-cyr="ш̣о">षो</span></td><td><span class="read" lang="sa" data-iast="ṣau" data-cyr="ш̣ау">षौ</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="ṛṣi" data-cyr="р̣ш̣и">ऋषि</span></td><td>мудрец, риши</td></tr>
<tr><td><span class="read" lang="sa" data-iast="puruṣa" data-cyr="пуруш̣а">पुरुष</span></td><td>человек; дух</td></tr>
<tr><td><span class="read" lang="sa" data-iast="viṣa" data-cyr="виш̣а">विष</span></td><td>яд</td></tr>
<tr><td><span class="read" lang="sa" data-iast="śeṣa" data-cyr="ш́еш̣а">शेष</span></td><td>остаток; Шеша, змей Вишну</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="ṛṣi" data-cyr="р̣ш̣и">ऋषि</span>, <span lang="sa" data-iast="puruṣa" data-cyr="пуруш̣а">पुरुष</span>, <span lang="sa" data-iast="viṣa" data-cyr="виш̣а">विष</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="ṛṣi" data-cyr="р̣ш̣и">ऋषि</span> <span class="read" lang="sa" data-iast="puruṣa" data-cyr="пуруш̣а">पुरुष</span> <span class="read" lang="sa" data-iast="viṣa" data-cyr="виш̣а">विष</span></p></details>
</div>
</main>
</body>
</html>
