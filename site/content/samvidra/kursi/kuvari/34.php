<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Анусвара внутри слова</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Анусвара внутри слова</h1>
<p>Внутри слова анусвара перед смычной согласной звучит как носовой звук того же ряда, что и эта согласная: перед <span lang="sa" data-iast="ka" data-cyr="ка">क</span> — как <span lang="sa" data-iast="ṅ" data-cyr="н̇">ङ्</span>, перед <span lang="sa" data-iast="ca" data-cyr="ча">च</span> — как <span lang="sa" data-iast="ñ" data-cyr="н̃">ञ्</span>, перед <span lang="sa" data-iast="ta" data-cyr="та">त</span> — как <span lang="sa" data-iast="n" data-cyr="н">न्</span>, перед <span lang="sa" data-iast="pa" data-cyr="па">प</span> — как <span lang="sa" data-iast="m" data-cyr="м">म्</span>. Поэтому одно и то же слово печатают двумя способами:</p>
<table class="words">
<tr><th>С носовым своего ряда</th><th>С анусварой</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="śāntiḥ" data-cyr="ш́а̄нтих̣">शान्तिः</span> (<i>śāntiḥ</i>)</td><td><span lang="sa" data-iast="śāṃtiḥ" data-cyr="ш́а̄м̣тих̣">शांतिः</span> (<i>śāṃtiḥ</i>)</td><td>покой, мир</td></tr>
<tr><td><span lang="sa" data-iast="pañca" data-cyr="пан̃ча">पञ्च</span> (<i>pañca</i>)</td><td><span lang="sa" data-iast="paṃca" data-cyr="пам̣ча">पंच</span> (<i>paṃca</i>)</td><td>пять</td></tr>
<tr><td><span lang="sa" data-iast="aṅgam" data-cyr="ан̇гам">अङ्गम्</span> (<i>aṅgam</i>)</td><td><span lang="sa" data-iast="aṃgam" data-cyr="ам̣гам">अंगम्</span> (<i>aṃgam</i>)</td><td>часть тела</td></tr>
<tr><td><span lang="sa" data-iast="kaṇṭhaḥ" data-cyr="кан̣т̣хах̣">कण्ठः</span> (<i>kaṇṭhaḥ</i>)</td><td><span lang="sa" data-iast="kaṃṭhaḥ" data-cyr="кам̣т̣хах̣">कंठः</span> (<i>kaṃṭhaḥ</i>)</td><td>горло</td></tr>
</table>
<p>Чтение латиницей у этих пар разное, потому что программа передаёт то, что написано, а произносятся они одинаково.</p>
<p>Перед <span lang="sa" data-iast="śa" data-cyr="ш́а">श</span>, <span lang="sa" data-iast="ṣa" data-cyr="ш̣а">ष</span>, <span lang="sa" data-iast="sa" data-cyr="са">स</span>, <span lang="sa" data-iast="ha" data-cyr="ха">ह</span> и полугласными <span lang="sa" data-iast="ya" data-cyr="йа">य</span>, <span lang="sa" data-iast="ra" data-cyr="ра">र</span>, <span lang="sa" data-iast="la" data-cyr="ла">ल</span>, <span lang="sa" data-iast="va" data-cyr="ва">व</span> пишется только анусвара: <span lang="sa" data-iast="saṃskṛtam" data-cyr="сам̣скр̣там">संस्कृतम्</span> (<i>saṃskṛtam</i>), <span lang="sa" data-iast="saṃsāraḥ" data-cyr="сам̣са̄рах̣">संसारः</span> (<i>saṃsāraḥ</i>), <span lang="sa" data-iast="siṃhaḥ" data-cyr="сим̣хах̣">सिंहः</span> (<i>siṃhaḥ</i>), <span lang="sa" data-iast="saṃyogaḥ" data-cyr="сам̣йогах̣">संयोगः</span> (<i>saṃyogaḥ</i>) «соединение», <span lang="sa" data-iast="saṃvādaḥ" data-cyr="сам̣ва̄дах̣">संवादः</span> (<i>saṃvādaḥ</i>) «беседа».</p>
<div class="exercise">
<p>Перепишите с носовым своего ряда: <span lang="sa" data-iast="aṃkaḥ" data-cyr="ам̣ках̣">अंकः</span> «знак», <span lang="sa" data-iast="saṃtoṣaḥ" data-cyr="сам̣тош̣ах̣">संतोषः</span> «довольство», <span lang="sa" data-iast="caṃdraḥ" data-cyr="чам̣драх̣">चंद्रः</span> «луна».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="aṅkaḥ" data-cyr="ан̇ках̣">अङ्कः</span> (<i>aṅkaḥ</i>), <span lang="sa" data-iast="santoṣaḥ" data-cyr="сантош̣ах̣">सन्तोषः</span> (<i>santoṣaḥ</i>), <span lang="sa" data-iast="candraḥ" data-cyr="чандрах̣">चन्द्रः</span> (<i>candraḥ</i>).</p></details>
</div>
</main>
</body>
</html>
