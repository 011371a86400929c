<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Придыхательная थ - тха</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Придыхательная <span lang="sa" data-iast="tha" data-cyr="тха">थ</span> - тха</h1>
<p>Буква <span lang="sa" data-iast="tha" data-cyr="тха">थ</span>: петелька слева, палочка справа, и верхняя черта только над палочкой. Это придыхательная пара к <span lang="sa" data-iast="ta" data-cyr="та">त</span>.</p>
<!-- generated: letter tha -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="tha" data-cyr="тха">थ</span>
<p class="readings">IAST <b>tha</b> · кириллица <b>тха</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/THA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_dental.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>смычный · <i>sparśa</i></td></tr>
<tr><th>Придыхание</th><td>придыхательный · <i>mahāprāṇa</i></td></tr>
<tr><th>Голос</th><td>глухой · <i>aghoṣa</i></td></tr>
<tr><th>Место</th><td>зубной · <i>dantya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>ḷ-ḹ-ta-varga-la-sānāṁ dantāḥ</i> — «ḷ ḹ ta-varga (t, th, d, dh, n) la sā — [возникают] на зубах».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>«Т» у зубов и за ним сильный глухой выдох: «тх». Это не английское «th»: язык не высовывается между зубами, звук тот же, что у <span lang="sa" data-iast="ta" data-cyr="та">त</span>, только с выдохом.</p>
<h2>Слоги</h2>
<p>Буква с каждой гласной, которую мы уже знаем:</p>
<!-- generated: syllables tha -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>i</th><th>ī</th><th>u</th><th>ū</th></tr>
<tr><th><span lang="sa" data-iast="tha" data-cyr="тха">थ</span></th><td><span class="read" lang="sa" data-iast="tha" data-cyr="тха">थ</span></td><td><span class="read" lang="sa" data-iast="thā" data-cyr="тха̄">था</span></td><td><span class="read" lang="sa" data-iast="thi" data-cyr="тхи">थि</span></td><td><span class="read" lang="sa" data-iast="thī" data-cyr="тхӣ">थी</span></td><td><span class="read" lang="sa" data-iast="thu" data-cyr="тху">थु</span></td><td><span class="read" lang="sa" data-iast="thū" data-cyr="тхӯ">थू</span></td></tr>
</table>
<table class="syllables">
<tr><th></th><th>ṛ</th><th>e</th><th>ai</th><th>o</th><th>au</th></tr>
<tr><th><span lang="sa" data-iast="tha" data-cyr="тха">थ</span></th><td><span class="read" lang="sa" data-iast="thṛ" data-cyr="тхр̣">थृ</span></td><td><span class="read" lang="sa" data-iast="the" data-cyr="тхе">थे</span></td><td><span class="read" lang="sa" data-iast="thai" data-cyr="тхаи">थै</span></td><td><span class="read" lang="sa" data-iast="tho" data-cyr="тхо">थो</span></td><td><span class="read" lang="sa" data-iast="thau" data-cyr="тхау">थौ</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="atha" data-cyr="атха">अथ</span></td><td>итак, теперь</td></tr>
<tr><td><span class="read" lang="sa" data-iast="ratha" data-cyr="ратха">रथ</span></td><td>колесница</td></tr>
<tr><td><span class="read" lang="sa" data-iast="kathā" data-cyr="катха̄">कथा</span></td><td>рассказ</td></tr>
<tr><td><span class="read" lang="sa" data-iast="tathā" data-cyr="татха̄">तथा</span></td><td>так</td></tr>
<tr><td><span class="read" lang="sa" data-iast="patha" data-cyr="патха">पथ</span></td><td>путь</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="ratha" data-cyr="ратха">रथ</span>, <span lang="sa" data-iast="kathā" data-cyr="катха̄">कथा</span>, <span lang="sa" data-iast="tathā" data-cyr="татха̄">तथा</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="ratha" data-cyr="ратха">रथ</span> <span class="read" lang="sa" data-iast="kathā" data-cyr="катха̄">कथा</span> <span class="read" lang="sa" data-iast="tathā" data-cyr="татха̄">तथा</span></p></details>
</div>
</main>
</body>
</html>
