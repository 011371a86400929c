<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Цифра 6</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Цифра 6</h1>
<p>Шестёрка деванагари — округлая цифра с завитками и хвостом. Её легко перепутать с тройкой: у обеих есть хвост вниз вправо.</p>
<!-- generated: digit 6 ṣaṭ -->
<div class="letter digit">
<div class="face">
<span class="big" lang="sa" data-iast="6" data-cyr="6">६</span>
<p class="readings">наша цифра <b>6</b></p>
</div>
<div class="about">
<table>
<tr><th>Название</th><td><span lang="sa" data-iast="ṣaṭ" data-cyr="ш̣ат̣">षट्</span></td></tr>
<tr><th>IAST</th><td><b>ṣaṭ</b></td></tr>
<tr><th>Кириллица</th><td><b>ш̣ат̣</b></td></tr>
</table>
</div>
</div>
<!-- end of generated -->
<h2>Как её писать</h2>
<p>Сверху — короткая черта с завитком, под ней дуга, открытая вправо, которая внизу замыкается маленькой петлёй; из петли хвост уходит наискось вниз вправо. У тройки две дуги открыты влево, у шестёрки — вправо: по этому их и различают.</p>
<p class="note">В разных шрифтах и в разных почерках цифры выглядят немного по-разному; здесь они показаны так, как их рисует шрифт программы.</p>
<h2>Числа с этой цифрой</h2>
<p>Шесть по-санскритски <span lang="sa" data-iast="ṣaṭ" data-cyr="ш̣ат̣">षट्</span>. В сложных числах слово меняет вид: шестнадцать — <span lang="sa" data-iast="ṣoḍaśa" data-cyr="ш̣од̣аш́а">षोडश</span>, шестьдесят — <span lang="sa" data-iast="ṣaṣṭi" data-cyr="ш̣аш̣т̣и">षष्टि</span>.</p>
<!-- generated: numbers 6:ṣaṭ 16:ṣoḍaśa 60:ṣaṣṭi 64:catuḥṣaṣṭi -->
<table class="words numbers">
<tr><th>Деванагари</th><th>Нашими цифрами</th><th>Название</th></tr>
<tr><td class="num"><span lang="sa" data-iast="6" data-cyr="6">६</span></td><td class="num">6</td><td><span class="read" lang="sa" data-iast="ṣaṭ" data-cyr="ш̣ат̣">षट्</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="16" data-cyr="16">१६</span></td><td class="num">16</td><td><span class="read" lang="sa" data-iast="ṣoḍaśa" data-cyr="ш̣од̣аш́а">षोडश</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="60" data-cyr="60">६०</span></td><td class="num">60</td><td><span class="read" lang="sa" data-iast="ṣaṣṭi" data-cyr="ш̣аш̣т̣и">षष्टि</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="64" data-cyr="64">६४</span></td><td class="num">64</td><td><span class="read" lang="sa" data-iast="catuḥṣaṣṭi" data-cyr="чатух̣ш̣аш̣т̣и">चतुःषष्टि</span></td></tr>
</table>
<!-- end of generated -->
<h2>Упражнение</h2>
<div class="exercise">
<p>Какое из чисел — шестнадцать, а какое — тринадцать: <span lang="sa" data-iast="13" data-cyr="13">१३</span> или <span lang="sa" data-iast="16" data-cyr="16">१६</span>?</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="16" data-cyr="16">१६</span> — шестнадцать, <span lang="sa" data-iast="13" data-cyr="13">१३</span> — тринадцать: у шестёрки дуга открыта вправо.</p></details>
</div>
</main>
</body>
</html>
