<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Буква ल - ла</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Буква <span lang="sa" data-iast="la" data-cyr="ла">ल</span> - ла</h1>
<p>Буква <span lang="sa" data-iast="la" data-cyr="ла">ल</span> — звук «л» с краткой «а». Справа — вертикальная палочка, слева — изогнутый завиток.</p>
<!-- generated: letter la -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="la" data-cyr="ла">ल</span>
<p class="readings">IAST <b>la</b> · кириллица <b>ла</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/LA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_dental.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>полугласный · <i>antaḥstha</i></td></tr>
<tr><th>Придыхание</th><td>непридыхательный · <i>alpaprāṇa</i></td></tr>
<tr><th>Голос</th><td>звонкий · <i>ghoṣa</i></td></tr>
<tr><th>Место</th><td>зубной · <i>dantya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>ḷ-ḹ-ta-varga-la-sānāṁ dantāḥ</i> — «ḷ ḹ ta-varga (t, th, d, dh, n) la sā — [возникают] на зубах».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Кончик языка касается верхних зубов. Звук светлее русского твёрдого «л» в слове «лампа», но и не мягкий, как «ль»: нечто среднее.</p>
<h2>Слоги</h2>
<p>Буква с каждой гласной, которую мы уже знаем:</p>
<!-- generated: syllables la -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th></tr>
<tr><th><span lang="sa" data-iast="la" data-cyr="ла">ल</span></th><td><span class="read" lang="sa" data-iast="la" data-cyr="ла">ल</span></td><td><span class="read" lang="sa" data-iast="lā" data-cyr="ла̄">ला</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="kamala" data-cyr="камала">कमल</span></td><td>лотос</td></tr>
<tr><td><span class="read" lang="sa" data-iast="kāla" data-cyr="ка̄ла">काल</span></td><td>время</td></tr>
<tr><td><span class="read" lang="sa" data-iast="mala" data-cyr="мала">मल</span></td><td>грязь</td></tr>
<tr><td><span class="read" lang="sa" data-iast="nala" data-cyr="нала">नल</span></td><td>тростник; Наль, царь из «Махабхараты»</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="kamala" data-cyr="камала">कमल</span>, <span lang="sa" data-iast="kāla" data-cyr="ка̄ла">काल</span>, <span lang="sa" data-iast="vānara" data-cyr="ва̄нара">वानर</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="kamala" data-cyr="камала">कमल</span> <span class="read" lang="sa" data-iast="kāla" data-cyr="ка̄ла">काल</span> <span class="read" lang="sa" data-iast="vānara" data-cyr="ва̄нара">वानर</span></p></details>
</div>
</main>
</body>
</html>
