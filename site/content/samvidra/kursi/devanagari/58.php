<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Завершающий тест</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Завершающий тест</h1>
<p>Вы прошли все буквы деванагари. Этот тест поможет проверить себя. Выполните каждое задание в уме или на бумаге и только потом открывайте ответ.</p>
<p><button type="button" class="answers" aria-pressed="false">Показать все ответы</button></p>
<h2>1. Прочтите слова</h2>
<div class="exercise">
<p>Прочтите: <span lang="sa" data-iast="dharma" data-cyr="дхарма">धर्म</span>, <span lang="sa" data-iast="yoga" data-cyr="йога">योग</span>, <span lang="sa" data-iast="guru" data-cyr="гуру">गुरु</span>, <span lang="sa" data-iast="saṃskṛta" data-cyr="сам̣скр̣та">संस्कृत</span>, <span lang="sa" data-iast="jñāna" data-cyr="джн̃а̄на">ज्ञान</span>, <span lang="sa" data-iast="bhakti" data-cyr="бхакти">भक्ति</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="dharma" data-cyr="дхарма">धर्म</span> <span class="read" lang="sa" data-iast="yoga" data-cyr="йога">योग</span> <span class="read" lang="sa" data-iast="guru" data-cyr="гуру">गुरु</span> <span class="read" lang="sa" data-iast="saṃskṛta" data-cyr="сам̣скр̣та">संस्कृत</span> <span class="read" lang="sa" data-iast="jñāna" data-cyr="джн̃а̄на">ज्ञान</span> <span class="read" lang="sa" data-iast="bhakti" data-cyr="бхакти">भक्ति</span></p></details>
</div>
<h2>2. Долгие и краткие</h2>
<div class="exercise">
<p>В каком слове все гласные краткие: <span lang="sa" data-iast="kamala" data-cyr="камала">कमल</span>, <span lang="sa" data-iast="sītā" data-cyr="сӣта̄">सीता</span>, <span lang="sa" data-iast="nadī" data-cyr="надӣ">नदी</span>?</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="kamala" data-cyr="камала">कमल</span> — три краткие «а». В <span lang="sa" data-iast="sītā" data-cyr="сӣта̄">सीता</span> и <span lang="sa" data-iast="nadī" data-cyr="надӣ">नदी</span> есть долгие гласные.</p></details>
</div>
<h2>3. Придыхание</h2>
<div class="exercise">
<p>Найдите придыхательные буквы: <span lang="sa" data-iast="ka" data-cyr="ка">क</span>, <span lang="sa" data-iast="kha" data-cyr="кха">ख</span>, <span lang="sa" data-iast="ga" data-cyr="га">ग</span>, <span lang="sa" data-iast="gha" data-cyr="гха">घ</span>, <span lang="sa" data-iast="ta" data-cyr="та">त</span>, <span lang="sa" data-iast="tha" data-cyr="тха">थ</span>, <span lang="sa" data-iast="ba" data-cyr="ба">ब</span>, <span lang="sa" data-iast="bha" data-cyr="бха">भ</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="kha" data-cyr="кха">ख</span> <span class="read" lang="sa" data-iast="gha" data-cyr="гха">घ</span> <span class="read" lang="sa" data-iast="tha" data-cyr="тха">थ</span> <span class="read" lang="sa" data-iast="bha" data-cyr="бха">भ</span></p></details>
</div>
<h2>4. Место звука</h2>
<div class="exercise">
<p>Какие из этих букв губные: <span lang="sa" data-iast="pa" data-cyr="па">प</span>, <span lang="sa" data-iast="ta" data-cyr="та">त</span>, <span lang="sa" data-iast="ma" data-cyr="ма">म</span>, <span lang="sa" data-iast="ka" data-cyr="ка">क</span>, <span lang="sa" data-iast="pha" data-cyr="пха">फ</span>, <span lang="sa" data-iast="ca" data-cyr="ча">च</span>?</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="pa" data-cyr="па">प</span> <span class="read" lang="sa" data-iast="ma" data-cyr="ма">म</span> <span class="read" lang="sa" data-iast="pha" data-cyr="пха">फ</span> — их звуки рождаются на губах.</p></details>
</div>
<div class="exercise">
<p>Чем различаются <span lang="sa" data-iast="ta" data-cyr="та">त</span> и <span lang="sa" data-iast="ṭa" data-cyr="т̣а">ट</span>, <span lang="sa" data-iast="da" data-cyr="да">द</span> и <span lang="sa" data-iast="ḍa" data-cyr="д̣а">ड</span>?</p>
<details class="answer"><summary>Показать ответ</summary><p>В первой букве каждой пары язык касается зубов (зубные звуки), во второй — загнут назад к верху нёба (верхненёбные).</p></details>
</div>
<h2>5. Независимые гласные и значки</h2>
<div class="exercise">
<p>Какая гласная пишется значком в слове <span lang="sa" data-iast="kavi" data-cyr="кави">कवि</span> и какой буквой в слове <span lang="sa" data-iast="iti" data-cyr="ити">इति</span>?</p>
<details class="answer"><summary>Показать ответ</summary><p>Краткая «и»: в <span class="read" lang="sa" data-iast="kavi" data-cyr="кави">कवि</span> — значок после <span lang="sa" data-iast="va" data-cyr="ва">व</span>, который стоит перед согласной; в <span class="read" lang="sa" data-iast="iti" data-cyr="ити">इति</span> первая «и» — независимая буква <span lang="sa" data-iast="i" data-cyr="и">इ</span>, вторая — значок.</p></details>
</div>
<h2>6. Вирама, анусвара, висарга</h2>
<div class="exercise">
<p>Что обозначают значки в словах <span lang="sa" data-iast="manas" data-cyr="манас">मनस्</span>, <span lang="sa" data-iast="haṃsa" data-cyr="хам̣са">हंस</span>, <span lang="sa" data-iast="namaḥ" data-cyr="намах̣">नमः</span>?</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="manas" data-cyr="манас">मनस्</span> — вирама: «с» без гласной; <span class="read" lang="sa" data-iast="haṃsa" data-cyr="хам̣са">हंस</span> — анусвара, носовой звук; <span class="read" lang="sa" data-iast="namaḥ" data-cyr="намах̣">नमः</span> — висарга, короткий выдох.</p></details>
</div>
<h2>7. Лигатуры</h2>
<div class="exercise">
<p>Из каких букв состоят лигатуры <span lang="sa" data-iast="tra" data-cyr="тра">त्र</span>, <span lang="sa" data-iast="pra" data-cyr="пра">प्र</span>, <span lang="sa" data-iast="rma" data-cyr="рма">र्म</span>, <span lang="sa" data-iast="jña" data-cyr="джн̃а">ज्ञ</span>?</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="t" data-cyr="т">त्</span> + <span lang="sa" data-iast="ra" data-cyr="ра">र</span>, <span lang="sa" data-iast="p" data-cyr="п">प्</span> + <span lang="sa" data-iast="ra" data-cyr="ра">र</span>, <span lang="sa" data-iast="r" data-cyr="р">र्</span> + <span lang="sa" data-iast="ma" data-cyr="ма">म</span>, <span lang="sa" data-iast="j" data-cyr="дж">ज्</span> + <span lang="sa" data-iast="ña" data-cyr="н̃а">ञ</span>.</p></details>
</div>
<h2>8. Похожие буквы</h2>
<div class="exercise">
<p>Чем различаются <span lang="sa" data-iast="ba" data-cyr="ба">ब</span> и <span lang="sa" data-iast="va" data-cyr="ва">व</span>, <span lang="sa" data-iast="ḍa" data-cyr="д̣а">ड</span> и <span lang="sa" data-iast="ṅa" data-cyr="н̇а">ङ</span>, <span lang="sa" data-iast="pa" data-cyr="па">प</span> и <span lang="sa" data-iast="ṣa" data-cyr="ш̣а">ष</span>?</p>
<details class="answer"><summary>Показать ответ</summary><p>У <span lang="sa" data-iast="ba" data-cyr="ба">ब</span> в петле косая чёрточка; у <span lang="sa" data-iast="ṅa" data-cyr="н̇а">ङ</span> справа точка; <span lang="sa" data-iast="ṣa" data-cyr="ш̣а">ष</span> — это <span lang="sa" data-iast="pa" data-cyr="па">प</span>, перечёркнутая косой чертой.</p></details>
</div>
<h2>9. Запишите деванагари</h2>
<div class="exercise">
<p>Как записать деванагари слова, которые читаются «веда», «гуру», «мантра», «йога»?</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="veda" data-cyr="веда">वेद</span> <span class="read" lang="sa" data-iast="guru" data-cyr="гуру">गुरु</span> <span class="read" lang="sa" data-iast="mantra" data-cyr="мантра">मन्त्र</span> <span class="read" lang="sa" data-iast="yoga" data-cyr="йога">योग</span></p></details>
</div>
<h2>10. Священный слог</h2>
<div class="exercise">
<p>Как читается знак <span lang="sa" data-iast="oṁ" data-cyr="ом̇">ॐ</span>, и как записать его буквами?</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="oṁ" data-cyr="ом̇">ॐ</span> — «ом»; буквами: <span class="read" lang="sa" data-iast="om" data-cyr="ом">ओम्</span></p></details>
</div>
</main>
</body>
</html>
