<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Цифра 5</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Цифра 5</h1>
<p>На нашу пятёрку пятёрка деванагари не похожа совсем: у неё маленький крючок и длинная наклонная черта.</p>
<!-- generated: digit 5 pañca -->
<div class="letter digit">
<div class="face">
<span class="big" lang="sa" data-iast="5" data-cyr="5">५</span>
<p class="readings">наша цифра <b>5</b></p>
</div>
<div class="about">
<table>
<tr><th>Название</th><td><span lang="sa" data-iast="pañca" data-cyr="пан̃ча">पञ्च</span></td></tr>
<tr><th>IAST</th><td><b>pañca</b></td></tr>
<tr><th>Кириллица</th><td><b>пан̃ча</b></td></tr>
</table>
</div>
</div>
<!-- end of generated -->
<h2>Как её писать</h2>
<p>Вверху слева — маленький крючок, от него длинная прямая черта уходит наискось вниз вправо. Начинайте с крючка и ведите черту вниз одним движением.</p>
<p class="note">В разных шрифтах и в разных почерках цифры выглядят немного по-разному; здесь они показаны так, как их рисует шрифт программы.</p>
<h2>Числа с этой цифрой</h2>
<p>Пять по-санскритски <span lang="sa" data-iast="pañca" data-cyr="пан̃ча">पञ्च</span>. Пятнадцать — <span lang="sa" data-iast="pañcadaśa" data-cyr="пан̃чадаш́а">पञ्चदश</span>, пятьдесят — <span lang="sa" data-iast="pañcāśat" data-cyr="пан̃ча̄ш́ат">पञ्चाशत्</span>.</p>
<!-- generated: numbers 5:pañca 15:pañcadaśa 25:pañcaviṃśati 50:pañcāśat -->
<table class="words numbers">
<tr><th>Деванагари</th><th>Нашими цифрами</th><th>Название</th></tr>
<tr><td class="num"><span lang="sa" data-iast="5" data-cyr="5">५</span></td><td class="num">5</td><td><span class="read" lang="sa" data-iast="pañca" data-cyr="пан̃ча">पञ्च</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="15" data-cyr="15">१५</span></td><td class="num">15</td><td><span class="read" lang="sa" data-iast="pañcadaśa" data-cyr="пан̃чадаш́а">पञ्चदश</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="25" data-cyr="25">२५</span></td><td class="num">25</td><td><span class="read" lang="sa" data-iast="pañcaviṃśati" data-cyr="пан̃чавим̣ш́ати">पञ्चविंशति</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="50" data-cyr="50">५०</span></td><td class="num">50</td><td><span class="read" lang="sa" data-iast="pañcāśat" data-cyr="пан̃ча̄ш́ат">पञ्चाशत्</span></td></tr>
</table>
<!-- end of generated -->
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите числа: <span lang="sa" data-iast="5" data-cyr="5">५</span>, <span lang="sa" data-iast="15" data-cyr="15">१५</span>, <span lang="sa" data-iast="50" data-cyr="50">५०</span>, <span lang="sa" data-iast="455" data-cyr="455">४५५</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p>5, 15, 50, 455.</p></details>
</div>
</main>
</body>
</html>
