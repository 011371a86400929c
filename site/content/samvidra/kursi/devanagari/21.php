<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Совет от Маркаты</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Совет от Маркаты</h1>
<div class="says">
<img src="/samvidra/pictures/markata.svg" alt="Марката"/>
<blockquote><p>Снова я, Марката! Мой второй совет: говорите вслух. Санскрит — язык звучащий, и буква выучена только тогда, когда вы её и узнаёте, и произносите. Слушайте запись, повторяйте за ней и следите за долготой и придыханием.</p></blockquote>
</div>
<h2>Как учить звуки</h2>
<ul>
<li>В каждом уроке буквы нажмите «Послушать» и повторите звук несколько раз.</li>
<li>Тренажёр «Правильное расположение языка» во вкладке «Тренировки» показывает, где во рту рождается каждый звук.</li>
<li>Тренажёр «Прописи деванагари» поможет научиться писать буквы рукой.</li>
<li>Читайте слова по слогам, а потом целиком, не торопясь: сначала правильно, потом быстро.</li>
</ul>
<h2>Звонкие и глухие</h2>
<p>Ещё одно свойство звука — голос. Положите пальцы на горло и скажите «ба»: горло дрожит, звук звонкий. Скажите «па» — дрожи нет, звук глухой. Вот все знакомые согласные по этому признаку:</p>
<!-- generated: group voice -->
<table class="words">
<tr><th>глухой<br/><i>aghoṣa</i></th><td><span lang="sa" data-iast="ka" data-cyr="ка">क</span> <span lang="sa" data-iast="ta" data-cyr="та">त</span> <span lang="sa" data-iast="pa" data-cyr="па">प</span> <span lang="sa" data-iast="sa" data-cyr="са">स</span></td></tr>
<tr><th>звонкий<br/><i>ghoṣa</i></th><td><span lang="sa" data-iast="na" data-cyr="на">न</span> <span lang="sa" data-iast="ba" data-cyr="ба">ब</span> <span lang="sa" data-iast="ma" data-cyr="ма">म</span> <span lang="sa" data-iast="ha" data-cyr="ха">ह</span> <span lang="sa" data-iast="ra" data-cyr="ра">र</span> <span lang="sa" data-iast="la" data-cyr="ла">ल</span> <span lang="sa" data-iast="va" data-cyr="ва">व</span></td></tr>
</table>
<!-- end of generated -->
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите вслух, следя за долгими гласными: <span lang="sa" data-iast="sevā" data-cyr="сева̄">सेवा</span>, <span lang="sa" data-iast="mauna" data-cyr="мауна">मौन</span>, <span lang="sa" data-iast="kevala" data-cyr="кевала">केवल</span>, <span lang="sa" data-iast="kavi" data-cyr="кави">कवि</span>, <span lang="sa" data-iast="sītā" data-cyr="сӣта̄">सीता</span>, <span lang="sa" data-iast="kailāsa" data-cyr="каила̄са">कैलास</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="sevā" data-cyr="сева̄">सेवा</span> <span class="read" lang="sa" data-iast="mauna" data-cyr="мауна">मौन</span> <span class="read" lang="sa" data-iast="kevala" data-cyr="кевала">केवल</span> <span class="read" lang="sa" data-iast="kavi" data-cyr="кави">कवि</span> <span class="read" lang="sa" data-iast="sītā" data-cyr="сӣта̄">सीता</span> <span class="read" lang="sa" data-iast="kailāsa" data-cyr="каила̄са">कैलास</span></p></details>
</div>
</main>
</body>
</html>
