<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Гласная «е» в слоге</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Гласная «е» в слоге</h1>
<p>Гласная «е» после согласной пишется чёрточкой, поднятой над верхней чертой: <span lang="sa" data-iast="ka" data-cyr="ка">क</span> → <span lang="sa" data-iast="ke" data-cyr="ке">के</span>. В отличие от «о», вертикальной палочки у неё нет.</p>
<!-- generated: sign e -->
<p class="signs"><span class="big" lang="sa" data-iast="◌e" data-cyr="◌е">◌े</span></p>
<table class="syllables">
<tr><th>a</th><td><span class="read" lang="sa" data-iast="ra" data-cyr="ра">र</span></td><td><span class="read" lang="sa" data-iast="ma" data-cyr="ма">म</span></td><td><span class="read" lang="sa" data-iast="ka" data-cyr="ка">क</span></td><td><span class="read" lang="sa" data-iast="na" data-cyr="на">न</span></td><td><span class="read" lang="sa" data-iast="va" data-cyr="ва">व</span></td><td><span class="read" lang="sa" data-iast="la" data-cyr="ла">ल</span></td></tr>
<tr><th>e</th><td><span class="read" lang="sa" data-iast="re" data-cyr="ре">रे</span></td><td><span class="read" lang="sa" data-iast="me" data-cyr="ме">मे</span></td><td><span class="read" lang="sa" data-iast="ke" data-cyr="ке">के</span></td><td><span class="read" lang="sa" data-iast="ne" data-cyr="не">ने</span></td><td><span class="read" lang="sa" data-iast="ve" data-cyr="ве">वे</span></td><td><span class="read" lang="sa" data-iast="le" data-cyr="ле">ले</span></td></tr>
</table>
<table class="syllables">
<tr><th>a</th><td><span class="read" lang="sa" data-iast="sa" data-cyr="са">स</span></td><td><span class="read" lang="sa" data-iast="pa" data-cyr="па">प</span></td><td><span class="read" lang="sa" data-iast="ta" data-cyr="та">त</span></td><td><span class="read" lang="sa" data-iast="ba" data-cyr="ба">ब</span></td><td><span class="read" lang="sa" data-iast="ha" data-cyr="ха">ह</span></td></tr>
<tr><th>e</th><td><span class="read" lang="sa" data-iast="se" data-cyr="се">से</span></td><td><span class="read" lang="sa" data-iast="pe" data-cyr="пе">पे</span></td><td><span class="read" lang="sa" data-iast="te" data-cyr="те">ते</span></td><td><span class="read" lang="sa" data-iast="be" data-cyr="бе">बे</span></td><td><span class="read" lang="sa" data-iast="he" data-cyr="хе">हे</span></td></tr>
</table>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Санскритская «е» всегда долгая, две моры, и звучит как «э» в слове «эхо», только дольше. Согласная перед ней не смягчается: <span lang="sa" data-iast="ke" data-cyr="ке">के</span> читается твёрдо, «кэ». Как и «о», это двугласный звук: он рождается в гортани и на нёбе, между «а» и «и».</p>
<h2>Слоги</h2>
<!-- generated: syllables ka ta na ma sa -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>e</th><th>o</th></tr>
<tr><th><span lang="sa" data-iast="ka" data-cyr="ка">क</span></th><td><span class="read" lang="sa" data-iast="ka" data-cyr="ка">क</span></td><td><span class="read" lang="sa" data-iast="kā" data-cyr="ка̄">का</span></td><td><span class="read" lang="sa" data-iast="ke" data-cyr="ке">के</span></td><td><span class="read" lang="sa" data-iast="ko" data-cyr="ко">को</span></td></tr>
<tr><th><span lang="sa" data-iast="ta" data-cyr="та">त</span></th><td><span class="read" lang="sa" data-iast="ta" data-cyr="та">त</span></td><td><span class="read" lang="sa" data-iast="tā" data-cyr="та̄">ता</span></td><td><span class="read" lang="sa" data-iast="te" data-cyr="те">ते</span></td><td><span class="read" lang="sa" data-iast="to" data-cyr="то">तो</span></td></tr>
<tr><th><span lang="sa" data-iast="na" data-cyr="на">न</span></th><td><span class="read" lang="sa" data-iast="na" data-cyr="на">न</span></td><td><span class="read" lang="sa" data-iast="nā" data-cyr="на̄">ना</span></td><td><span class="read" lang="sa" data-iast="ne" data-cyr="не">ने</span></td><td><span class="read" lang="sa" data-iast="no" data-cyr="но">नो</span></td></tr>
<tr><th><span lang="sa" data-iast="ma" data-cyr="ма">म</span></th><td><span class="read" lang="sa" data-iast="ma" data-cyr="ма">म</span></td><td><span class="read" lang="sa" data-iast="mā" data-cyr="ма̄">मा</span></td><td><span class="read" lang="sa" data-iast="me" data-cyr="ме">मे</span></td><td><span class="read" lang="sa" data-iast="mo" data-cyr="мо">मो</span></td></tr>
<tr><th><span lang="sa" data-iast="sa" data-cyr="са">स</span></th><td><span class="read" lang="sa" data-iast="sa" data-cyr="са">स</span></td><td><span class="read" lang="sa" data-iast="sā" data-cyr="са̄">सा</span></td><td><span class="read" lang="sa" data-iast="se" data-cyr="се">से</span></td><td><span class="read" lang="sa" data-iast="so" data-cyr="со">सो</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="senā" data-cyr="сена̄">सेना</span></td><td>войско</td></tr>
<tr><td><span class="read" lang="sa" data-iast="sevā" data-cyr="сева̄">सेवा</span></td><td>служение</td></tr>
<tr><td><span class="read" lang="sa" data-iast="hema" data-cyr="хема">हेम</span></td><td>золото</td></tr>
<tr><td><span class="read" lang="sa" data-iast="kevala" data-cyr="кевала">केवल</span></td><td>только, единственный</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="senā" data-cyr="сена̄">सेना</span>, <span lang="sa" data-iast="sevā" data-cyr="сева̄">सेवा</span>, <span lang="sa" data-iast="kevala" data-cyr="кевала">केवल</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="senā" data-cyr="сена̄">सेना</span> <span class="read" lang="sa" data-iast="sevā" data-cyr="сева̄">सेवा</span> <span class="read" lang="sa" data-iast="kevala" data-cyr="кевала">केवल</span></p></details>
</div>
</main>
</body>
</html>
