<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Придыхательные «чха» и «дха»</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Придыхательные «чха» и «дха»</h1>
<p>Первые две придыхательные согласные курса. Вспомните урок о придыхании: это те же звуки, что и <span lang="sa" data-iast="ca" data-cyr="ча">च</span> и <span lang="sa" data-iast="da" data-cyr="да">द</span>, но с выдохом.</p>
<!-- generated: letter cha dha -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="cha" data-cyr="чха">छ</span>
<p class="readings">IAST <b>cha</b> · кириллица <b>чха</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/CHA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_palatal.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>смычный · <i>sparśa</i></td></tr>
<tr><th>Придыхание</th><td>придыхательный · <i>mahāprāṇa</i></td></tr>
<tr><th>Голос</th><td>глухой · <i>aghoṣa</i></td></tr>
<tr><th>Место</th><td>нёбный (палатальный) · <i>tālavya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>i-ī-ca-varga-ya-śānāṁ tālu</i> — «i ī ca-varga (c, ch, j, jh, ñ) ya śā — [возникают] на нёбе».</p>
</div>
</div>
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="dha" data-cyr="дха">ध</span>
<p class="readings">IAST <b>dha</b> · кириллица <b>дха</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/DHA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_dental.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>смычный · <i>sparśa</i></td></tr>
<tr><th>Придыхание</th><td>придыхательный · <i>mahāprāṇa</i></td></tr>
<tr><th>Голос</th><td>звонкий · <i>ghoṣa</i></td></tr>
<tr><th>Место</th><td>зубной · <i>dantya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>ḷ-ḹ-ta-varga-la-sānāṁ dantāḥ</i> — «ḷ ḹ ta-varga (t, th, d, dh, n) la sā — [возникают] на зубах».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p><span lang="sa" data-iast="cha" data-cyr="чха">छ</span> — «ч» и сразу сильный глухой выдох: «чх». <span lang="sa" data-iast="dha" data-cyr="дха">ध</span> — «д», за которым звучит выдох с голосом, как санскритская <span lang="sa" data-iast="ha" data-cyr="ха">ह</span>: «дх». Не проглатывайте выдох и не превращайте его в отдельный слог.</p>
<p>Посмотрите на формы: у <span lang="sa" data-iast="dha" data-cyr="дха">ध</span>, как и у многих придыхательных, верхняя черта лежит только над правой палочкой.</p>
<h2>Слоги</h2>
<!-- generated: syllables cha dha -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>i</th><th>ī</th><th>u</th><th>ū</th></tr>
<tr><th><span lang="sa" data-iast="cha" data-cyr="чха">छ</span></th><td><span class="read" lang="sa" data-iast="cha" data-cyr="чха">छ</span></td><td><span class="read" lang="sa" data-iast="chā" data-cyr="чха̄">छा</span></td><td><span class="read" lang="sa" data-iast="chi" data-cyr="чхи">छि</span></td><td><span class="read" lang="sa" data-iast="chī" data-cyr="чхӣ">छी</span></td><td><span class="read" lang="sa" data-iast="chu" data-cyr="чху">छु</span></td><td><span class="read" lang="sa" data-iast="chū" data-cyr="чхӯ">छू</span></td></tr>
<tr><th><span lang="sa" data-iast="dha" data-cyr="дха">ध</span></th><td><span class="read" lang="sa" data-iast="dha" data-cyr="дха">ध</span></td><td><span class="read" lang="sa" data-iast="dhā" data-cyr="дха̄">धा</span></td><td><span class="read" lang="sa" data-iast="dhi" data-cyr="дхи">धि</span></td><td><span class="read" lang="sa" data-iast="dhī" data-cyr="дхӣ">धी</span></td><td><span class="read" lang="sa" data-iast="dhu" data-cyr="дху">धु</span></td><td><span class="read" lang="sa" data-iast="dhū" data-cyr="дхӯ">धू</span></td></tr>
</table>
<table class="syllables">
<tr><th></th><th>ṛ</th><th>e</th><th>ai</th><th>o</th><th>au</th></tr>
<tr><th><span lang="sa" data-iast="cha" data-cyr="чха">छ</span></th><td><span class="read" lang="sa" data-iast="chṛ" data-cyr="чхр̣">छृ</span></td><td><span class="read" lang="sa" data-iast="che" data-cyr="чхе">छे</span></td><td><span class="read" lang="sa" data-iast="chai" data-cyr="чхаи">छै</span></td><td><span class="read" lang="sa" data-iast="cho" data-cyr="чхо">छो</span></td><td><span class="read" lang="sa" data-iast="chau" data-cyr="чхау">छौ</span></td></tr>
<tr><th><span lang="sa" data-iast="dha" data-cyr="дха">ध</span></th><td><span class="read" lang="sa" data-iast="dhṛ" data-cyr="дхр̣">धृ</span></td><td><span class="read" lang="sa" data-iast="dhe" data-cyr="дхе">धे</span></td><td><span class="read" lang="sa" data-iast="dhai" data-cyr="дхаи">धै</span></td><td><span class="read" lang="sa" data-iast="dho" data-cyr="дхо">धो</span></td><td><span class="read" lang="sa" data-iast="dhau" data-cyr="дхау">धौ</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="chāyā" data-cyr="чха̄йа̄">छाया</span></td><td>тень</td></tr>
<tr><td><span class="read" lang="sa" data-iast="icchā" data-cyr="иччха̄">इच्छा</span></td><td>желание</td></tr>
<tr><td><span class="read" lang="sa" data-iast="dharma" data-cyr="дхарма">धर्म</span></td><td>закон, долг; дхарма</td></tr>
<tr><td><span class="read" lang="sa" data-iast="dhana" data-cyr="дхана">धन</span></td><td>богатство</td></tr>
<tr><td><span class="read" lang="sa" data-iast="madhu" data-cyr="мадху">मधु</span></td><td>мёд</td></tr>
<tr><td><span class="read" lang="sa" data-iast="buddhi" data-cyr="буддхи">बुद्धि</span></td><td>разум</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите пары и услышьте выдох: <span lang="sa" data-iast="da" data-cyr="да">द</span> — <span lang="sa" data-iast="dha" data-cyr="дха">ध</span>, <span lang="sa" data-iast="ca" data-cyr="ча">च</span> — <span lang="sa" data-iast="cha" data-cyr="чха">छ</span>. Затем прочтите слова <span lang="sa" data-iast="dharma" data-cyr="дхарма">धर्म</span> и <span lang="sa" data-iast="chāyā" data-cyr="чха̄йа̄">छाया</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="da" data-cyr="да">द</span> <span class="read" lang="sa" data-iast="dha" data-cyr="дха">ध</span> <span class="read" lang="sa" data-iast="ca" data-cyr="ча">च</span> <span class="read" lang="sa" data-iast="cha" data-cyr="чха">छ</span> <span class="read" lang="sa" data-iast="dharma" data-cyr="дхарма">धर्म</span> <span class="read" lang="sa" data-iast="chāyā" data-cyr="чха̄йа̄">छाया</span></p></details>
</div>
</main>
</body>
</html>
