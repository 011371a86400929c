<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Гласная «у» в слоге</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Гласная «у» в слоге</h1>
<p>Гласная «у», как и «и», бывает краткой и долгой. Обе пишутся крючками под согласной: краткая <span lang="sa" data-iast="ku" data-cyr="ку">कु</span>, долгая <span lang="sa" data-iast="kū" data-cyr="кӯ">कू</span> — крючок повёрнут в другую сторону.</p>
<!-- generated: sign u ū -->
<p class="signs"><span class="big" lang="sa" data-iast="◌u" data-cyr="◌у">◌ु</span> <span class="big" lang="sa" data-iast="◌ū" data-cyr="◌ӯ">◌ू</span></p>
<table class="syllables">
<tr><th>a</th><td><span class="read" lang="sa" data-iast="ra" data-cyr="ра">र</span></td><td><span class="read" lang="sa" data-iast="ma" data-cyr="ма">म</span></td><td><span class="read" lang="sa" data-iast="ka" data-cyr="ка">क</span></td><td><span class="read" lang="sa" data-iast="na" data-cyr="на">न</span></td><td><span class="read" lang="sa" data-iast="va" data-cyr="ва">व</span></td></tr>
<tr><th>u</th><td><span class="read" lang="sa" data-iast="ru" data-cyr="ру">रु</span></td><td><span class="read" lang="sa" data-iast="mu" data-cyr="му">मु</span></td><td><span class="read" lang="sa" data-iast="ku" data-cyr="ку">कु</span></td><td><span class="read" lang="sa" data-iast="nu" data-cyr="ну">नु</span></td><td><span class="read" lang="sa" data-iast="vu" data-cyr="ву">वु</span></td></tr>
<tr><th>ū</th><td><span class="read" lang="sa" data-iast="rū" data-cyr="рӯ">रू</span></td><td><span class="read" lang="sa" data-iast="mū" data-cyr="мӯ">मू</span></td><td><span class="read" lang="sa" data-iast="kū" data-cyr="кӯ">कू</span></td><td><span class="read" lang="sa" data-iast="nū" data-cyr="нӯ">नू</span></td><td><span class="read" lang="sa" data-iast="vū" data-cyr="вӯ">वू</span></td></tr>
</table>
<table class="syllables">
<tr><th>a</th><td><span class="read" lang="sa" data-iast="la" data-cyr="ла">ल</span></td><td><span class="read" lang="sa" data-iast="sa" data-cyr="са">स</span></td><td><span class="read" lang="sa" data-iast="pa" data-cyr="па">प</span></td><td><span class="read" lang="sa" data-iast="ta" data-cyr="та">त</span></td><td><span class="read" lang="sa" data-iast="ba" data-cyr="ба">ब</span></td></tr>
<tr><th>u</th><td><span class="read" lang="sa" data-iast="lu" data-cyr="лу">लु</span></td><td><span class="read" lang="sa" data-iast="su" data-cyr="су">सु</span></td><td><span class="read" lang="sa" data-iast="pu" data-cyr="пу">पु</span></td><td><span class="read" lang="sa" data-iast="tu" data-cyr="ту">तु</span></td><td><span class="read" lang="sa" data-iast="bu" data-cyr="бу">बु</span></td></tr>
<tr><th>ū</th><td><span class="read" lang="sa" data-iast="lū" data-cyr="лӯ">लू</span></td><td><span class="read" lang="sa" data-iast="sū" data-cyr="сӯ">सू</span></td><td><span class="read" lang="sa" data-iast="pū" data-cyr="пӯ">पू</span></td><td><span class="read" lang="sa" data-iast="tū" data-cyr="тӯ">तू</span></td><td><span class="read" lang="sa" data-iast="bū" data-cyr="бӯ">बू</span></td></tr>
</table>
<table class="syllables">
<tr><th>a</th><td><span class="read" lang="sa" data-iast="ha" data-cyr="ха">ह</span></td><td><span class="read" lang="sa" data-iast="ga" data-cyr="га">ग</span></td><td><span class="read" lang="sa" data-iast="da" data-cyr="да">द</span></td><td><span class="read" lang="sa" data-iast="ya" data-cyr="йа">य</span></td><td><span class="read" lang="sa" data-iast="śa" data-cyr="ш́а">श</span></td></tr>
<tr><th>u</th><td><span class="read" lang="sa" data-iast="hu" data-cyr="ху">हु</span></td><td><span class="read" lang="sa" data-iast="gu" data-cyr="гу">गु</span></td><td><span class="read" lang="sa" data-iast="du" data-cyr="ду">दु</span></td><td><span class="read" lang="sa" data-iast="yu" data-cyr="йу">यु</span></td><td><span class="read" lang="sa" data-iast="śu" data-cyr="ш́у">शु</span></td></tr>
<tr><th>ū</th><td><span class="read" lang="sa" data-iast="hū" data-cyr="хӯ">हू</span></td><td><span class="read" lang="sa" data-iast="gū" data-cyr="гӯ">गू</span></td><td><span class="read" lang="sa" data-iast="dū" data-cyr="дӯ">दू</span></td><td><span class="read" lang="sa" data-iast="yū" data-cyr="йӯ">यू</span></td><td><span class="read" lang="sa" data-iast="śū" data-cyr="ш́ӯ">शू</span></td></tr>
</table>
<!-- end of generated -->
<p>С <span lang="sa" data-iast="ra" data-cyr="ра">र</span> значки «у» пишутся иначе, не снизу, а сбоку: <span lang="sa" data-iast="ru" data-cyr="ру">रु</span>, <span lang="sa" data-iast="rū" data-cyr="рӯ">रू</span>. Запомните эти два слога отдельно.</p>
<h2>Как произносится</h2>
<p>Краткая «у» — как в слове «тук», долгая — вдвое дольше. Место обеих — губы: губы округляются и вытягиваются.</p>
<h2>Слоги</h2>
<!-- generated: syllables ka ra da ma -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>i</th><th>ī</th><th>u</th><th>ū</th></tr>
<tr><th><span lang="sa" data-iast="ka" data-cyr="ка">क</span></th><td><span class="read" lang="sa" data-iast="ka" data-cyr="ка">क</span></td><td><span class="read" lang="sa" data-iast="kā" data-cyr="ка̄">का</span></td><td><span class="read" lang="sa" data-iast="ki" data-cyr="ки">कि</span></td><td><span class="read" lang="sa" data-iast="kī" data-cyr="кӣ">की</span></td><td><span class="read" lang="sa" data-iast="ku" data-cyr="ку">कु</span></td><td><span class="read" lang="sa" data-iast="kū" data-cyr="кӯ">कू</span></td></tr>
<tr><th><span lang="sa" data-iast="ra" data-cyr="ра">र</span></th><td><span class="read" lang="sa" data-iast="ra" data-cyr="ра">र</span></td><td><span class="read" lang="sa" data-iast="rā" data-cyr="ра̄">रा</span></td><td><span class="read" lang="sa" data-iast="ri" data-cyr="ри">रि</span></td><td><span class="read" lang="sa" data-iast="rī" data-cyr="рӣ">री</span></td><td><span class="read" lang="sa" data-iast="ru" data-cyr="ру">रु</span></td><td><span class="read" lang="sa" data-iast="rū" data-cyr="рӯ">रू</span></td></tr>
<tr><th><span lang="sa" data-iast="da" data-cyr="да">द</span></th><td><span class="read" lang="sa" data-iast="da" data-cyr="да">द</span></td><td><span class="read" lang="sa" data-iast="dā" data-cyr="да̄">दा</span></td><td><span class="read" lang="sa" data-iast="di" data-cyr="ди">दि</span></td><td><span class="read" lang="sa" data-iast="dī" data-cyr="дӣ">दी</span></td><td><span class="read" lang="sa" data-iast="du" data-cyr="ду">दु</span></td><td><span class="read" lang="sa" data-iast="dū" data-cyr="дӯ">दू</span></td></tr>
<tr><th><span lang="sa" data-iast="ma" data-cyr="ма">म</span></th><td><span class="read" lang="sa" data-iast="ma" data-cyr="ма">म</span></td><td><span class="read" lang="sa" data-iast="mā" data-cyr="ма̄">मा</span></td><td><span class="read" lang="sa" data-iast="mi" data-cyr="ми">मि</span></td><td><span class="read" lang="sa" data-iast="mī" data-cyr="мӣ">मी</span></td><td><span class="read" lang="sa" data-iast="mu" data-cyr="му">मु</span></td><td><span class="read" lang="sa" data-iast="mū" data-cyr="мӯ">मू</span></td></tr>
</table>
<table class="syllables">
<tr><th></th><th>ṛ</th><th>e</th><th>ai</th><th>o</th><th>au</th></tr>
<tr><th><span lang="sa" data-iast="ka" data-cyr="ка">क</span></th><td><span class="read" lang="sa" data-iast="kṛ" data-cyr="кр̣">कृ</span></td><td><span class="read" lang="sa" data-iast="ke" data-cyr="ке">के</span></td><td><span class="read" lang="sa" data-iast="kai" data-cyr="каи">कै</span></td><td><span class="read" lang="sa" data-iast="ko" data-cyr="ко">को</span></td><td><span class="read" lang="sa" data-iast="kau" data-cyr="кау">कौ</span></td></tr>
<tr><th><span lang="sa" data-iast="ra" data-cyr="ра">र</span></th><td><span class="read" lang="sa" data-iast="rṛ" data-cyr="рр̣">रृ</span></td><td><span class="read" lang="sa" data-iast="re" data-cyr="ре">रे</span></td><td><span class="read" lang="sa" data-iast="rai" data-cyr="раи">रै</span></td><td><span class="read" lang="sa" data-iast="ro" data-cyr="ро">रो</span></td><td><span class="read" lang="sa" data-iast="rau" data-cyr="рау">रौ</span></td></tr>
<tr><th><span lang="sa" data-iast="da" data-cyr="да">द</span></th><td><span class="read" lang="sa" data-iast="dṛ" data-cyr="др̣">दृ</span></td><td><span class="read" lang="sa" data-iast="de" data-cyr="де">दे</span></td><td><span class="read" lang="sa" data-iast="dai" data-cyr="даи">दै</span></td><td><span class="read" lang="sa" data-iast="do" data-cyr="до">दो</span></td><td><span class="read" lang="sa" data-iast="dau" data-cyr="дау">दौ</span></td></tr>
<tr><th><span lang="sa" data-iast="ma" data-cyr="ма">म</span></th><td><span class="read" lang="sa" data-iast="mṛ" data-cyr="мр̣">मृ</span></td><td><span class="read" lang="sa" data-iast="me" data-cyr="ме">मे</span></td><td><span class="read" lang="sa" data-iast="mai" data-cyr="маи">मै</span></td><td><span class="read" lang="sa" data-iast="mo" data-cyr="мо">मो</span></td><td><span class="read" lang="sa" data-iast="mau" data-cyr="мау">मौ</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="guru" data-cyr="гуру">गुरु</span></td><td>учитель; тяжёлый</td></tr>
<tr><td><span class="read" lang="sa" data-iast="rūpa" data-cyr="рӯпа">रूप</span></td><td>облик, форма</td></tr>
<tr><td><span class="read" lang="sa" data-iast="pura" data-cyr="пура">पुर</span></td><td>город</td></tr>
<tr><td><span class="read" lang="sa" data-iast="suta" data-cyr="сута">सुत</span></td><td>сын</td></tr>
<tr><td><span class="read" lang="sa" data-iast="kula" data-cyr="кула">कुल</span></td><td>род, семья</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="guru" data-cyr="гуру">गुरु</span>, <span lang="sa" data-iast="rūpa" data-cyr="рӯпа">रूप</span>, <span lang="sa" data-iast="kula" data-cyr="кула">कुल</span>, <span lang="sa" data-iast="suta" data-cyr="сута">सुत</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="guru" data-cyr="гуру">गुरु</span> <span class="read" lang="sa" data-iast="rūpa" data-cyr="рӯпа">रूप</span> <span class="read" lang="sa" data-iast="kula" data-cyr="кула">कुल</span> <span class="read" lang="sa" data-iast="suta" data-cyr="сута">सुत</span></p></details>
</div>
</main>
</body>
</html>
