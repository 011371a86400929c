<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Придыхательная घ - гха</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Придыхательная <span lang="sa" data-iast="gha" data-cyr="гха">घ</span> - гха</h1>
<p>Буква <span lang="sa" data-iast="gha" data-cyr="гха">घ</span> — придыхательная пара к <span lang="sa" data-iast="ga" data-cyr="га">ग</span>. Её верхняя черта, как у других придыхательных, лежит только над правой палочкой.</p>
<!-- generated: letter gha -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="gha" data-cyr="гха">घ</span>
<p class="readings">IAST <b>gha</b> · кириллица <b>гха</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/GHA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_throat_closure.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>смычный · <i>sparśa</i></td></tr>
<tr><th>Придыхание</th><td>придыхательный · <i>mahāprāṇa</i></td></tr>
<tr><th>Голос</th><td>звонкий · <i>ghoṣa</i></td></tr>
<tr><th>Место</th><td>гортанный (гуттуральный) · <i>kaṇṭhya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>a-ā-ka-varga-ha-visargāṇāṁ kaṇṭhaḥ</i> — «a ā ka-varga (k, kh, g, gh, ṅ) ha aḥ — [возникают] в гортани».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>«Г» и звонкий выдох: «гх». Задняя часть языка смыкается с мягким нёбом, как для <span lang="sa" data-iast="ga" data-cyr="га">ग</span>.</p>
<h2>Слоги</h2>
<p>Буква с каждой гласной, которую мы уже знаем:</p>
<!-- generated: syllables gha -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>i</th><th>ī</th><th>u</th><th>ū</th></tr>
<tr><th><span lang="sa" data-iast="gha" data-cyr="гха">घ</span></th><td><span class="read" lang="sa" data-iast="gha" data-cyr="гха">घ</span></td><td><span class="read" lang="sa" data-iast="ghā" data-cyr="гха̄">घा</span></td><td><span class="read" lang="sa" data-iast="ghi" data-cyr="гхи">घि</span></td><td><span class="read" lang="sa" data-iast="ghī" data-cyr="гхӣ">घी</span></td><td><span class="read" lang="sa" data-iast="ghu" data-cyr="гху">घु</span></td><td><span class="read" lang="sa" data-iast="ghū" data-cyr="гхӯ">घू</span></td></tr>
</table>
<table class="syllables">
<tr><th></th><th>ṛ</th><th>e</th><th>ai</th><th>o</th><th>au</th></tr>
<tr><th><span lang="sa" data-iast="gha" data-cyr="гха">घ</span></th><td><span class="read" lang="sa" data-iast="ghṛ" data-cyr="гхр̣">घृ</span></td><td><span class="read" lang="sa" data-iast="ghe" data-cyr="гхе">घे</span></td><td><span class="read" lang="sa" data-iast="ghai" data-cyr="гхаи">घै</span></td><td><span class="read" lang="sa" data-iast="gho" data-cyr="гхо">घो</span></td><td><span class="read" lang="sa" data-iast="ghau" data-cyr="гхау">घौ</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="ghaṭa" data-cyr="гхат̣а">घट</span></td><td>кувшин</td></tr>
<tr><td><span class="read" lang="sa" data-iast="megha" data-cyr="мегха">मेघ</span></td><td>облако, туча</td></tr>
<tr><td><span class="read" lang="sa" data-iast="dīrgha" data-cyr="дӣргха">दीर्घ</span></td><td>долгий</td></tr>
<tr><td><span class="read" lang="sa" data-iast="laghu" data-cyr="лагху">लघु</span></td><td>лёгкий; в стихе — краткий слог</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Какое из слов значит «долгий», и почему оно подходит к уроку о долготе гласных: <span lang="sa" data-iast="dīrgha" data-cyr="дӣргха">दीर्घ</span>, <span lang="sa" data-iast="laghu" data-cyr="лагху">लघु</span>?</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="dīrgha" data-cyr="дӣргха">दीर्घ</span> — «долгий»: этим словом называют долгие гласные, его можно увидеть в карточках гласных букв.</p></details>
</div>
</main>
</body>
</html>
