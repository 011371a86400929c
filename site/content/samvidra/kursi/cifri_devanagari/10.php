<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Цифра 9</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Цифра 9</h1>
<p>Последняя цифра — девятка. Она похожа на нашу, только хвост у неё загнут в другую сторону.</p>
<!-- generated: digit 9 nava -->
<div class="letter digit">
<div class="face">
<span class="big" lang="sa" data-iast="9" data-cyr="9">९</span>
<p class="readings">наша цифра <b>9</b></p>
</div>
<div class="about">
<table>
<tr><th>Название</th><td><span lang="sa" data-iast="nava" data-cyr="нава">नव</span></td></tr>
<tr><th>IAST</th><td><b>nava</b></td></tr>
<tr><th>Кириллица</th><td><b>нава</b></td></tr>
</table>
</div>
</div>
<!-- end of generated -->
<h2>Как её писать</h2>
<p>Вверху — маленький кружок, от него хвост идёт вниз вправо и в конце слегка загибается. Начните с кружка и, не отрывая руки, проведите хвост.</p>
<p class="note">В разных шрифтах и в разных почерках цифры выглядят немного по-разному; здесь они показаны так, как их рисует шрифт программы.</p>
<h2>Числа с этой цифрой</h2>
<p>Девять по-санскритски <span lang="sa" data-iast="nava" data-cyr="нава">नव</span>. Девяносто — <span lang="sa" data-iast="navati" data-cyr="навати">नवति</span>. А девятнадцать называют «двадцать без одного»: <span lang="sa" data-iast="ūnaviṃśati" data-cyr="ӯнавим̣ш́ати">ऊनविंशति</span>.</p>
<!-- generated: numbers 9:nava 19:ūnaviṃśati 90:navati -->
<table class="words numbers">
<tr><th>Деванагари</th><th>Нашими цифрами</th><th>Название</th></tr>
<tr><td class="num"><span lang="sa" data-iast="9" data-cyr="9">९</span></td><td class="num">9</td><td><span class="read" lang="sa" data-iast="nava" data-cyr="нава">नव</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="19" data-cyr="19">१९</span></td><td class="num">19</td><td><span class="read" lang="sa" data-iast="ūnaviṃśati" data-cyr="ӯнавим̣ш́ати">ऊनविंशति</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="90" data-cyr="90">९०</span></td><td class="num">90</td><td><span class="read" lang="sa" data-iast="navati" data-cyr="навати">नवति</span></td></tr>
</table>
<!-- end of generated -->
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите числа: <span lang="sa" data-iast="9" data-cyr="9">९</span>, <span lang="sa" data-iast="19" data-cyr="19">१९</span>, <span lang="sa" data-iast="90" data-cyr="90">९०</span>, <span lang="sa" data-iast="1999" data-cyr="1999">१९९९</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p>9, 19, 90, 1999.</p></details>
</div>
</main>
</body>
</html>
