<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Назальный звук Анусвара</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Назальный звук Анусвара</h1>
<p>Точка над буквой — <span class="term" lang="sa" data-iast="anusvāra" data-cyr="анусва̄ра">अनुस्वार</span>, анусвара. Она означает носовой звук после гласной: <span lang="sa" data-iast="haṃ" data-cyr="хам̣">हं</span> — «хам» с носовым концом. В латинской записи анусвару пишут буквой с точкой внизу: <span class="term" lang="sa" data-iast="haṃ" data-cyr="хам̣">हं</span>.</p>
<!-- generated: mark anusvara -->
<table class="syllables">
<tr><td><span class="read" lang="sa" data-iast="ra" data-cyr="ра">र</span></td><td><span class="read" lang="sa" data-iast="ma" data-cyr="ма">म</span></td><td><span class="read" lang="sa" data-iast="ka" data-cyr="ка">क</span></td><td><span class="read" lang="sa" data-iast="na" data-cyr="на">न</span></td><td><span class="read" lang="sa" data-iast="va" data-cyr="ва">व</span></td></tr>
<tr><td><span class="read" lang="sa" data-iast="raṃ" data-cyr="рам̣">रं</span></td><td><span class="read" lang="sa" data-iast="maṃ" data-cyr="мам̣">मं</span></td><td><span class="read" lang="sa" data-iast="kaṃ" data-cyr="кам̣">कं</span></td><td><span class="read" lang="sa" data-iast="naṃ" data-cyr="нам̣">नं</span></td><td><span class="read" lang="sa" data-iast="vaṃ" data-cyr="вам̣">वं</span></td></tr>
</table>
<table class="syllables">
<tr><td><span class="read" lang="sa" data-iast="la" data-cyr="ла">ल</span></td><td><span class="read" lang="sa" data-iast="sa" data-cyr="са">स</span></td><td><span class="read" lang="sa" data-iast="pa" data-cyr="па">प</span></td><td><span class="read" lang="sa" data-iast="ta" data-cyr="та">त</span></td><td><span class="read" lang="sa" data-iast="ba" data-cyr="ба">ब</span></td></tr>
<tr><td><span class="read" lang="sa" data-iast="laṃ" data-cyr="лам̣">लं</span></td><td><span class="read" lang="sa" data-iast="saṃ" data-cyr="сам̣">सं</span></td><td><span class="read" lang="sa" data-iast="paṃ" data-cyr="пам̣">पं</span></td><td><span class="read" lang="sa" data-iast="taṃ" data-cyr="там̣">तं</span></td><td><span class="read" lang="sa" data-iast="baṃ" data-cyr="бам̣">बं</span></td></tr>
</table>
<table class="syllables">
<tr><td><span class="read" lang="sa" data-iast="ha" data-cyr="ха">ह</span></td><td><span class="read" lang="sa" data-iast="ga" data-cyr="га">ग</span></td><td><span class="read" lang="sa" data-iast="da" data-cyr="да">द</span></td><td><span class="read" lang="sa" data-iast="ya" data-cyr="йа">य</span></td><td><span class="read" lang="sa" data-iast="śa" data-cyr="ш́а">श</span></td></tr>
<tr><td><span class="read" lang="sa" data-iast="haṃ" data-cyr="хам̣">हं</span></td><td><span class="read" lang="sa" data-iast="gaṃ" data-cyr="гам̣">गं</span></td><td><span class="read" lang="sa" data-iast="daṃ" data-cyr="дам̣">दं</span></td><td><span class="read" lang="sa" data-iast="yaṃ" data-cyr="йам̣">यं</span></td><td><span class="read" lang="sa" data-iast="śaṃ" data-cyr="ш́ам̣">शं</span></td></tr>
</table>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Гласная перед анусварой звучит в нос, а сама анусвара — как носовой согласный. Перед согласной её обычно произносят как носовой звук того же места, что и эта согласная: перед «к» — ближе к «н» в слове «банк», перед «т» — как «н», перед «п» — как «м». В конце слова и перед «ш», «с», «х» — как «м» в нос.</p>
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="haṃsa" data-cyr="хам̣са">हंस</span></td><td>лебедь, гусь</td></tr>
<tr><td><span class="read" lang="sa" data-iast="māṃsa" data-cyr="ма̄м̣са">मांस</span></td><td>мясо</td></tr>
<tr><td><span class="read" lang="sa" data-iast="vaṃśa" data-cyr="вам̣ш́а">वंश</span></td><td>род, потомство</td></tr>
<tr><td><span class="read" lang="sa" data-iast="saṃsāra" data-cyr="сам̣са̄ра">संसार</span></td><td>круговорот рождений; мир</td></tr>
<tr><td><span class="read" lang="sa" data-iast="saṃskṛta" data-cyr="сам̣скр̣та">संस्कृत</span></td><td>санскрит; «украшенный, совершенный»</td></tr>
</table>
<h2>Соседка анусвары — висарга</h2>
<p>Две точки одна над другой после слога — <span class="term" lang="sa" data-iast="visarga" data-cyr="висарга">विसर्ग</span>, висарга. Это глухой выдох после гласной, короткое «х»; в латинской записи — буква с точкой внизу: <span class="term" lang="sa" data-iast="namaḥ" data-cyr="намах̣">नमः</span>. В конце слова её часто произносят с отзвуком предыдущей гласной: <span lang="sa" data-iast="namaḥ" data-cyr="намах̣">नमः</span> звучит почти как «намаха».</p>
<!-- generated: mark visarga -->
<table class="syllables">
<tr><td><span class="read" lang="sa" data-iast="ra" data-cyr="ра">र</span></td><td><span class="read" lang="sa" data-iast="ma" data-cyr="ма">म</span></td><td><span class="read" lang="sa" data-iast="ka" data-cyr="ка">क</span></td><td><span class="read" lang="sa" data-iast="na" data-cyr="на">न</span></td><td><span class="read" lang="sa" data-iast="va" data-cyr="ва">व</span></td></tr>
<tr><td><span class="read" lang="sa" data-iast="raḥ" data-cyr="рах̣">रः</span></td><td><span class="read" lang="sa" data-iast="maḥ" data-cyr="мах̣">मः</span></td><td><span class="read" lang="sa" data-iast="kaḥ" data-cyr="ках̣">कः</span></td><td><span class="read" lang="sa" data-iast="naḥ" data-cyr="нах̣">नः</span></td><td><span class="read" lang="sa" data-iast="vaḥ" data-cyr="вах̣">वः</span></td></tr>
</table>
<table class="syllables">
<tr><td><span class="read" lang="sa" data-iast="la" data-cyr="ла">ल</span></td><td><span class="read" lang="sa" data-iast="sa" data-cyr="са">स</span></td><td><span class="read" lang="sa" data-iast="pa" data-cyr="па">प</span></td><td><span class="read" lang="sa" data-iast="ta" data-cyr="та">त</span></td><td><span class="read" lang="sa" data-iast="ba" data-cyr="ба">ब</span></td></tr>
<tr><td><span class="read" lang="sa" data-iast="laḥ" data-cyr="лах̣">लः</span></td><td><span class="read" lang="sa" data-iast="saḥ" data-cyr="сах̣">सः</span></td><td><span class="read" lang="sa" data-iast="paḥ" data-cyr="пах̣">पः</span></td><td><span class="read" lang="sa" data-iast="taḥ" data-cyr="тах̣">तः</span></td><td><span class="read" lang="sa" data-iast="baḥ" data-cyr="бах̣">बः</span></td></tr>
</table>
<table class="syllables">
<tr><td><span class="read" lang="sa" data-iast="ha" data-cyr="ха">ह</span></td><td><span class="read" lang="sa" data-iast="ga" data-cyr="га">ग</span></td><td><span class="read" lang="sa" data-iast="da" data-cyr="да">द</span></td><td><span class="read" lang="sa" data-iast="ya" data-cyr="йа">य</span></td><td><span class="read" lang="sa" data-iast="śa" data-cyr="ш́а">श</span></td></tr>
<tr><td><span class="read" lang="sa" data-iast="haḥ" data-cyr="хах̣">हः</span></td><td><span class="read" lang="sa" data-iast="gaḥ" data-cyr="гах̣">गः</span></td><td><span class="read" lang="sa" data-iast="daḥ" data-cyr="дах̣">दः</span></td><td><span class="read" lang="sa" data-iast="yaḥ" data-cyr="йах̣">यः</span></td><td><span class="read" lang="sa" data-iast="śaḥ" data-cyr="ш́ах̣">शः</span></td></tr>
</table>
<!-- end of generated -->
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="namaḥ" data-cyr="намах̣">नमः</span></td><td>поклон</td></tr>
<tr><td><span class="read" lang="sa" data-iast="rāmaḥ" data-cyr="ра̄мах̣">रामः</span></td><td>Рама (именительный падеж)</td></tr>
<tr><td><span class="read" lang="sa" data-iast="manaḥ" data-cyr="манах̣">मनः</span></td><td>ум (именительный падеж)</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="haṃsa" data-cyr="хам̣са">हंस</span>, <span lang="sa" data-iast="saṃsāra" data-cyr="сам̣са̄ра">संसार</span>, <span lang="sa" data-iast="saṃskṛta" data-cyr="сам̣скр̣та">संस्कृत</span>, <span lang="sa" data-iast="namaḥ" data-cyr="намах̣">नमः</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="haṃsa" data-cyr="хам̣са">हंस</span> <span class="read" lang="sa" data-iast="saṃsāra" data-cyr="сам̣са̄ра">संसार</span> <span class="read" lang="sa" data-iast="saṃskṛta" data-cyr="сам̣скр̣та">संस्कृत</span> <span class="read" lang="sa" data-iast="namaḥ" data-cyr="намах̣">नमः</span></p></details>
</div>
</main>
</body>
</html>
