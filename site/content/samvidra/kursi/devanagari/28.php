<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Иллюстрация разбиения слова на части</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Иллюстрация разбиения слова на части</h1>
<p>Слово в деванагари состоит из слогов-букв, <span class="term" lang="sa" data-iast="akṣara" data-cyr="акш̣ара">अक्षर</span>. Каждый такой слог — это согласная с гласной (краткая «а» не пишется, остальные гласные — значками) или одна гласная. Чтобы прочесть длинное слово, разбейте его на слоги.</p>
<h2>Название самого письма</h2>
<p>Слово <span lang="sa" data-iast="devanāgarī" data-cyr="девана̄гарӣ">देवनागरी</span> делится на пять слогов:</p>
<table class="syllables">
<tr><td><span class="read" lang="sa" data-iast="de" data-cyr="де">दे</span></td><td><span class="read" lang="sa" data-iast="va" data-cyr="ва">व</span></td><td><span class="read" lang="sa" data-iast="nā" data-cyr="на̄">ना</span></td><td><span class="read" lang="sa" data-iast="ga" data-cyr="га">ग</span></td><td><span class="read" lang="sa" data-iast="rī" data-cyr="рӣ">री</span></td></tr>
<tr class="parts"><td><span lang="sa" data-iast="da" data-cyr="да">द</span> + <span lang="sa" data-iast="e" data-cyr="е">े</span></td><td><span lang="sa" data-iast="va" data-cyr="ва">व</span></td><td><span lang="sa" data-iast="na" data-cyr="на">न</span> + <span lang="sa" data-iast="ā" data-cyr="а̄">ा</span></td><td><span lang="sa" data-iast="ga" data-cyr="га">ग</span></td><td><span lang="sa" data-iast="ra" data-cyr="ра">र</span> + <span lang="sa" data-iast="ī" data-cyr="ӣ">ी</span></td></tr>
</table>
<p>Каждая согласная несёт свою гласную: значок или невидимую краткую «а». Значок краткой «и» стоит перед согласной, но относится к ней: если он встретится, прочтите сначала согласную.</p>
<h2>Горы</h2>
<p>Слово <span lang="sa" data-iast="himālaya" data-cyr="хима̄лайа">हिमालय</span> — «обитель снега», Гималаи:</p>
<table class="syllables">
<tr><td><span class="read" lang="sa" data-iast="hi" data-cyr="хи">हि</span></td><td><span class="read" lang="sa" data-iast="mā" data-cyr="ма̄">मा</span></td><td><span class="read" lang="sa" data-iast="la" data-cyr="ла">ल</span></td><td><span class="read" lang="sa" data-iast="ya" data-cyr="йа">य</span></td></tr>
<tr class="parts"><td><span lang="sa" data-iast="ha" data-cyr="ха">ह</span> + <span lang="sa" data-iast="i" data-cyr="и">ि</span></td><td><span lang="sa" data-iast="ma" data-cyr="ма">म</span> + <span lang="sa" data-iast="ā" data-cyr="а̄">ा</span></td><td><span lang="sa" data-iast="la" data-cyr="ла">ल</span></td><td><span lang="sa" data-iast="ya" data-cyr="йа">य</span></td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Разбейте на слоги и прочтите: <span lang="sa" data-iast="sarovara" data-cyr="саровара">सरोवर</span> (озеро), <span lang="sa" data-iast="kokila" data-cyr="кокила">कोकिल</span> (кукушка).</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="sa" data-cyr="са">स</span>-<span lang="sa" data-iast="ro" data-cyr="ро">रो</span>-<span lang="sa" data-iast="va" data-cyr="ва">व</span>-<span lang="sa" data-iast="ra" data-cyr="ра">र</span>: <span class="read" lang="sa" data-iast="sarovara" data-cyr="саровара">सरोवर</span>; <span lang="sa" data-iast="ko" data-cyr="ко">को</span>-<span lang="sa" data-iast="ki" data-cyr="ки">कि</span>-<span lang="sa" data-iast="la" data-cyr="ла">ल</span>: <span class="read" lang="sa" data-iast="kokila" data-cyr="кокила">कोकिल</span></p></details>
</div>
</main>
</body>
</html>
