<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Гласная «р» в слоге</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Гласная «р» в слоге</h1>
<p>В санскрите «р» бывает не только согласной, но и гласной: слог может держаться на «р», как в чешском «krk». После согласной гласная «р» пишется крючком снизу: <span lang="sa" data-iast="ka" data-cyr="ка">क</span> → <span lang="sa" data-iast="kṛ" data-cyr="кр̣">कृ</span>.</p>
<!-- generated: sign ṛ -->
<p class="signs"><span class="big" lang="sa" data-iast="◌ṛ" data-cyr="◌р̣">◌ृ</span></p>
<table class="syllables">
<tr><th>a</th><td><span class="read" lang="sa" data-iast="ra" data-cyr="ра">र</span></td><td><span class="read" lang="sa" data-iast="ma" data-cyr="ма">म</span></td><td><span class="read" lang="sa" data-iast="ka" data-cyr="ка">क</span></td><td><span class="read" lang="sa" data-iast="na" data-cyr="на">न</span></td><td><span class="read" lang="sa" data-iast="va" data-cyr="ва">व</span></td></tr>
<tr><th>ṛ</th><td><span class="read" lang="sa" data-iast="rṛ" data-cyr="рр̣">रृ</span></td><td><span class="read" lang="sa" data-iast="mṛ" data-cyr="мр̣">मृ</span></td><td><span class="read" lang="sa" data-iast="kṛ" data-cyr="кр̣">कृ</span></td><td><span class="read" lang="sa" data-iast="nṛ" data-cyr="нр̣">नृ</span></td><td><span class="read" lang="sa" data-iast="vṛ" data-cyr="вр̣">वृ</span></td></tr>
</table>
<table class="syllables">
<tr><th>a</th><td><span class="read" lang="sa" data-iast="la" data-cyr="ла">ल</span></td><td><span class="read" lang="sa" data-iast="sa" data-cyr="са">स</span></td><td><span class="read" lang="sa" data-iast="pa" data-cyr="па">प</span></td><td><span class="read" lang="sa" data-iast="ta" data-cyr="та">त</span></td><td><span class="read" lang="sa" data-iast="ba" data-cyr="ба">ब</span></td></tr>
<tr><th>ṛ</th><td><span class="read" lang="sa" data-iast="lṛ" data-cyr="лр̣">लृ</span></td><td><span class="read" lang="sa" data-iast="sṛ" data-cyr="ср̣">सृ</span></td><td><span class="read" lang="sa" data-iast="pṛ" data-cyr="пр̣">पृ</span></td><td><span class="read" lang="sa" data-iast="tṛ" data-cyr="тр̣">तृ</span></td><td><span class="read" lang="sa" data-iast="bṛ" data-cyr="бр̣">बृ</span></td></tr>
</table>
<table class="syllables">
<tr><th>a</th><td><span class="read" lang="sa" data-iast="ha" data-cyr="ха">ह</span></td><td><span class="read" lang="sa" data-iast="ga" data-cyr="га">ग</span></td><td><span class="read" lang="sa" data-iast="da" data-cyr="да">द</span></td><td><span class="read" lang="sa" data-iast="ya" data-cyr="йа">य</span></td><td><span class="read" lang="sa" data-iast="śa" data-cyr="ш́а">श</span></td></tr>
<tr><th>ṛ</th><td><span class="read" lang="sa" data-iast="hṛ" data-cyr="хр̣">हृ</span></td><td><span class="read" lang="sa" data-iast="gṛ" data-cyr="гр̣">गृ</span></td><td><span class="read" lang="sa" data-iast="dṛ" data-cyr="др̣">दृ</span></td><td><span class="read" lang="sa" data-iast="yṛ" data-cyr="йр̣">यृ</span></td><td><span class="read" lang="sa" data-iast="śṛ" data-cyr="ш́р̣">शृ</span></td></tr>
</table>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Язык делает то же, что для «р», но звук тянется как гласный, одну мору. Часто его произносят с лёгким призвуком «и», почти «ри»: <span lang="sa" data-iast="kṛ" data-cyr="кр̣">कृ</span> — «кри». Не превращайте его в долгое «ри»: это один краткий гласный. Место звука — верх нёба, как у <span lang="sa" data-iast="ra" data-cyr="ра">र</span>.</p>
<p class="note">Есть и долгая гласная «р», с двойным крючком снизу, но в словах она редка.</p>
<h2>Слоги</h2>
<!-- generated: syllables ka ta ma va -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>i</th><th>ī</th><th>ṛ</th></tr>
<tr><th><span lang="sa" data-iast="ka" data-cyr="ка">क</span></th><td><span class="read" lang="sa" data-iast="ka" data-cyr="ка">क</span></td><td><span class="read" lang="sa" data-iast="kā" data-cyr="ка̄">का</span></td><td><span class="read" lang="sa" data-iast="ki" data-cyr="ки">कि</span></td><td><span class="read" lang="sa" data-iast="kī" data-cyr="кӣ">की</span></td><td><span class="read" lang="sa" data-iast="kṛ" data-cyr="кр̣">कृ</span></td></tr>
<tr><th><span lang="sa" data-iast="ta" data-cyr="та">त</span></th><td><span class="read" lang="sa" data-iast="ta" data-cyr="та">त</span></td><td><span class="read" lang="sa" data-iast="tā" data-cyr="та̄">ता</span></td><td><span class="read" lang="sa" data-iast="ti" data-cyr="ти">ति</span></td><td><span class="read" lang="sa" data-iast="tī" data-cyr="тӣ">ती</span></td><td><span class="read" lang="sa" data-iast="tṛ" data-cyr="тр̣">तृ</span></td></tr>
<tr><th><span lang="sa" data-iast="ma" data-cyr="ма">म</span></th><td><span class="read" lang="sa" data-iast="ma" data-cyr="ма">म</span></td><td><span class="read" lang="sa" data-iast="mā" data-cyr="ма̄">मा</span></td><td><span class="read" lang="sa" data-iast="mi" data-cyr="ми">मि</span></td><td><span class="read" lang="sa" data-iast="mī" data-cyr="мӣ">मी</span></td><td><span class="read" lang="sa" data-iast="mṛ" data-cyr="мр̣">मृ</span></td></tr>
<tr><th><span lang="sa" data-iast="va" data-cyr="ва">व</span></th><td><span class="read" lang="sa" data-iast="va" data-cyr="ва">व</span></td><td><span class="read" lang="sa" data-iast="vā" data-cyr="ва̄">वा</span></td><td><span class="read" lang="sa" data-iast="vi" data-cyr="ви">वि</span></td><td><span class="read" lang="sa" data-iast="vī" data-cyr="вӣ">वी</span></td><td><span class="read" lang="sa" data-iast="vṛ" data-cyr="вр̣">वृ</span></td></tr>
</table>
<table class="syllables">
<tr><th></th><th>e</th><th>ai</th><th>o</th><th>au</th></tr>
<tr><th><span lang="sa" data-iast="ka" data-cyr="ка">क</span></th><td><span class="read" lang="sa" data-iast="ke" data-cyr="ке">के</span></td><td><span class="read" lang="sa" data-iast="kai" data-cyr="каи">कै</span></td><td><span class="read" lang="sa" data-iast="ko" data-cyr="ко">को</span></td><td><span class="read" lang="sa" data-iast="kau" data-cyr="кау">कौ</span></td></tr>
<tr><th><span lang="sa" data-iast="ta" data-cyr="та">त</span></th><td><span class="read" lang="sa" data-iast="te" data-cyr="те">ते</span></td><td><span class="read" lang="sa" data-iast="tai" data-cyr="таи">तै</span></td><td><span class="read" lang="sa" data-iast="to" data-cyr="то">तो</span></td><td><span class="read" lang="sa" data-iast="tau" data-cyr="тау">तौ</span></td></tr>
<tr><th><span lang="sa" data-iast="ma" data-cyr="ма">म</span></th><td><span class="read" lang="sa" data-iast="me" data-cyr="ме">मे</span></td><td><span class="read" lang="sa" data-iast="mai" data-cyr="маи">मै</span></td><td><span class="read" lang="sa" data-iast="mo" data-cyr="мо">मो</span></td><td><span class="read" lang="sa" data-iast="mau" data-cyr="мау">मौ</span></td></tr>
<tr><th><span lang="sa" data-iast="va" data-cyr="ва">व</span></th><td><span class="read" lang="sa" data-iast="ve" data-cyr="ве">वे</span></td><td><span class="read" lang="sa" data-iast="vai" data-cyr="ваи">वै</span></td><td><span class="read" lang="sa" data-iast="vo" data-cyr="во">वो</span></td><td><span class="read" lang="sa" data-iast="vau" data-cyr="вау">वौ</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="kṛta" data-cyr="кр̣та">कृत</span></td><td>сделанный</td></tr>
<tr><td><span class="read" lang="sa" data-iast="mṛta" data-cyr="мр̣та">मृत</span></td><td>мёртвый</td></tr>
<tr><td><span class="read" lang="sa" data-iast="vṛka" data-cyr="вр̣ка">वृक</span></td><td>волк</td></tr>
<tr><td><span class="read" lang="sa" data-iast="pitṛ" data-cyr="питр̣">पितृ</span></td><td>отец</td></tr>
<tr><td><span class="read" lang="sa" data-iast="mātṛ" data-cyr="ма̄тр̣">मातृ</span></td><td>мать</td></tr>
<tr><td><span class="read" lang="sa" data-iast="hṛdaya" data-cyr="хр̣дайа">हृदय</span></td><td>сердце</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="kṛta" data-cyr="кр̣та">कृत</span>, <span lang="sa" data-iast="hṛdaya" data-cyr="хр̣дайа">हृदय</span>, <span lang="sa" data-iast="mātṛ" data-cyr="ма̄тр̣">मातृ</span>, <span lang="sa" data-iast="pitṛ" data-cyr="питр̣">पितृ</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="kṛta" data-cyr="кр̣та">कृत</span> <span class="read" lang="sa" data-iast="hṛdaya" data-cyr="хр̣дайа">हृदय</span> <span class="read" lang="sa" data-iast="mātṛ" data-cyr="ма̄тр̣">मातृ</span> <span class="read" lang="sa" data-iast="pitṛ" data-cyr="питр̣">पितृ</span></p></details>
</div>
</main>
</body>
</html>
