<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Лигатуры с буквой «р»</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Лигатуры с буквой «р»</h1>
<p>Когда две согласные стоят рядом без гласной между ними, их пишут вместе, одним знаком — лигатурой. С буквой <span lang="sa" data-iast="ra" data-cyr="ра">र</span> это делается особенно: у неё два сокращённых вида.</p>
<h2>Когда «р» идёт первой</h2>
<p>Если <span lang="sa" data-iast="ra" data-cyr="ра">र</span> стоит перед согласной, она превращается в маленький крючок над следующей буквой: <span lang="sa" data-iast="r" data-cyr="р">र्</span> + <span lang="sa" data-iast="ma" data-cyr="ма">म</span> = <span lang="sa" data-iast="rma" data-cyr="рма">र्म</span>. Крючок пишут над концом слога, но читают первым.</p>
<!-- generated: ligatures rma rga rya rpa -->
<table class="syllables">
<tr><td><span class="read" lang="sa" data-iast="rma" data-cyr="рма">र्म</span></td><td><span class="read" lang="sa" data-iast="rga" data-cyr="рга">र्ग</span></td><td><span class="read" lang="sa" data-iast="rya" data-cyr="рйа">र्य</span></td><td><span class="read" lang="sa" data-iast="rpa" data-cyr="рпа">र्प</span></td></tr>
<tr class="parts"><td><span lang="sa" data-iast="r" data-cyr="р">र्</span> + <span lang="sa" data-iast="ma" data-cyr="ма">म</span></td><td><span lang="sa" data-iast="r" data-cyr="р">र्</span> + <span lang="sa" data-iast="ga" data-cyr="га">ग</span></td><td><span lang="sa" data-iast="r" data-cyr="р">र्</span> + <span lang="sa" data-iast="ya" data-cyr="йа">य</span></td><td><span lang="sa" data-iast="r" data-cyr="р">र्</span> + <span lang="sa" data-iast="pa" data-cyr="па">प</span></td></tr>
</table>
<!-- end of generated -->
<h2>Когда «р» идёт второй</h2>
<p>Если <span lang="sa" data-iast="ra" data-cyr="ра">र</span> стоит после согласной, она становится косой чёрточкой внизу этой согласной: <span lang="sa" data-iast="p" data-cyr="п">प्</span> + <span lang="sa" data-iast="ra" data-cyr="ра">र</span> = <span lang="sa" data-iast="pra" data-cyr="пра">प्र</span>.</p>
<!-- generated: ligatures pra kra gra dra -->
<table class="syllables">
<tr><td><span class="read" lang="sa" data-iast="pra" data-cyr="пра">प्र</span></td><td><span class="read" lang="sa" data-iast="kra" data-cyr="кра">क्र</span></td><td><span class="read" lang="sa" data-iast="gra" data-cyr="гра">ग्र</span></td><td><span class="read" lang="sa" data-iast="dra" data-cyr="дра">द्र</span></td></tr>
<tr class="parts"><td><span lang="sa" data-iast="p" data-cyr="п">प्</span> + <span lang="sa" data-iast="ra" data-cyr="ра">र</span></td><td><span lang="sa" data-iast="k" data-cyr="к">क्</span> + <span lang="sa" data-iast="ra" data-cyr="ра">र</span></td><td><span lang="sa" data-iast="g" data-cyr="г">ग्</span> + <span lang="sa" data-iast="ra" data-cyr="ра">र</span></td><td><span lang="sa" data-iast="d" data-cyr="д">द्</span> + <span lang="sa" data-iast="ra" data-cyr="ра">र</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="karma" data-cyr="карма">कर्म</span></td><td>действие, дело; карма</td></tr>
<tr><td><span class="read" lang="sa" data-iast="mārga" data-cyr="ма̄рга">मार्ग</span></td><td>путь</td></tr>
<tr><td><span class="read" lang="sa" data-iast="sarpa" data-cyr="сарпа">सर्प</span></td><td>змея</td></tr>
<tr><td><span class="read" lang="sa" data-iast="priya" data-cyr="прийа">प्रिय</span></td><td>милый, дорогой</td></tr>
<tr><td><span class="read" lang="sa" data-iast="grāma" data-cyr="гра̄ма">ग्राम</span></td><td>деревня</td></tr>
<tr><td><span class="read" lang="sa" data-iast="krama" data-cyr="крама">क्रम</span></td><td>шаг; порядок</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="karma" data-cyr="карма">कर्म</span>, <span lang="sa" data-iast="priya" data-cyr="прийа">प्रिय</span>, <span lang="sa" data-iast="mārga" data-cyr="ма̄рга">मार्ग</span>, <span lang="sa" data-iast="grāma" data-cyr="гра̄ма">ग्राम</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="karma" data-cyr="карма">कर्म</span> <span class="read" lang="sa" data-iast="priya" data-cyr="прийа">प्रिय</span> <span class="read" lang="sa" data-iast="mārga" data-cyr="ма̄рга">मार्ग</span> <span class="read" lang="sa" data-iast="grāma" data-cyr="гра̄ма">ग्राम</span></p></details>
</div>
</main>
</body>
</html>
