<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Цифра 7</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Цифра 7</h1>
<p>Семёрка деванагари похожа на чашу. Это одна из самых узнаваемых цифр.</p>
<!-- generated: digit 7 sapta -->
<div class="letter digit">
<div class="face">
<span class="big" lang="sa" data-iast="7" data-cyr="7">७</span>
<p class="readings">наша цифра <b>7</b></p>
</div>
<div class="about">
<table>
<tr><th>Название</th><td><span lang="sa" data-iast="sapta" data-cyr="сапта">सप्त</span></td></tr>
<tr><th>IAST</th><td><b>sapta</b></td></tr>
<tr><th>Кириллица</th><td><b>сапта</b></td></tr>
</table>
</div>
</div>
<!-- end of generated -->
<h2>Как её писать</h2>
<p>Слева — черта, которая спускается и переходит в округлое дно, похожее на букву «U»; правый край чаши закручивается внутрь маленькой петлёй. Начинайте с левого верхнего конца.</p>
<p class="note">В разных шрифтах и в разных почерках цифры выглядят немного по-разному; здесь они показаны так, как их рисует шрифт программы.</p>
<h2>Числа с этой цифрой</h2>
<p>Семь по-санскритски <span lang="sa" data-iast="sapta" data-cyr="сапта">सप्त</span>. Семнадцать — <span lang="sa" data-iast="saptadaśa" data-cyr="саптадаш́а">सप्तदश</span>, семьдесят — <span lang="sa" data-iast="saptati" data-cyr="саптати">सप्तति</span>.</p>
<!-- generated: numbers 7:sapta 17:saptadaśa 27:saptaviṃśati 70:saptati -->
<table class="words numbers">
<tr><th>Деванагари</th><th>Нашими цифрами</th><th>Название</th></tr>
<tr><td class="num"><span lang="sa" data-iast="7" data-cyr="7">७</span></td><td class="num">7</td><td><span class="read" lang="sa" data-iast="sapta" data-cyr="сапта">सप्त</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="17" data-cyr="17">१७</span></td><td class="num">17</td><td><span class="read" lang="sa" data-iast="saptadaśa" data-cyr="саптадаш́а">सप्तदश</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="27" data-cyr="27">२७</span></td><td class="num">27</td><td><span class="read" lang="sa" data-iast="saptaviṃśati" data-cyr="саптавим̣ш́ати">सप्तविंशति</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="70" data-cyr="70">७०</span></td><td class="num">70</td><td><span class="read" lang="sa" data-iast="saptati" data-cyr="саптати">सप्तति</span></td></tr>
</table>
<!-- end of generated -->
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите числа: <span lang="sa" data-iast="7" data-cyr="7">७</span>, <span lang="sa" data-iast="17" data-cyr="17">१७</span>, <span lang="sa" data-iast="70" data-cyr="70">७०</span>, <span lang="sa" data-iast="707" data-cyr="707">७०७</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p>7, 17, 70, 707.</p></details>
</div>
</main>
</body>
</html>
