<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Цифра 1</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Цифра 1</h1>
<p>Единица в деванагари совсем не похожа на нашу палочку. Присмотритесь к ней внимательно: позже её легко будет спутать с девяткой.</p>
<!-- generated: digit 1 eka -->
<div class="letter digit">
<div class="face">
<span class="big" lang="sa" data-iast="1" data-cyr="1">१</span>
<p class="readings">наша цифра <b>1</b></p>
</div>
<div class="about">
<table>
<tr><th>Название</th><td><span lang="sa" data-iast="eka" data-cyr="эка">एक</span></td></tr>
<tr><th>IAST</th><td><b>eka</b></td></tr>
<tr><th>Кириллица</th><td><b>эка</b></td></tr>
</table>
</div>
</div>
<!-- end of generated -->
<h2>Как её писать</h2>
<p>Вверху — маленький завиток, как у вопросительного знака. От него черта идёт вниз, сначала немного влево, затем снова вправо, и заканчивается коротким хвостиком. Начинайте с завитка и ведите руку вниз, не отрывая её.</p>
<p class="note">В разных шрифтах и в разных почерках цифры выглядят немного по-разному; здесь они показаны так, как их рисует шрифт программы.</p>
<h2>Числа с этой цифрой</h2>
<p>Единица по-санскритски <span lang="sa" data-iast="eka" data-cyr="эка">एक</span>. Число одиннадцать — <span lang="sa" data-iast="ekādaśa" data-cyr="эка̄даш́а">एकादश</span>, «один и десять»: сначала единицы, потом десятки, как в русском «один-на-дцать».</p>
<!-- generated: numbers 1:eka 11:ekādaśa 21:ekaviṃśati 100:śata -->
<table class="words numbers">
<tr><th>Деванагари</th><th>Нашими цифрами</th><th>Название</th></tr>
<tr><td class="num"><span lang="sa" data-iast="1" data-cyr="1">१</span></td><td class="num">1</td><td><span class="read" lang="sa" data-iast="eka" data-cyr="эка">एक</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="11" data-cyr="11">११</span></td><td class="num">11</td><td><span class="read" lang="sa" data-iast="ekādaśa" data-cyr="эка̄даш́а">एकादश</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="21" data-cyr="21">२१</span></td><td class="num">21</td><td><span class="read" lang="sa" data-iast="ekaviṃśati" data-cyr="экавим̣ш́ати">एकविंशति</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="100" data-cyr="100">१००</span></td><td class="num">100</td><td><span class="read" lang="sa" data-iast="śata" data-cyr="ш́ата">शत</span></td></tr>
</table>
<!-- end of generated -->
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите числа: <span lang="sa" data-iast="10" data-cyr="10">१०</span>, <span lang="sa" data-iast="11" data-cyr="11">११</span>, <span lang="sa" data-iast="100" data-cyr="100">१००</span>, <span lang="sa" data-iast="101" data-cyr="101">१०१</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p>10, 11, 100, 101.</p></details>
</div>
</main>
</body>
</html>
