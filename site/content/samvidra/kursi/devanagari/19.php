<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Придыхание</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Придыхание</h1>
<p>В санскрите у многих согласных есть пара: тот же звук, но с сильным выдохом после него. Этот выдох называется придыханием, а такие согласные — придыхательными, <span class="term" lang="sa" data-iast="mahāprāṇa" data-cyr="маха̄пра̄н̣а">महाप्राण</span>, «с большим дыханием». Непридыхательные — <span class="term" lang="sa" data-iast="alpaprāṇa" data-cyr="алпапра̄н̣а">अल्पप्राण</span>, «с малым дыханием».</p>
<h2>Как услышать придыхание</h2>
<p>Поднесите ладонь ко рту и скажите «па». Почти ничего не почувствуете: это непридыхательная <span lang="sa" data-iast="pa" data-cyr="па">प</span>. Теперь скажите «п», а сразу за ним — выдох «х», и только потом «а»: «пха». Ладонь почувствует струю воздуха. Это придыхательная «пха» — совсем не русское «ф».</p>
<p>Придыхание меняет смысл слова так же, как долгота гласной. Поэтому в санскрите «ка» и «кха» — разные буквы, а не два произношения одной.</p>
<h2>Десять пар</h2>
<p>Вот все пары: слева знакомые или будущие непридыхательные, справа — придыхательные. Придыхательные мы выучим во второй половине курса.</p>
<table class="syllables">
<tr><th>без выдоха</th><td><span class="read" lang="sa" data-iast="ka" data-cyr="ка">क</span></td><td><span class="read" lang="sa" data-iast="ga" data-cyr="га">ग</span></td><td><span class="read" lang="sa" data-iast="ca" data-cyr="ча">च</span></td><td><span class="read" lang="sa" data-iast="ja" data-cyr="джа">ज</span></td><td><span class="read" lang="sa" data-iast="ṭa" data-cyr="т̣а">ट</span></td></tr>
<tr><th>с выдохом</th><td><span class="read" lang="sa" data-iast="kha" data-cyr="кха">ख</span></td><td><span class="read" lang="sa" data-iast="gha" data-cyr="гха">घ</span></td><td><span class="read" lang="sa" data-iast="cha" data-cyr="чха">छ</span></td><td><span class="read" lang="sa" data-iast="jha" data-cyr="джха">झ</span></td><td><span class="read" lang="sa" data-iast="ṭha" data-cyr="т̣ха">ठ</span></td></tr>
</table>
<table class="syllables">
<tr><th>без выдоха</th><td><span class="read" lang="sa" data-iast="ḍa" data-cyr="д̣а">ड</span></td><td><span class="read" lang="sa" data-iast="ta" data-cyr="та">त</span></td><td><span class="read" lang="sa" data-iast="da" data-cyr="да">द</span></td><td><span class="read" lang="sa" data-iast="pa" data-cyr="па">प</span></td><td><span class="read" lang="sa" data-iast="ba" data-cyr="ба">ब</span></td></tr>
<tr><th>с выдохом</th><td><span class="read" lang="sa" data-iast="ḍha" data-cyr="д̣ха">ढ</span></td><td><span class="read" lang="sa" data-iast="tha" data-cyr="тха">थ</span></td><td><span class="read" lang="sa" data-iast="dha" data-cyr="дха">ध</span></td><td><span class="read" lang="sa" data-iast="pha" data-cyr="пха">फ</span></td><td><span class="read" lang="sa" data-iast="bha" data-cyr="бха">भ</span></td></tr>
</table>
<p>В латинской записи и в кириллице придыхание пишут буквой «h» или «х» после согласной: «kh», «кх». Это один звук, а не два.</p>
<h2>Наши буквы по дыханию</h2>
<p>Традиция делит по дыханию и шипящие с <span lang="sa" data-iast="ha" data-cyr="ха">ह</span>: их тянут на долгом выдохе, поэтому они тоже «с большим дыханием».</p>
<!-- generated: group breath -->
<table class="words">
<tr><th>непридыхательный<br/><i>alpaprāṇa</i></th><td><span lang="sa" data-iast="ka" data-cyr="ка">क</span> <span lang="sa" data-iast="ta" data-cyr="та">त</span> <span lang="sa" data-iast="na" data-cyr="на">न</span> <span lang="sa" data-iast="pa" data-cyr="па">प</span> <span lang="sa" data-iast="ba" data-cyr="ба">ब</span> <span lang="sa" data-iast="ma" data-cyr="ма">म</span> <span lang="sa" data-iast="ra" data-cyr="ра">र</span> <span lang="sa" data-iast="la" data-cyr="ла">ल</span> <span lang="sa" data-iast="va" data-cyr="ва">व</span></td></tr>
<tr><th>придыхательный<br/><i>mahāprāṇa</i></th><td><span lang="sa" data-iast="sa" data-cyr="са">स</span> <span lang="sa" data-iast="ha" data-cyr="ха">ह</span></td></tr>
</table>
<!-- end of generated -->
<h2>Упражнение</h2>
<div class="exercise">
<p>Какие из уже знакомых букв традиция считает «с большим дыханием»: <span lang="sa" data-iast="ka" data-cyr="ка">क</span>, <span lang="sa" data-iast="sa" data-cyr="са">स</span>, <span lang="sa" data-iast="ha" data-cyr="ха">ह</span>, <span lang="sa" data-iast="ma" data-cyr="ма">म</span>?</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="sa" data-cyr="са">स</span> и <span lang="sa" data-iast="ha" data-cyr="ха">ह</span>; <span lang="sa" data-iast="ka" data-cyr="ка">क</span> и <span lang="sa" data-iast="ma" data-cyr="ма">म</span> — «с малым дыханием».</p></details>
</div>
</main>
</body>
</html>
