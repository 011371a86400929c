<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Буква द - да</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Буква <span lang="sa" data-iast="da" data-cyr="да">द</span> - да</h1>
<p>Буква <span lang="sa" data-iast="da" data-cyr="да">द</span> без вертикальной палочки: это крючок, подвешенный к черте, с хвостиком внизу.</p>
<!-- generated: letter da -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="da" data-cyr="да">द</span>
<p class="readings">IAST <b>da</b> · кириллица <b>да</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/DA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_dental.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>смычный · <i>sparśa</i></td></tr>
<tr><th>Придыхание</th><td>непридыхательный · <i>alpaprāṇa</i></td></tr>
<tr><th>Голос</th><td>звонкий · <i>ghoṣa</i></td></tr>
<tr><th>Место</th><td>зубной · <i>dantya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>ḷ-ḹ-ta-varga-la-sānāṁ dantāḥ</i> — «ḷ ḹ ta-varga (t, th, d, dh, n) la sā — [возникают] на зубах».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Как русское «д»: кончик языка упирается в верхние зубы, звук зубной, звонкий, без выдоха.</p>
<h2>Слоги</h2>
<p>Буква с каждой гласной, которую мы уже знаем:</p>
<!-- generated: syllables da -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>i</th><th>ī</th></tr>
<tr><th><span lang="sa" data-iast="da" data-cyr="да">द</span></th><td><span class="read" lang="sa" data-iast="da" data-cyr="да">द</span></td><td><span class="read" lang="sa" data-iast="dā" data-cyr="да̄">दा</span></td><td><span class="read" lang="sa" data-iast="di" data-cyr="ди">दि</span></td><td><span class="read" lang="sa" data-iast="dī" data-cyr="дӣ">दी</span></td></tr>
</table>
<table class="syllables">
<tr><th></th><th>e</th><th>ai</th><th>o</th><th>au</th></tr>
<tr><th><span lang="sa" data-iast="da" data-cyr="да">द</span></th><td><span class="read" lang="sa" data-iast="de" data-cyr="де">दे</span></td><td><span class="read" lang="sa" data-iast="dai" data-cyr="даи">दै</span></td><td><span class="read" lang="sa" data-iast="do" data-cyr="до">दो</span></td><td><span class="read" lang="sa" data-iast="dau" data-cyr="дау">दौ</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="deva" data-cyr="дева">देव</span></td><td>бог</td></tr>
<tr><td><span class="read" lang="sa" data-iast="veda" data-cyr="веда">वेद</span></td><td>знание; Веда</td></tr>
<tr><td><span class="read" lang="sa" data-iast="dāna" data-cyr="да̄на">दान</span></td><td>дар</td></tr>
<tr><td><span class="read" lang="sa" data-iast="nadī" data-cyr="надӣ">नदी</span></td><td>река</td></tr>
<tr><td><span class="read" lang="sa" data-iast="dīpa" data-cyr="дӣпа">दीप</span></td><td>светильник</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="deva" data-cyr="дева">देव</span>, <span lang="sa" data-iast="nadī" data-cyr="надӣ">नदी</span>, <span lang="sa" data-iast="dīpa" data-cyr="дӣпа">दीप</span>, <span lang="sa" data-iast="veda" data-cyr="веда">वेद</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="deva" data-cyr="дева">देव</span> <span class="read" lang="sa" data-iast="nadī" data-cyr="надӣ">नदी</span> <span class="read" lang="sa" data-iast="dīpa" data-cyr="дӣпа">दीप</span> <span class="read" lang="sa" data-iast="veda" data-cyr="веда">वेद</span></p></details>
</div>
</main>
</body>
</html>
