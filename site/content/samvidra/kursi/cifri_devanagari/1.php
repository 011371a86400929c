<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Цифра 0</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Цифра 0</h1>
<p>Начнём с нуля — в прямом смысле. Ноль в деванагари — маленький кружок, почти такой же, как наш. И это не случайность: цифры, которыми пишем мы, происходят от индийских, а счёт в деванагари устроен так же, как наш, — десятичный, с нулём и разрядами.</p>
<!-- generated: digit 0 śūnya -->
<div class="letter digit">
<div class="face">
<span class="big" lang="sa" data-iast="0" data-cyr="0">०</span>
<p class="readings">наша цифра <b>0</b></p>
</div>
<div class="about">
<table>
<tr><th>Название</th><td><span lang="sa" data-iast="śūnya" data-cyr="ш́ӯнйа">शून्य</span></td></tr>
<tr><th>IAST</th><td><b>śūnya</b></td></tr>
<tr><th>Кириллица</th><td><b>ш́ӯнйа</b></td></tr>
</table>
</div>
</div>
<!-- end of generated -->
<h2>Как её писать</h2>
<p>Кружок, чуть вытянутый вверх. Пишите его одним движением, как нашу букву «о», и не делайте его больше соседних цифр.</p>
<p class="note">В разных шрифтах и в разных почерках цифры выглядят немного по-разному; здесь они показаны так, как их рисует шрифт программы.</p>
<h2>Числа с этой цифрой</h2>
<p>Санскритское слово <span lang="sa" data-iast="śūnya" data-cyr="ш́ӯнйа">शून्य</span> значит «пустой, пустота». Ноль и есть пустой разряд: в числе <span lang="sa" data-iast="10" data-cyr="10">१०</span> он говорит, что единиц нет.</p>
<!-- generated: numbers 10:daśa 20:viṃśati 100:śata 1000:sahasra -->
<table class="words numbers">
<tr><th>Деванагари</th><th>Нашими цифрами</th><th>Название</th></tr>
<tr><td class="num"><span lang="sa" data-iast="10" data-cyr="10">१०</span></td><td class="num">10</td><td><span class="read" lang="sa" data-iast="daśa" data-cyr="даш́а">दश</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="20" data-cyr="20">२०</span></td><td class="num">20</td><td><span class="read" lang="sa" data-iast="viṃśati" data-cyr="вим̣ш́ати">विंशति</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="100" data-cyr="100">१००</span></td><td class="num">100</td><td><span class="read" lang="sa" data-iast="śata" data-cyr="ш́ата">शत</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="1000" data-cyr="1000">१०००</span></td><td class="num">1000</td><td><span class="read" lang="sa" data-iast="sahasra" data-cyr="сахасра">सहस्र</span></td></tr>
</table>
<!-- end of generated -->
<h2>Упражнение</h2>
<div class="exercise">
<p>Сколько нулей нужно, чтобы записать цифрами деванагари сто и тысячу?</p>
<details class="answer"><summary>Показать ответ</summary><p>Два и три, как и нашими цифрами: <span lang="sa" data-iast="100" data-cyr="100">१००</span> и <span lang="sa" data-iast="1000" data-cyr="1000">१०००</span>.</p></details>
</div>
</main>
</body>
</html>
