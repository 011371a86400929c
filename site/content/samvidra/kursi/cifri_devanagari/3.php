<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Цифра 2</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Цифра 2</h1>
<p>Двойка деванагари похожа на нашу — её легко узнать. Отличие одно, но важное: нижняя черта.</p>
<!-- generated: digit 2 dvi -->
<div class="letter digit">
<div class="face">
<span class="big" lang="sa" data-iast="2" data-cyr="2">२</span>
<p class="readings">наша цифра <b>2</b></p>
</div>
<div class="about">
<table>
<tr><th>Название</th><td><span lang="sa" data-iast="dvi" data-cyr="дви">द्वि</span></td></tr>
<tr><th>IAST</th><td><b>dvi</b></td></tr>
<tr><th>Кириллица</th><td><b>дви</b></td></tr>
</table>
</div>
</div>
<!-- end of generated -->
<h2>Как её писать</h2>
<p>Сверху — дуга, как у нашей двойки, с небольшим завитком в начале. Но дальше черта не ложится ровно, а уходит наискось вниз вправо. Пишите её одним движением: дуга, затем прямая наискось.</p>
<p class="note">В разных шрифтах и в разных почерках цифры выглядят немного по-разному; здесь они показаны так, как их рисует шрифт программы.</p>
<h2>Числа с этой цифрой</h2>
<p>Два по-санскритски <span lang="sa" data-iast="dvi" data-cyr="дви">द्वि</span>. Наше слово «два» — дальний родственник этого слова: русский и санскрит принадлежат к одной, индоевропейской семье языков. В числе двенадцать, <span lang="sa" data-iast="dvādaśa" data-cyr="два̄даш́а">द्वादश</span>, «два» стоит перед «десятью», как и в русском «две-на-дцать».</p>
<!-- generated: numbers 2:dvi 12:dvādaśa 20:viṃśati 22:dvāviṃśati -->
<table class="words numbers">
<tr><th>Деванагари</th><th>Нашими цифрами</th><th>Название</th></tr>
<tr><td class="num"><span lang="sa" data-iast="2" data-cyr="2">२</span></td><td class="num">2</td><td><span class="read" lang="sa" data-iast="dvi" data-cyr="дви">द्वि</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="12" data-cyr="12">१२</span></td><td class="num">12</td><td><span class="read" lang="sa" data-iast="dvādaśa" data-cyr="два̄даш́а">द्वादश</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="20" data-cyr="20">२०</span></td><td class="num">20</td><td><span class="read" lang="sa" data-iast="viṃśati" data-cyr="вим̣ш́ати">विंशति</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="22" data-cyr="22">२२</span></td><td class="num">22</td><td><span class="read" lang="sa" data-iast="dvāviṃśati" data-cyr="два̄вим̣ш́ати">द्वाविंशति</span></td></tr>
</table>
<!-- end of generated -->
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите числа: <span lang="sa" data-iast="2" data-cyr="2">२</span>, <span lang="sa" data-iast="12" data-cyr="12">१२</span>, <span lang="sa" data-iast="20" data-cyr="20">२०</span>, <span lang="sa" data-iast="212" data-cyr="212">२१२</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p>2, 12, 20, 212.</p></details>
</div>
</main>
</body>
</html>
