<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Долгие и краткие гласные</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Долгие и краткие гласные</h1>
<p>В санскрите гласные бывают краткими и долгими. Долгий гласный тянется вдвое дольше краткого, и это не украшение: от долготы меняется слово. Краткую «а» вы уже знаете — она есть в каждой согласной. Теперь выучим долгую «аа».</p>
<h2>Значок долгой «аа»</h2>
<p>После согласной долгая «аа» пишется вертикальной палочкой справа: <span lang="sa" data-iast="ka" data-cyr="ка">क</span> → <span lang="sa" data-iast="kā" data-cyr="ка̄">का</span>. Кружок из точек в таблице ниже показывает, где стоит согласная.</p>
<!-- generated: sign ā -->
<p class="signs"><span class="big" lang="sa" data-iast="◌ā" data-cyr="◌а̄">◌ा</span></p>
<table class="syllables">
<tr><th>a</th><td><span class="read" lang="sa" data-iast="ra" data-cyr="ра">र</span></td><td><span class="read" lang="sa" data-iast="ma" data-cyr="ма">म</span></td><td><span class="read" lang="sa" data-iast="ka" data-cyr="ка">क</span></td></tr>
<tr><th>ā</th><td><span class="read" lang="sa" data-iast="rā" data-cyr="ра̄">रा</span></td><td><span class="read" lang="sa" data-iast="mā" data-cyr="ма̄">मा</span></td><td><span class="read" lang="sa" data-iast="kā" data-cyr="ка̄">का</span></td></tr>
</table>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Краткую «а» в санскрите говорят коротко и неярко, почти как безударную «а» в русском слове «вода». Долгую «аа» — открыто и вдвое дольше, как ударную «а» в слове «мама», только протяжнее. Краткая гласная длится одну мору <span class="term" lang="sa" data-iast="mātrā" data-cyr="ма̄тра̄">मात्रा</span>, долгая — две.</p>
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="rāma" data-cyr="ра̄ма">राम</span></td><td>Рама, герой «Рамаяны»</td></tr>
<tr><td><span class="read" lang="sa" data-iast="kāma" data-cyr="ка̄ма">काम</span></td><td>желание</td></tr>
<tr><td><span class="read" lang="sa" data-iast="kāraka" data-cyr="ка̄рака">कारक</span></td><td>делающий; в грамматике — роль имени в предложении</td></tr>
<tr><td><span class="read" lang="sa" data-iast="māmaka" data-cyr="ма̄мака">मामक</span></td><td>мой</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Где долгая гласная, а где краткая: <span lang="sa" data-iast="kara" data-cyr="кара">कर</span> и <span lang="sa" data-iast="kāra" data-cyr="ка̄ра">कार</span>?</p>
<details class="answer"><summary>Показать ответ</summary><p>В слове <span class="read" lang="sa" data-iast="kara" data-cyr="кара">कर</span> обе гласные краткие, в слове <span class="read" lang="sa" data-iast="kāra" data-cyr="ка̄ра">कार</span> первая гласная долгая.</p></details>
</div>
</main>
</body>
</html>
