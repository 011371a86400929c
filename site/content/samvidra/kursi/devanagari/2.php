<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Буква म - ма</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Буква <span lang="sa" data-iast="ma" data-cyr="ма">म</span> - ма</h1>
<p>Вторая буква — <span lang="sa" data-iast="ma" data-cyr="ма">म</span>, звук «м» с краткой «а». В отличие от <span lang="sa" data-iast="ra" data-cyr="ра">र</span>, у неё есть верхняя черта: справа — вертикальная палочка, а черта лежит сверху, как крыша.</p>
<!-- generated: letter ma -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="ma" data-cyr="ма">म</span>
<p class="readings">IAST <b>ma</b> · кириллица <b>ма</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/MA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_labial.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>смычный · <i>sparśa</i></td></tr>
<tr><th>Придыхание</th><td>непридыхательный · <i>alpaprāṇa</i></td></tr>
<tr><th>Голос</th><td>звонкий · <i>ghoṣa</i></td></tr>
<tr><th>Через нос</th><td>носовой · <i>anunāsika</i></td></tr>
<tr><th>Место</th><td>губной · <i>oṣṭhya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>u-ū-pa-vargāṇām oṣṭhaḥ</i> — «u ū pa-varga (p, ph, b, bh, m) — [возникают] на губах».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Как русское «м»: губы смыкаются, и воздух идёт через нос. Поэтому в карточке сказано «губной» и «носовой».</p>
<h2>Первое слово</h2>
<p>Из двух букв уже можно составить слово: <span lang="sa" data-iast="mama" data-cyr="мама">मम</span> — «мой, моё» (буквально «меня», родительный падеж от «я»). В следующем уроке мы узнаем, как буквы соединяются в слово.</p>
<h2>Упражнение</h2>
<div class="exercise">
<p>Какая из двух букв читается «ма»: <span lang="sa" data-iast="ra" data-cyr="ра">र</span> или <span lang="sa" data-iast="ma" data-cyr="ма">म</span>?</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="ma" data-cyr="ма">म</span></p></details>
</div>
</main>
</body>
</html>
