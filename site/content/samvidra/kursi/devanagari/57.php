<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Придыхательная ख - кха</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Придыхательная <span lang="sa" data-iast="kha" data-cyr="кха">ख</span> - кха</h1>
<p>Последняя буква курса — <span lang="sa" data-iast="kha" data-cyr="кха">ख</span>, придыхательная пара к <span lang="sa" data-iast="ka" data-cyr="ка">क</span>. Внимание: она похожа на два знака подряд, <span lang="sa" data-iast="ra" data-cyr="ра">र</span> и <span lang="sa" data-iast="va" data-cyr="ва">व</span>, но это одна буква, и черта над ней сплошная.</p>
<!-- generated: letter kha -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="kha" data-cyr="кха">ख</span>
<p class="readings">IAST <b>kha</b> · кириллица <b>кха</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/KHA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_throat_closure.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>смычный · <i>sparśa</i></td></tr>
<tr><th>Придыхание</th><td>придыхательный · <i>mahāprāṇa</i></td></tr>
<tr><th>Голос</th><td>глухой · <i>aghoṣa</i></td></tr>
<tr><th>Место</th><td>гортанный (гуттуральный) · <i>kaṇṭhya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>a-ā-ka-varga-ha-visargāṇāṁ kaṇṭhaḥ</i> — «a ā ka-varga (k, kh, g, gh, ṅ) ha aḥ — [возникают] в гортани».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>«К» и за ним сильный глухой выдох: «кх». Не путайте с русским «х»: сначала язык смыкается с нёбом, как для <span lang="sa" data-iast="ka" data-cyr="ка">क</span>.</p>
<h2>Слоги</h2>
<p>Буква с каждой гласной, которую мы уже знаем:</p>
<!-- generated: syllables kha -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>i</th><th>ī</th><th>u</th><th>ū</th></tr>
<tr><th><span lang="sa" data-iast="kha" data-cyr="кха">ख</span></th><td><span class="read" lang="sa" data-iast="kha" data-cyr="кха">ख</span></td><td><span class="read" lang="sa" data-iast="khā" data-cyr="кха̄">खा</span></td><td><span class="read" lang="sa" data-iast="khi" data-cyr="кхи">खि</span></td><td><span class="read" lang="sa" data-iast="khī" data-cyr="кхӣ">खी</span></td><td><span class="read" lang="sa" data-iast="khu" data-cyr="кху">खु</span></td><td><span class="read" lang="sa" data-iast="khū" data-cyr="кхӯ">खू</span></td></tr>
</table>
<table class="syllables">
<tr><th></th><th>ṛ</th><th>e</th><th>ai</th><th>o</th><th>au</th></tr>
<tr><th><span lang="sa" data-iast="kha" data-cyr="кха">ख</span></th><td><span class="read" lang="sa" data-iast="khṛ" data-cyr="кхр̣">खृ</span></td><td><span class="read" lang="sa" data-iast="khe" data-cyr="кхе">खे</span></td><td><span class="read" lang="sa" data-iast="khai" data-cyr="кхаи">खै</span></td><td><span class="read" lang="sa" data-iast="kho" data-cyr="кхо">खो</span></td><td><span class="read" lang="sa" data-iast="khau" data-cyr="кхау">खौ</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="sukha" data-cyr="сукха">सुख</span></td><td>счастье</td></tr>
<tr><td><span class="read" lang="sa" data-iast="duḥkha" data-cyr="дух̣кха">दुःख</span></td><td>страдание</td></tr>
<tr><td><span class="read" lang="sa" data-iast="mukha" data-cyr="мукха">मुख</span></td><td>лицо; рот</td></tr>
<tr><td><span class="read" lang="sa" data-iast="śikhā" data-cyr="ш́икха̄">शिखा</span></td><td>пучок волос; пламя</td></tr>
<tr><td><span class="read" lang="sa" data-iast="śaṅkha" data-cyr="ш́ан̇кха">शङ्ख</span></td><td>раковина</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="sukha" data-cyr="сукха">सुख</span>, <span lang="sa" data-iast="duḥkha" data-cyr="дух̣кха">दुःख</span>, <span lang="sa" data-iast="mukha" data-cyr="мукха">मुख</span>, <span lang="sa" data-iast="śaṅkha" data-cyr="ш́ан̇кха">शङ्ख</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="sukha" data-cyr="сукха">सुख</span> <span class="read" lang="sa" data-iast="duḥkha" data-cyr="дух̣кха">दुःख</span> <span class="read" lang="sa" data-iast="mukha" data-cyr="мукха">मुख</span> <span class="read" lang="sa" data-iast="śaṅkha" data-cyr="ш́ан̇кха">शङ्ख</span></p></details>
</div>
</main>
</body>
</html>
