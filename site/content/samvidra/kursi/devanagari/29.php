<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Оставляем слог без гласной</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Оставляем слог без гласной</h1>
<p>Каждая согласная деванагари читается с краткой «а». А если слово кончается на согласную, как санскритское <span lang="sa" data-iast="manas" data-cyr="манас">मनस्</span>, «ум»? Для этого есть значок <span class="term" lang="sa" data-iast="virāma" data-cyr="вира̄ма">विराम</span> — «остановка»: косая чёрточка под согласной. Она убирает «а», и остаётся голый согласный звук.</p>
<!-- generated: mark virama -->
<table class="syllables">
<tr><td><span class="read" lang="sa" data-iast="ra" data-cyr="ра">र</span></td><td><span class="read" lang="sa" data-iast="ma" data-cyr="ма">म</span></td><td><span class="read" lang="sa" data-iast="ka" data-cyr="ка">क</span></td><td><span class="read" lang="sa" data-iast="na" data-cyr="на">न</span></td><td><span class="read" lang="sa" data-iast="va" data-cyr="ва">व</span></td></tr>
<tr><td><span class="read" lang="sa" data-iast="r" data-cyr="р">र्</span></td><td><span class="read" lang="sa" data-iast="m" data-cyr="м">म्</span></td><td><span class="read" lang="sa" data-iast="k" data-cyr="к">क्</span></td><td><span class="read" lang="sa" data-iast="n" data-cyr="н">न्</span></td><td><span class="read" lang="sa" data-iast="v" data-cyr="в">व्</span></td></tr>
</table>
<table class="syllables">
<tr><td><span class="read" lang="sa" data-iast="la" data-cyr="ла">ल</span></td><td><span class="read" lang="sa" data-iast="sa" data-cyr="са">स</span></td><td><span class="read" lang="sa" data-iast="pa" data-cyr="па">प</span></td><td><span class="read" lang="sa" data-iast="ta" data-cyr="та">त</span></td><td><span class="read" lang="sa" data-iast="ba" data-cyr="ба">ब</span></td></tr>
<tr><td><span class="read" lang="sa" data-iast="l" data-cyr="л">ल्</span></td><td><span class="read" lang="sa" data-iast="s" data-cyr="с">स्</span></td><td><span class="read" lang="sa" data-iast="p" data-cyr="п">प्</span></td><td><span class="read" lang="sa" data-iast="t" data-cyr="т">त्</span></td><td><span class="read" lang="sa" data-iast="b" data-cyr="б">ब्</span></td></tr>
</table>
<table class="syllables">
<tr><td><span class="read" lang="sa" data-iast="ha" data-cyr="ха">ह</span></td><td><span class="read" lang="sa" data-iast="ga" data-cyr="га">ग</span></td><td><span class="read" lang="sa" data-iast="da" data-cyr="да">द</span></td><td><span class="read" lang="sa" data-iast="ya" data-cyr="йа">य</span></td><td><span class="read" lang="sa" data-iast="śa" data-cyr="ш́а">श</span></td></tr>
<tr><td><span class="read" lang="sa" data-iast="h" data-cyr="х">ह्</span></td><td><span class="read" lang="sa" data-iast="g" data-cyr="г">ग्</span></td><td><span class="read" lang="sa" data-iast="d" data-cyr="д">द्</span></td><td><span class="read" lang="sa" data-iast="y" data-cyr="й">य्</span></td><td><span class="read" lang="sa" data-iast="ś" data-cyr="ш́">श्</span></td></tr>
</table>
<!-- end of generated -->
<h2>Как читать</h2>
<p><span lang="sa" data-iast="sa" data-cyr="са">स</span> читается «са», <span lang="sa" data-iast="s" data-cyr="с">स्</span> — просто «с». Вирама чаще всего стоит в конце слова. Если же внутри слова одна согласная без гласной встречается с другой, их обычно пишут слитно, одним знаком — лигатурой. О лигатурах мы поговорим позже, а пока смотрите на вираму как на знак «здесь гласной нет».</p>
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="manas" data-cyr="манас">मनस्</span></td><td>ум</td></tr>
<tr><td><span class="read" lang="sa" data-iast="vāk" data-cyr="ва̄к">वाक्</span></td><td>речь</td></tr>
<tr><td><span class="read" lang="sa" data-iast="sat" data-cyr="сат">सत्</span></td><td>сущее, истинное</td></tr>
<tr><td><span class="read" lang="sa" data-iast="tamas" data-cyr="тамас">तमस्</span></td><td>тьма</td></tr>
<tr><td><span class="read" lang="sa" data-iast="marut" data-cyr="марут">मरुत्</span></td><td>ветер; Маруты, боги бури</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова и найдите в них согласные без гласной: <span lang="sa" data-iast="vāk" data-cyr="ва̄к">वाक्</span>, <span lang="sa" data-iast="tamas" data-cyr="тамас">तमस्</span>, <span lang="sa" data-iast="marut" data-cyr="марут">मरुत्</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="vāk" data-cyr="ва̄к">वाक्</span> <span class="read" lang="sa" data-iast="tamas" data-cyr="тамас">तमस्</span> <span class="read" lang="sa" data-iast="marut" data-cyr="марут">मरुत्</span> Без гласной — последние согласные: «к», «с», «т».</p></details>
</div>
</main>
</body>
</html>
