<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Лигатура «тра»</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Лигатура «тра»</h1>
<p>Лигатура <span lang="sa" data-iast="tra" data-cyr="тра">त्र</span> — <span lang="sa" data-iast="t" data-cyr="т">त्</span> и <span lang="sa" data-iast="ra" data-cyr="ра">र</span> вместе — встречается так часто и пишется так непохоже на свои части, что её учат отдельно. Присмотритесь к ней в таблице и сравните с <span lang="sa" data-iast="ta" data-cyr="та">त</span>.</p>
<!-- generated: ligatures tra trā tri tru -->
<table class="syllables">
<tr><td><span class="read" lang="sa" data-iast="tra" data-cyr="тра">त्र</span></td><td><span class="read" lang="sa" data-iast="trā" data-cyr="тра̄">त्रा</span></td><td><span class="read" lang="sa" data-iast="tri" data-cyr="три">त्रि</span></td><td><span class="read" lang="sa" data-iast="tru" data-cyr="тру">त्रु</span></td></tr>
<tr class="parts"><td><span lang="sa" data-iast="t" data-cyr="т">त्</span> + <span lang="sa" data-iast="ra" data-cyr="ра">र</span></td><td><span lang="sa" data-iast="t" data-cyr="т">त्</span> + <span lang="sa" data-iast="rā" data-cyr="ра̄">रा</span></td><td><span lang="sa" data-iast="t" data-cyr="т">त्</span> + <span lang="sa" data-iast="ri" data-cyr="ри">रि</span></td><td><span lang="sa" data-iast="t" data-cyr="т">त्</span> + <span lang="sa" data-iast="ru" data-cyr="ру">रु</span></td></tr>
</table>
<!-- end of generated -->
<h2>Как читать</h2>
<p>«тра»: «т» без гласной и сразу «ра», в один слог. Язык сначала касается зубов, как для <span lang="sa" data-iast="ta" data-cyr="та">त</span>, затем делает один удар, как для <span lang="sa" data-iast="ra" data-cyr="ра">र</span>.</p>
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="mitra" data-cyr="митра">मित्र</span></td><td>друг</td></tr>
<tr><td><span class="read" lang="sa" data-iast="patra" data-cyr="патра">पत्र</span></td><td>лист; письмо</td></tr>
<tr><td><span class="read" lang="sa" data-iast="mantra" data-cyr="мантра">मन्त्र</span></td><td>мантра, священное изречение</td></tr>
<tr><td><span class="read" lang="sa" data-iast="śāstra" data-cyr="ш́а̄стра">शास्त्र</span></td><td>наставление; учёный трактат</td></tr>
<tr><td><span class="read" lang="sa" data-iast="sūtra" data-cyr="сӯтра">सूत्र</span></td><td>нить; сутра</td></tr>
<tr><td><span class="read" lang="sa" data-iast="netra" data-cyr="нетра">नेत्र</span></td><td>глаз</td></tr>
</table>
<h2>Ещё две особые лигатуры</h2>
<p>Так же непохоже на свои части пишутся ещё две частые лигатуры. <span lang="sa" data-iast="kṣa" data-cyr="кш̣а">क्ष</span> — это <span lang="sa" data-iast="k" data-cyr="к">क्</span> и <span lang="sa" data-iast="ṣa" data-cyr="ш̣а">ष</span>: «кш» в один слог. Её запись есть в программе, послушайте:</p>
<!-- generated: letter kṣa -->
<div class="letter alone">
<div class="face">
<span class="big" lang="sa" data-iast="kṣa" data-cyr="кш̣а">क्ष</span>
<p class="readings">IAST <b>kṣa</b> · кириллица <b>кш̣а</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/KSHA.wav" preload="none"></audio></p>
</div>
</div>
<!-- end of generated -->
<p>А <span lang="sa" data-iast="śra" data-cyr="ш́ра">श्र</span> — это <span lang="sa" data-iast="ś" data-cyr="ш́">श्</span> и <span lang="sa" data-iast="ra" data-cyr="ра">र</span>: «шра».</p>
<!-- generated: ligatures kṣa śra śrī -->
<table class="syllables">
<tr><td><span class="read" lang="sa" data-iast="kṣa" data-cyr="кш̣а">क्ष</span></td><td><span class="read" lang="sa" data-iast="śra" data-cyr="ш́ра">श्र</span></td><td><span class="read" lang="sa" data-iast="śrī" data-cyr="ш́рӣ">श्री</span></td></tr>
<tr class="parts"><td><span lang="sa" data-iast="k" data-cyr="к">क्</span> + <span lang="sa" data-iast="ṣa" data-cyr="ш̣а">ष</span></td><td><span lang="sa" data-iast="ś" data-cyr="ш́">श्</span> + <span lang="sa" data-iast="ra" data-cyr="ра">र</span></td><td><span lang="sa" data-iast="ś" data-cyr="ш́">श्</span> + <span lang="sa" data-iast="rī" data-cyr="рӣ">री</span></td></tr>
</table>
<!-- end of generated -->
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="kṣamā" data-cyr="кш̣ама̄">क्षमा</span></td><td>терпение; прощение</td></tr>
<tr><td><span class="read" lang="sa" data-iast="mokṣa" data-cyr="мокш̣а">मोक्ष</span></td><td>освобождение</td></tr>
<tr><td><span class="read" lang="sa" data-iast="śrī" data-cyr="ш́рӣ">श्री</span></td><td>сияние, красота; почётное слово перед именем</td></tr>
<tr><td><span class="read" lang="sa" data-iast="śrama" data-cyr="ш́рама">श्रम</span></td><td>труд, усилие</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="mitra" data-cyr="митра">मित्र</span>, <span lang="sa" data-iast="sūtra" data-cyr="сӯтра">सूत्र</span>, <span lang="sa" data-iast="netra" data-cyr="нетра">नेत्र</span>, <span lang="sa" data-iast="śāstra" data-cyr="ш́а̄стра">शास्त्र</span>, <span lang="sa" data-iast="mokṣa" data-cyr="мокш̣а">मोक्ष</span>, <span lang="sa" data-iast="śrī" data-cyr="ш́рӣ">श्री</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="mitra" data-cyr="митра">मित्र</span> <span class="read" lang="sa" data-iast="sūtra" data-cyr="сӯтра">सूत्र</span> <span class="read" lang="sa" data-iast="netra" data-cyr="нетра">नेत्र</span> <span class="read" lang="sa" data-iast="śāstra" data-cyr="ш́а̄стра">शास्त्र</span> <span class="read" lang="sa" data-iast="mokṣa" data-cyr="мокш̣а">मोक्ष</span> <span class="read" lang="sa" data-iast="śrī" data-cyr="ш́рӣ">श्री</span></p></details>
</div>
</main>
</body>
</html>
