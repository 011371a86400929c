<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Цифра 4</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Цифра 4</h1>
<p>Четвёрка деванагари — первая цифра, которая совсем не похожа ни на одну из наших. Зато её трудно с чем-нибудь спутать.</p>
<!-- generated: digit 4 catur -->
<div class="letter digit">
<div class="face">
<span class="big" lang="sa" data-iast="4" data-cyr="4">४</span>
<p class="readings">наша цифра <b>4</b></p>
</div>
<div class="about">
<table>
<tr><th>Название</th><td><span lang="sa" data-iast="catur" data-cyr="чатур">चतुर्</span></td></tr>
<tr><th>IAST</th><td><b>catur</b></td></tr>
<tr><th>Кириллица</th><td><b>чатур</b></td></tr>
</table>
</div>
</div>
<!-- end of generated -->
<h2>Как её писать</h2>
<p>Внизу — петля, а из неё вверх расходятся две черты, словно у завязанной ленточки: получается что-то вроде восьмёрки с открытым верхом. Начните с верхнего левого конца, спуститесь в петлю, обведите её и выведите черту вверх вправо.</p>
<p class="note">В разных шрифтах и в разных почерках цифры выглядят немного по-разному; здесь они показаны так, как их рисует шрифт программы.</p>
<h2>Числа с этой цифрой</h2>
<p>Четыре по-санскритски <span lang="sa" data-iast="catur" data-cyr="чатур">चतुर्</span>. Сравните с «четыре»: родство слышно и здесь. Четырнадцать — <span lang="sa" data-iast="caturdaśa" data-cyr="чатурдаш́а">चतुर्दश</span>.</p>
<!-- generated: numbers 4:catur 14:caturdaśa 24:caturviṃśati 40:catvāriṃśat -->
<table class="words numbers">
<tr><th>Деванагари</th><th>Нашими цифрами</th><th>Название</th></tr>
<tr><td class="num"><span lang="sa" data-iast="4" data-cyr="4">४</span></td><td class="num">4</td><td><span class="read" lang="sa" data-iast="catur" data-cyr="чатур">चतुर्</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="14" data-cyr="14">१४</span></td><td class="num">14</td><td><span class="read" lang="sa" data-iast="caturdaśa" data-cyr="чатурдаш́а">चतुर्दश</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="24" data-cyr="24">२४</span></td><td class="num">24</td><td><span class="read" lang="sa" data-iast="caturviṃśati" data-cyr="чатурвим̣ш́ати">चतुर्विंशति</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="40" data-cyr="40">४०</span></td><td class="num">40</td><td><span class="read" lang="sa" data-iast="catvāriṃśat" data-cyr="чатва̄рим̣ш́ат">चत्वारिंशत्</span></td></tr>
</table>
<!-- end of generated -->
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите числа: <span lang="sa" data-iast="4" data-cyr="4">४</span>, <span lang="sa" data-iast="14" data-cyr="14">१४</span>, <span lang="sa" data-iast="40" data-cyr="40">४०</span>, <span lang="sa" data-iast="204" data-cyr="204">२०४</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p>4, 14, 40, 204.</p></details>
</div>
</main>
</body>
</html>
