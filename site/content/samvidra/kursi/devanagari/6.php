<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Буква न - на</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Буква <span lang="sa" data-iast="na" data-cyr="на">न</span> - на</h1>
<p>Буква <span lang="sa" data-iast="na" data-cyr="на">न</span> — звук «н» с краткой «а». Справа — вертикальная палочка, от неё влево отходит короткая перекладина с загнутым вниз концом, а сверху, как у большинства букв, черта.</p>
<!-- generated: letter na -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="na" data-cyr="на">न</span>
<p class="readings">IAST <b>na</b> · кириллица <b>на</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/NA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_dental.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>смычный · <i>sparśa</i></td></tr>
<tr><th>Придыхание</th><td>непридыхательный · <i>alpaprāṇa</i></td></tr>
<tr><th>Голос</th><td>звонкий · <i>ghoṣa</i></td></tr>
<tr><th>Через нос</th><td>носовой · <i>anunāsika</i></td></tr>
<tr><th>Место</th><td>зубной · <i>dantya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>ḷ-ḹ-ta-varga-la-sānāṁ dantāḥ</i> — «ḷ ḹ ta-varga (t, th, d, dh, n) la sā — [возникают] на зубах».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Как русское «н»: кончик языка касается верхних зубов, воздух идёт через нос. Звук зубной и носовой.</p>
<h2>Слоги</h2>
<p>Буква с каждой гласной, которую мы уже знаем:</p>
<!-- generated: syllables na -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th></tr>
<tr><th><span lang="sa" data-iast="na" data-cyr="на">न</span></th><td><span class="read" lang="sa" data-iast="na" data-cyr="на">न</span></td><td><span class="read" lang="sa" data-iast="nā" data-cyr="на̄">ना</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="nara" data-cyr="нара">नर</span></td><td>человек, мужчина</td></tr>
<tr><td><span class="read" lang="sa" data-iast="kanaka" data-cyr="канака">कनक</span></td><td>золото</td></tr>
<tr><td><span class="read" lang="sa" data-iast="nāka" data-cyr="на̄ка">नाक</span></td><td>небесный свод</td></tr>
<tr><td><span class="read" lang="sa" data-iast="māna" data-cyr="ма̄на">मान</span></td><td>честь; гордость</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="nara" data-cyr="нара">नर</span>, <span lang="sa" data-iast="nāma" data-cyr="на̄ма">नाम</span>, <span lang="sa" data-iast="kanaka" data-cyr="канака">कनक</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="nara" data-cyr="нара">नर</span> <span class="read" lang="sa" data-iast="nāma" data-cyr="на̄ма">नाम</span> <span class="read" lang="sa" data-iast="kanaka" data-cyr="канака">कनक</span></p></details>
</div>
</main>
</body>
</html>
