<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Цифра 3</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Цифра 3</h1>
<p>Тройка деванагари тоже напоминает нашу, только у неё есть хвост.</p>
<!-- generated: digit 3 tri -->
<div class="letter digit">
<div class="face">
<span class="big" lang="sa" data-iast="3" data-cyr="3">३</span>
<p class="readings">наша цифра <b>3</b></p>
</div>
<div class="about">
<table>
<tr><th>Название</th><td><span lang="sa" data-iast="tri" data-cyr="три">त्रि</span></td></tr>
<tr><th>IAST</th><td><b>tri</b></td></tr>
<tr><th>Кириллица</th><td><b>три</b></td></tr>
</table>
</div>
</div>
<!-- end of generated -->
<h2>Как её писать</h2>
<p>Две дуги одна над другой, открытые влево, как у нашей тройки. От нижней дуги черта уходит наискось вниз вправо. Начинайте сверху, ведите руку по обеим дугам и заканчивайте хвостом.</p>
<p class="note">В разных шрифтах и в разных почерках цифры выглядят немного по-разному; здесь они показаны так, как их рисует шрифт программы.</p>
<h2>Числа с этой цифрой</h2>
<p>Три по-санскритски <span lang="sa" data-iast="tri" data-cyr="три">त्रि</span> — снова слово, родственное нашему «три». Тридцать — <span lang="sa" data-iast="triṃśat" data-cyr="трим̣ш́ат">त्रिंशत्</span>, а тридцать три — <span lang="sa" data-iast="trayastriṃśat" data-cyr="трайастрим̣ш́ат">त्रयस्त्रिंशत्</span>.</p>
<!-- generated: numbers 3:tri 13:trayodaśa 30:triṃśat 33:trayastriṃśat -->
<table class="words numbers">
<tr><th>Деванагари</th><th>Нашими цифрами</th><th>Название</th></tr>
<tr><td class="num"><span lang="sa" data-iast="3" data-cyr="3">३</span></td><td class="num">3</td><td><span class="read" lang="sa" data-iast="tri" data-cyr="три">त्रि</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="13" data-cyr="13">१३</span></td><td class="num">13</td><td><span class="read" lang="sa" data-iast="trayodaśa" data-cyr="трайодаш́а">त्रयोदश</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="30" data-cyr="30">३०</span></td><td class="num">30</td><td><span class="read" lang="sa" data-iast="triṃśat" data-cyr="трим̣ш́ат">त्रिंशत्</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="33" data-cyr="33">३३</span></td><td class="num">33</td><td><span class="read" lang="sa" data-iast="trayastriṃśat" data-cyr="трайастрим̣ш́ат">त्रयस्त्रिंशत्</span></td></tr>
</table>
<!-- end of generated -->
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите числа: <span lang="sa" data-iast="3" data-cyr="3">३</span>, <span lang="sa" data-iast="13" data-cyr="13">१३</span>, <span lang="sa" data-iast="30" data-cyr="30">३०</span>, <span lang="sa" data-iast="321" data-cyr="321">३२१</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p>3, 13, 30, 321.</p></details>
</div>
</main>
</body>
</html>
