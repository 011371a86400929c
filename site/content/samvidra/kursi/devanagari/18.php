<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Дифтонг «ау» в слоге</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Дифтонг «ау» в слоге</h1>
<p>Дифтонг «ау» пишется как «о», но с двумя чёрточками наверху: <span lang="sa" data-iast="ko" data-cyr="ко">को</span> → <span lang="sa" data-iast="kau" data-cyr="кау">कौ</span>.</p>
<!-- generated: sign au -->
<p class="signs"><span class="big" lang="sa" data-iast="◌au" data-cyr="◌ау">◌ौ</span></p>
<table class="syllables">
<tr><th>a</th><td><span class="read" lang="sa" data-iast="ra" data-cyr="ра">र</span></td><td><span class="read" lang="sa" data-iast="ma" data-cyr="ма">म</span></td><td><span class="read" lang="sa" data-iast="ka" data-cyr="ка">क</span></td><td><span class="read" lang="sa" data-iast="na" data-cyr="на">न</span></td><td><span class="read" lang="sa" data-iast="va" data-cyr="ва">व</span></td><td><span class="read" lang="sa" data-iast="la" data-cyr="ла">ल</span></td></tr>
<tr><th>au</th><td><span class="read" lang="sa" data-iast="rau" data-cyr="рау">रौ</span></td><td><span class="read" lang="sa" data-iast="mau" data-cyr="мау">मौ</span></td><td><span class="read" lang="sa" data-iast="kau" data-cyr="кау">कौ</span></td><td><span class="read" lang="sa" data-iast="nau" data-cyr="нау">नौ</span></td><td><span class="read" lang="sa" data-iast="vau" data-cyr="вау">वौ</span></td><td><span class="read" lang="sa" data-iast="lau" data-cyr="лау">लौ</span></td></tr>
</table>
<table class="syllables">
<tr><th>a</th><td><span class="read" lang="sa" data-iast="sa" data-cyr="са">स</span></td><td><span class="read" lang="sa" data-iast="pa" data-cyr="па">प</span></td><td><span class="read" lang="sa" data-iast="ta" data-cyr="та">त</span></td><td><span class="read" lang="sa" data-iast="ba" data-cyr="ба">ब</span></td><td><span class="read" lang="sa" data-iast="ha" data-cyr="ха">ह</span></td></tr>
<tr><th>au</th><td><span class="read" lang="sa" data-iast="sau" data-cyr="сау">सौ</span></td><td><span class="read" lang="sa" data-iast="pau" data-cyr="пау">पौ</span></td><td><span class="read" lang="sa" data-iast="tau" data-cyr="тау">तौ</span></td><td><span class="read" lang="sa" data-iast="bau" data-cyr="бау">बौ</span></td><td><span class="read" lang="sa" data-iast="hau" data-cyr="хау">हौ</span></td></tr>
</table>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>«А» плавно переходит в «у», как в слове «пауза», но в один слог. Дифтонг всегда долгий.</p>
<h2>Все значки гласных, которые мы знаем</h2>
<!-- generated: syllables ka -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>e</th><th>ai</th><th>o</th><th>au</th></tr>
<tr><th><span lang="sa" data-iast="ka" data-cyr="ка">क</span></th><td><span class="read" lang="sa" data-iast="ka" data-cyr="ка">क</span></td><td><span class="read" lang="sa" data-iast="kā" data-cyr="ка̄">का</span></td><td><span class="read" lang="sa" data-iast="ke" data-cyr="ке">के</span></td><td><span class="read" lang="sa" data-iast="kai" data-cyr="каи">कै</span></td><td><span class="read" lang="sa" data-iast="ko" data-cyr="ко">को</span></td><td><span class="read" lang="sa" data-iast="kau" data-cyr="кау">कौ</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="mauna" data-cyr="мауна">मौन</span></td><td>молчание</td></tr>
<tr><td><span class="read" lang="sa" data-iast="paura" data-cyr="паура">पौर</span></td><td>горожанин</td></tr>
<tr><td><span class="read" lang="sa" data-iast="saura" data-cyr="саура">सौर</span></td><td>солнечный</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слоги по порядку: <span lang="sa" data-iast="kā" data-cyr="ка̄">का</span>, <span lang="sa" data-iast="ko" data-cyr="ко">को</span>, <span lang="sa" data-iast="kau" data-cyr="кау">कौ</span>, <span lang="sa" data-iast="ke" data-cyr="ке">के</span>, <span lang="sa" data-iast="kai" data-cyr="каи">कै</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="kā" data-cyr="ка̄">का</span> <span class="read" lang="sa" data-iast="ko" data-cyr="ко">को</span> <span class="read" lang="sa" data-iast="kau" data-cyr="кау">कौ</span> <span class="read" lang="sa" data-iast="ke" data-cyr="ке">के</span> <span class="read" lang="sa" data-iast="kai" data-cyr="каи">कै</span></p></details>
</div>
</main>
</body>
</html>
