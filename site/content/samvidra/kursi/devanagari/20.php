<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Гласная «и» в слоге</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Гласная «и» в слоге</h1>
<p>Гласная «и» бывает краткой и долгой, и у каждой свой значок. Краткая «и» — палочка с петлёй, которая стоит <b>перед</b> согласной, хотя читается после неё: <span lang="sa" data-iast="ki" data-cyr="ки">कि</span>. Долгая «ии» — такая же палочка после согласной: <span lang="sa" data-iast="kī" data-cyr="кӣ">की</span>.</p>
<!-- generated: sign i ī -->
<p class="signs"><span class="big" lang="sa" data-iast="◌i" data-cyr="◌и">◌ि</span> <span class="big" lang="sa" data-iast="◌ī" data-cyr="◌ӣ">◌ी</span></p>
<table class="syllables">
<tr><th>a</th><td><span class="read" lang="sa" data-iast="ra" data-cyr="ра">र</span></td><td><span class="read" lang="sa" data-iast="ma" data-cyr="ма">म</span></td><td><span class="read" lang="sa" data-iast="ka" data-cyr="ка">क</span></td><td><span class="read" lang="sa" data-iast="na" data-cyr="на">न</span></td><td><span class="read" lang="sa" data-iast="va" data-cyr="ва">व</span></td><td><span class="read" lang="sa" data-iast="la" data-cyr="ла">ल</span></td></tr>
<tr><th>i</th><td><span class="read" lang="sa" data-iast="ri" data-cyr="ри">रि</span></td><td><span class="read" lang="sa" data-iast="mi" data-cyr="ми">मि</span></td><td><span class="read" lang="sa" data-iast="ki" data-cyr="ки">कि</span></td><td><span class="read" lang="sa" data-iast="ni" data-cyr="ни">नि</span></td><td><span class="read" lang="sa" data-iast="vi" data-cyr="ви">वि</span></td><td><span class="read" lang="sa" data-iast="li" data-cyr="ли">लि</span></td></tr>
<tr><th>ī</th><td><span class="read" lang="sa" data-iast="rī" data-cyr="рӣ">री</span></td><td><span class="read" lang="sa" data-iast="mī" data-cyr="мӣ">मी</span></td><td><span class="read" lang="sa" data-iast="kī" data-cyr="кӣ">की</span></td><td><span class="read" lang="sa" data-iast="nī" data-cyr="нӣ">नी</span></td><td><span class="read" lang="sa" data-iast="vī" data-cyr="вӣ">वी</span></td><td><span class="read" lang="sa" data-iast="lī" data-cyr="лӣ">ली</span></td></tr>
</table>
<table class="syllables">
<tr><th>a</th><td><span class="read" lang="sa" data-iast="sa" data-cyr="са">स</span></td><td><span class="read" lang="sa" data-iast="pa" data-cyr="па">प</span></td><td><span class="read" lang="sa" data-iast="ta" data-cyr="та">त</span></td><td><span class="read" lang="sa" data-iast="ba" data-cyr="ба">ब</span></td><td><span class="read" lang="sa" data-iast="ha" data-cyr="ха">ह</span></td></tr>
<tr><th>i</th><td><span class="read" lang="sa" data-iast="si" data-cyr="си">सि</span></td><td><span class="read" lang="sa" data-iast="pi" data-cyr="пи">पि</span></td><td><span class="read" lang="sa" data-iast="ti" data-cyr="ти">ति</span></td><td><span class="read" lang="sa" data-iast="bi" data-cyr="би">बि</span></td><td><span class="read" lang="sa" data-iast="hi" data-cyr="хи">हि</span></td></tr>
<tr><th>ī</th><td><span class="read" lang="sa" data-iast="sī" data-cyr="сӣ">सी</span></td><td><span class="read" lang="sa" data-iast="pī" data-cyr="пӣ">पी</span></td><td><span class="read" lang="sa" data-iast="tī" data-cyr="тӣ">ती</span></td><td><span class="read" lang="sa" data-iast="bī" data-cyr="бӣ">बी</span></td><td><span class="read" lang="sa" data-iast="hī" data-cyr="хӣ">ही</span></td></tr>
</table>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Краткая «и» — как в слове «мир», долгая — вдвое дольше. Согласная перед ними не смягчается так сильно, как в русском: <span lang="sa" data-iast="ki" data-cyr="ки">कि</span> звучит твёрже, чем русское «ки». Место обеих — нёбо.</p>
<p class="note">Значок краткой «и» пишут первым, но читают вторым — это единственный значок гласной в деванагари, который стоит слева от согласной.</p>
<h2>Слоги</h2>
<!-- generated: syllables ka ta na ma -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>i</th><th>ī</th></tr>
<tr><th><span lang="sa" data-iast="ka" data-cyr="ка">क</span></th><td><span class="read" lang="sa" data-iast="ka" data-cyr="ка">क</span></td><td><span class="read" lang="sa" data-iast="kā" data-cyr="ка̄">का</span></td><td><span class="read" lang="sa" data-iast="ki" data-cyr="ки">कि</span></td><td><span class="read" lang="sa" data-iast="kī" data-cyr="кӣ">की</span></td></tr>
<tr><th><span lang="sa" data-iast="ta" data-cyr="та">त</span></th><td><span class="read" lang="sa" data-iast="ta" data-cyr="та">त</span></td><td><span class="read" lang="sa" data-iast="tā" data-cyr="та̄">ता</span></td><td><span class="read" lang="sa" data-iast="ti" data-cyr="ти">ति</span></td><td><span class="read" lang="sa" data-iast="tī" data-cyr="тӣ">ती</span></td></tr>
<tr><th><span lang="sa" data-iast="na" data-cyr="на">न</span></th><td><span class="read" lang="sa" data-iast="na" data-cyr="на">न</span></td><td><span class="read" lang="sa" data-iast="nā" data-cyr="на̄">ना</span></td><td><span class="read" lang="sa" data-iast="ni" data-cyr="ни">नि</span></td><td><span class="read" lang="sa" data-iast="nī" data-cyr="нӣ">नी</span></td></tr>
<tr><th><span lang="sa" data-iast="ma" data-cyr="ма">म</span></th><td><span class="read" lang="sa" data-iast="ma" data-cyr="ма">म</span></td><td><span class="read" lang="sa" data-iast="mā" data-cyr="ма̄">मा</span></td><td><span class="read" lang="sa" data-iast="mi" data-cyr="ми">मि</span></td><td><span class="read" lang="sa" data-iast="mī" data-cyr="мӣ">मी</span></td></tr>
</table>
<table class="syllables">
<tr><th></th><th>e</th><th>ai</th><th>o</th><th>au</th></tr>
<tr><th><span lang="sa" data-iast="ka" data-cyr="ка">क</span></th><td><span class="read" lang="sa" data-iast="ke" data-cyr="ке">के</span></td><td><span class="read" lang="sa" data-iast="kai" data-cyr="каи">कै</span></td><td><span class="read" lang="sa" data-iast="ko" data-cyr="ко">को</span></td><td><span class="read" lang="sa" data-iast="kau" data-cyr="кау">कौ</span></td></tr>
<tr><th><span lang="sa" data-iast="ta" data-cyr="та">त</span></th><td><span class="read" lang="sa" data-iast="te" data-cyr="те">ते</span></td><td><span class="read" lang="sa" data-iast="tai" data-cyr="таи">तै</span></td><td><span class="read" lang="sa" data-iast="to" data-cyr="то">तो</span></td><td><span class="read" lang="sa" data-iast="tau" data-cyr="тау">तौ</span></td></tr>
<tr><th><span lang="sa" data-iast="na" data-cyr="на">न</span></th><td><span class="read" lang="sa" data-iast="ne" data-cyr="не">ने</span></td><td><span class="read" lang="sa" data-iast="nai" data-cyr="наи">नै</span></td><td><span class="read" lang="sa" data-iast="no" data-cyr="но">नो</span></td><td><span class="read" lang="sa" data-iast="nau" data-cyr="нау">नौ</span></td></tr>
<tr><th><span lang="sa" data-iast="ma" data-cyr="ма">म</span></th><td><span class="read" lang="sa" data-iast="me" data-cyr="ме">मे</span></td><td><span class="read" lang="sa" data-iast="mai" data-cyr="маи">मै</span></td><td><span class="read" lang="sa" data-iast="mo" data-cyr="мо">मो</span></td><td><span class="read" lang="sa" data-iast="mau" data-cyr="мау">मौ</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="kavi" data-cyr="кави">कवि</span></td><td>поэт</td></tr>
<tr><td><span class="read" lang="sa" data-iast="hari" data-cyr="хари">हरि</span></td><td>Хари, одно из имён Вишну</td></tr>
<tr><td><span class="read" lang="sa" data-iast="mati" data-cyr="мати">मति</span></td><td>мысль, разум</td></tr>
<tr><td><span class="read" lang="sa" data-iast="sītā" data-cyr="сӣта̄">सीता</span></td><td>Сита, героиня «Рамаяны»</td></tr>
<tr><td><span class="read" lang="sa" data-iast="nīti" data-cyr="нӣти">नीति</span></td><td>правила поведения, мудрость</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="kavi" data-cyr="кави">कवि</span>, <span lang="sa" data-iast="sītā" data-cyr="сӣта̄">सीता</span>, <span lang="sa" data-iast="nīti" data-cyr="нӣти">नीति</span>, <span lang="sa" data-iast="hari" data-cyr="хари">हरि</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="kavi" data-cyr="кави">कवि</span> <span class="read" lang="sa" data-iast="sītā" data-cyr="сӣта̄">सीता</span> <span class="read" lang="sa" data-iast="nīti" data-cyr="нӣти">नीति</span> <span class="read" lang="sa" data-iast="hari" data-cyr="хари">हरि</span></p></details>
</div>
</main>
</body>
</html>
