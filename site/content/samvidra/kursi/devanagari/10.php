<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Гласная «о» в слоге</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Гласная «о» в слоге</h1>
<p>Гласная «о» после согласной пишется значком, похожим на значок долгой «аа», только с чёрточкой наверху. Чёрточка поднимается над верхней чертой слова.</p>
<!-- generated: sign o -->
<p class="signs"><span class="big" lang="sa" data-iast="◌o" data-cyr="◌о">◌ो</span></p>
<table class="syllables">
<tr><th>a</th><td><span class="read" lang="sa" data-iast="ra" data-cyr="ра">र</span></td><td><span class="read" lang="sa" data-iast="ma" data-cyr="ма">म</span></td><td><span class="read" lang="sa" data-iast="ka" data-cyr="ка">क</span></td><td><span class="read" lang="sa" data-iast="na" data-cyr="на">न</span></td></tr>
<tr><th>o</th><td><span class="read" lang="sa" data-iast="ro" data-cyr="ро">रो</span></td><td><span class="read" lang="sa" data-iast="mo" data-cyr="мо">मो</span></td><td><span class="read" lang="sa" data-iast="ko" data-cyr="ко">को</span></td><td><span class="read" lang="sa" data-iast="no" data-cyr="но">नो</span></td></tr>
</table>
<table class="syllables">
<tr><th>a</th><td><span class="read" lang="sa" data-iast="va" data-cyr="ва">व</span></td><td><span class="read" lang="sa" data-iast="la" data-cyr="ла">ल</span></td><td><span class="read" lang="sa" data-iast="sa" data-cyr="са">स</span></td></tr>
<tr><th>o</th><td><span class="read" lang="sa" data-iast="vo" data-cyr="во">वो</span></td><td><span class="read" lang="sa" data-iast="lo" data-cyr="ло">लो</span></td><td><span class="read" lang="sa" data-iast="so" data-cyr="со">सो</span></td></tr>
</table>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Санскритская «о» всегда долгая: её тянут так же, как «аа», две моры. Звучит она как русское ударное «о» в слове «сок», только дольше. Краткой «о» в санскрите нет, поэтому отдельного значка для неё тоже нет.</p>
<p>По традиции «о» — двугласный звук (<span class="term" lang="sa" data-iast="sandhyakṣara" data-cyr="сандхйакш̣ара">सन्ध्यक्षर</span>): он рождается в гортани и на губах, между «а» и «у».</p>
<h2>Слоги</h2>
<!-- generated: syllables ra ma ka na va la sa -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>o</th></tr>
<tr><th><span lang="sa" data-iast="ra" data-cyr="ра">र</span></th><td><span class="read" lang="sa" data-iast="ra" data-cyr="ра">र</span></td><td><span class="read" lang="sa" data-iast="rā" data-cyr="ра̄">रा</span></td><td><span class="read" lang="sa" data-iast="ro" data-cyr="ро">रो</span></td></tr>
<tr><th><span lang="sa" data-iast="ma" data-cyr="ма">म</span></th><td><span class="read" lang="sa" data-iast="ma" data-cyr="ма">म</span></td><td><span class="read" lang="sa" data-iast="mā" data-cyr="ма̄">मा</span></td><td><span class="read" lang="sa" data-iast="mo" data-cyr="мо">मो</span></td></tr>
<tr><th><span lang="sa" data-iast="ka" data-cyr="ка">क</span></th><td><span class="read" lang="sa" data-iast="ka" data-cyr="ка">क</span></td><td><span class="read" lang="sa" data-iast="kā" data-cyr="ка̄">का</span></td><td><span class="read" lang="sa" data-iast="ko" data-cyr="ко">को</span></td></tr>
<tr><th><span lang="sa" data-iast="na" data-cyr="на">न</span></th><td><span class="read" lang="sa" data-iast="na" data-cyr="на">न</span></td><td><span class="read" lang="sa" data-iast="nā" data-cyr="на̄">ना</span></td><td><span class="read" lang="sa" data-iast="no" data-cyr="но">नो</span></td></tr>
<tr><th><span lang="sa" data-iast="va" data-cyr="ва">व</span></th><td><span class="read" lang="sa" data-iast="va" data-cyr="ва">व</span></td><td><span class="read" lang="sa" data-iast="vā" data-cyr="ва̄">वा</span></td><td><span class="read" lang="sa" data-iast="vo" data-cyr="во">वो</span></td></tr>
<tr><th><span lang="sa" data-iast="la" data-cyr="ла">ल</span></th><td><span class="read" lang="sa" data-iast="la" data-cyr="ла">ल</span></td><td><span class="read" lang="sa" data-iast="lā" data-cyr="ла̄">ला</span></td><td><span class="read" lang="sa" data-iast="lo" data-cyr="ло">लो</span></td></tr>
<tr><th><span lang="sa" data-iast="sa" data-cyr="са">स</span></th><td><span class="read" lang="sa" data-iast="sa" data-cyr="са">स</span></td><td><span class="read" lang="sa" data-iast="sā" data-cyr="са̄">सा</span></td><td><span class="read" lang="sa" data-iast="so" data-cyr="со">सो</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="loka" data-cyr="лока">लोक</span></td><td>мир</td></tr>
<tr><td><span class="read" lang="sa" data-iast="soma" data-cyr="сома">सोम</span></td><td>сома, священный напиток; луна</td></tr>
<tr><td><span class="read" lang="sa" data-iast="roma" data-cyr="рома">रोम</span></td><td>волос на теле</td></tr>
<tr><td><span class="read" lang="sa" data-iast="komala" data-cyr="комала">कोमल</span></td><td>мягкий, нежный</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="loka" data-cyr="лока">लोक</span>, <span lang="sa" data-iast="komala" data-cyr="комала">कोमल</span>, <span lang="sa" data-iast="soma" data-cyr="сома">सोम</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="loka" data-cyr="лока">लोक</span> <span class="read" lang="sa" data-iast="komala" data-cyr="комала">कोमल</span> <span class="read" lang="sa" data-iast="soma" data-cyr="сома">सोम</span></p></details>
</div>
</main>
</body>
</html>
