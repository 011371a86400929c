<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Буква स - са</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Буква <span lang="sa" data-iast="sa" data-cyr="са">स</span> - са</h1>
<p>Буква <span lang="sa" data-iast="sa" data-cyr="са">स</span> — звук «с» с краткой «а». С ней в санскрите три шипящих и свистящих буквы, и эта — самая простая для русского уха.</p>
<!-- generated: letter sa -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="sa" data-cyr="са">स</span>
<p class="readings">IAST <b>sa</b> · кириллица <b>са</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/SA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_dental.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>шипящий · <i>uṣman</i></td></tr>
<tr><th>Придыхание</th><td>придыхательный · <i>mahāprāṇa</i></td></tr>
<tr><th>Голос</th><td>глухой · <i>aghoṣa</i></td></tr>
<tr><th>Место</th><td>зубной · <i>dantya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>ḷ-ḹ-ta-varga-la-sānāṁ dantāḥ</i> — «ḷ ḹ ta-varga (t, th, d, dh, n) la sā — [возникают] на зубах».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Как русское «с»: кончик языка у верхних зубов, голоса нет. Санскритская грамматика относит её к <span class="term" lang="sa" data-iast="ūṣman" data-cyr="ӯш̣ман">ऊष्मन्</span> — звукам «с горячим дыханием», которые тянутся на выдохе.</p>
<h2>Слоги</h2>
<p>Буква с каждой гласной, которую мы уже знаем:</p>
<!-- generated: syllables sa -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th></tr>
<tr><th><span lang="sa" data-iast="sa" data-cyr="са">स</span></th><td><span class="read" lang="sa" data-iast="sa" data-cyr="са">स</span></td><td><span class="read" lang="sa" data-iast="sā" data-cyr="са̄">सा</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="sama" data-cyr="сама">सम</span></td><td>равный, одинаковый</td></tr>
<tr><td><span class="read" lang="sa" data-iast="sāra" data-cyr="са̄ра">सार</span></td><td>суть, сердцевина</td></tr>
<tr><td><span class="read" lang="sa" data-iast="rasa" data-cyr="раса">रस</span></td><td>сок; вкус</td></tr>
<tr><td><span class="read" lang="sa" data-iast="māsa" data-cyr="ма̄са">मास</span></td><td>месяц</td></tr>
<tr><td><span class="read" lang="sa" data-iast="vāsa" data-cyr="ва̄са">वास</span></td><td>жилище</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="sāra" data-cyr="са̄ра">सार</span>, <span lang="sa" data-iast="rasa" data-cyr="раса">रस</span>, <span lang="sa" data-iast="māsa" data-cyr="ма̄са">मास</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="sāra" data-cyr="са̄ра">सार</span> <span class="read" lang="sa" data-iast="rasa" data-cyr="раса">रस</span> <span class="read" lang="sa" data-iast="māsa" data-cyr="ма̄са">मास</span></p></details>
</div>
</main>
</body>
</html>
