<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Цифра 8</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Цифра 8</h1>
<p>Восьмёрка деванагари ничуть не похожа на нашу восьмёрку — это, пожалуй, главная ловушка этого курса.</p>
<!-- generated: digit 8 aṣṭa -->
<div class="letter digit">
<div class="face">
<span class="big" lang="sa" data-iast="8" data-cyr="8">८</span>
<p class="readings">наша цифра <b>8</b></p>
</div>
<div class="about">
<table>
<tr><th>Название</th><td><span lang="sa" data-iast="aṣṭa" data-cyr="аш̣т̣а">अष्ट</span></td></tr>
<tr><th>IAST</th><td><b>aṣṭa</b></td></tr>
<tr><th>Кириллица</th><td><b>аш̣т̣а</b></td></tr>
</table>
</div>
</div>
<!-- end of generated -->
<h2>Как её писать</h2>
<p>Одна плавная дуга: из правого верхнего угла черта спускается влево, закругляется внизу и уходит вправо, как вытянутая латинская «C». Пишите её одним движением сверху.</p>
<p class="note">В разных шрифтах и в разных почерках цифры выглядят немного по-разному; здесь они показаны так, как их рисует шрифт программы.</p>
<h2>Числа с этой цифрой</h2>
<p>Восемь по-санскритски <span lang="sa" data-iast="aṣṭa" data-cyr="аш̣т̣а">अष्ट</span>. Восемнадцать — <span lang="sa" data-iast="aṣṭādaśa" data-cyr="аш̣т̣а̄даш́а">अष्टादश</span>. Число сто восемь, <span lang="sa" data-iast="aṣṭottaraśata" data-cyr="аш̣т̣оттараш́ата">अष्टोत्तरशत</span>, значит буквально «сто и восемь сверх того».</p>
<!-- generated: numbers 8:aṣṭa 18:aṣṭādaśa 80:aśīti 108:aṣṭottaraśata -->
<table class="words numbers">
<tr><th>Деванагари</th><th>Нашими цифрами</th><th>Название</th></tr>
<tr><td class="num"><span lang="sa" data-iast="8" data-cyr="8">८</span></td><td class="num">8</td><td><span class="read" lang="sa" data-iast="aṣṭa" data-cyr="аш̣т̣а">अष्ट</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="18" data-cyr="18">१८</span></td><td class="num">18</td><td><span class="read" lang="sa" data-iast="aṣṭādaśa" data-cyr="аш̣т̣а̄даш́а">अष्टादश</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="80" data-cyr="80">८०</span></td><td class="num">80</td><td><span class="read" lang="sa" data-iast="aśīti" data-cyr="аш́ӣти">अशीति</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="108" data-cyr="108">१०८</span></td><td class="num">108</td><td><span class="read" lang="sa" data-iast="aṣṭottaraśata" data-cyr="аш̣т̣оттараш́ата">अष्टोत्तरशत</span></td></tr>
</table>
<!-- end of generated -->
<h2>Упражнение</h2>
<div class="exercise">
<p>Что здесь написано: <span lang="sa" data-iast="8" data-cyr="8">८</span> — наша восьмёрка или что-то другое? А <span lang="sa" data-iast="108" data-cyr="108">१०८</span>?</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="8" data-cyr="8">८</span> — это восемь, хоть и не похоже на нашу восьмёрку; <span lang="sa" data-iast="108" data-cyr="108">१०८</span> — сто восемь.</p></details>
</div>
</main>
</body>
</html>
