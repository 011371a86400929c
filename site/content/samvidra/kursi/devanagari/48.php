<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Придыхательные भ - бха и फ - пха</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Придыхательные <span lang="sa" data-iast="bha" data-cyr="бха">भ</span> - бха и <span lang="sa" data-iast="pha" data-cyr="пха">फ</span> - пха</h1>
<p>Две придыхательные губные: <span lang="sa" data-iast="bha" data-cyr="бха">भ</span> — пара к <span lang="sa" data-iast="ba" data-cyr="ба">ब</span>, <span lang="sa" data-iast="pha" data-cyr="пха">फ</span> — пара к <span lang="sa" data-iast="pa" data-cyr="па">प</span>.</p>
<!-- generated: letter bha pha -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="bha" data-cyr="бха">भ</span>
<p class="readings">IAST <b>bha</b> · кириллица <b>бха</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/BHA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_labial.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>смычный · <i>sparśa</i></td></tr>
<tr><th>Придыхание</th><td>придыхательный · <i>mahāprāṇa</i></td></tr>
<tr><th>Голос</th><td>звонкий · <i>ghoṣa</i></td></tr>
<tr><th>Место</th><td>губной · <i>oṣṭhya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>u-ū-pa-vargāṇām oṣṭhaḥ</i> — «u ū pa-varga (p, ph, b, bh, m) — [возникают] на губах».</p>
</div>
</div>
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="pha" data-cyr="пха">फ</span>
<p class="readings">IAST <b>pha</b> · кириллица <b>пха</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/PHA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_labial.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>смычный · <i>sparśa</i></td></tr>
<tr><th>Придыхание</th><td>придыхательный · <i>mahāprāṇa</i></td></tr>
<tr><th>Голос</th><td>глухой · <i>aghoṣa</i></td></tr>
<tr><th>Место</th><td>губной · <i>oṣṭhya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>u-ū-pa-vargāṇām oṣṭhaḥ</i> — «u ū pa-varga (p, ph, b, bh, m) — [возникают] на губах».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p><span lang="sa" data-iast="bha" data-cyr="бха">भ</span> — «б» и звонкий выдох: «бх». <span lang="sa" data-iast="pha" data-cyr="пха">फ</span> — «п» и сильный глухой выдох: «пх». Это не «ф»: губы смыкаются, как для «п», и воздух вырывается после них.</p>
<p>По форме <span lang="sa" data-iast="pha" data-cyr="пха">फ</span> — это <span lang="sa" data-iast="pa" data-cyr="па">प</span> с завитком справа, а <span lang="sa" data-iast="bha" data-cyr="бха">भ</span> похожа на <span lang="sa" data-iast="ma" data-cyr="ма">म</span>, но верхняя черта у неё лежит только над правой палочкой.</p>
<h2>Слоги</h2>
<!-- generated: syllables bha pha -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>i</th><th>ī</th><th>u</th><th>ū</th></tr>
<tr><th><span lang="sa" data-iast="bha" data-cyr="бха">भ</span></th><td><span class="read" lang="sa" data-iast="bha" data-cyr="бха">भ</span></td><td><span class="read" lang="sa" data-iast="bhā" data-cyr="бха̄">भा</span></td><td><span class="read" lang="sa" data-iast="bhi" data-cyr="бхи">भि</span></td><td><span class="read" lang="sa" data-iast="bhī" data-cyr="бхӣ">भी</span></td><td><span class="read" lang="sa" data-iast="bhu" data-cyr="бху">भु</span></td><td><span class="read" lang="sa" data-iast="bhū" data-cyr="бхӯ">भू</span></td></tr>
<tr><th><span lang="sa" data-iast="pha" data-cyr="пха">फ</span></th><td><span class="read" lang="sa" data-iast="pha" data-cyr="пха">फ</span></td><td><span class="read" lang="sa" data-iast="phā" data-cyr="пха̄">फा</span></td><td><span class="read" lang="sa" data-iast="phi" data-cyr="пхи">फि</span></td><td><span class="read" lang="sa" data-iast="phī" data-cyr="пхӣ">फी</span></td><td><span class="read" lang="sa" data-iast="phu" data-cyr="пху">फु</span></td><td><span class="read" lang="sa" data-iast="phū" data-cyr="пхӯ">फू</span></td></tr>
</table>
<table class="syllables">
<tr><th></th><th>ṛ</th><th>e</th><th>ai</th><th>o</th><th>au</th></tr>
<tr><th><span lang="sa" data-iast="bha" data-cyr="бха">भ</span></th><td><span class="read" lang="sa" data-iast="bhṛ" data-cyr="бхр̣">भृ</span></td><td><span class="read" lang="sa" data-iast="bhe" data-cyr="бхе">भे</span></td><td><span class="read" lang="sa" data-iast="bhai" data-cyr="бхаи">भै</span></td><td><span class="read" lang="sa" data-iast="bho" data-cyr="бхо">भो</span></td><td><span class="read" lang="sa" data-iast="bhau" data-cyr="бхау">भौ</span></td></tr>
<tr><th><span lang="sa" data-iast="pha" data-cyr="пха">फ</span></th><td><span class="read" lang="sa" data-iast="phṛ" data-cyr="пхр̣">फृ</span></td><td><span class="read" lang="sa" data-iast="phe" data-cyr="пхе">फे</span></td><td><span class="read" lang="sa" data-iast="phai" data-cyr="пхаи">फै</span></td><td><span class="read" lang="sa" data-iast="pho" data-cyr="пхо">फो</span></td><td><span class="read" lang="sa" data-iast="phau" data-cyr="пхау">फौ</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="bhakti" data-cyr="бхакти">भक्ति</span></td><td>преданность, любовь</td></tr>
<tr><td><span class="read" lang="sa" data-iast="bhūmi" data-cyr="бхӯми">भूमि</span></td><td>земля</td></tr>
<tr><td><span class="read" lang="sa" data-iast="bhāṣā" data-cyr="бха̄ш̣а̄">भाषा</span></td><td>язык, речь</td></tr>
<tr><td><span class="read" lang="sa" data-iast="phala" data-cyr="пхала">फल</span></td><td>плод</td></tr>
<tr><td><span class="read" lang="sa" data-iast="phena" data-cyr="пхена">फेन</span></td><td>пена</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="bhūmi" data-cyr="бхӯми">भूमि</span>, <span lang="sa" data-iast="bhāṣā" data-cyr="бха̄ш̣а̄">भाषा</span>, <span lang="sa" data-iast="phala" data-cyr="пхала">फल</span>, <span lang="sa" data-iast="bhakti" data-cyr="бхакти">भक्ति</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="bhūmi" data-cyr="бхӯми">भूमि</span> <span class="read" lang="sa" data-iast="bhāṣā" data-cyr="бха̄ш̣а̄">भाषा</span> <span class="read" lang="sa" data-iast="phala" data-cyr="пхала">फल</span> <span class="read" lang="sa" data-iast="bhakti" data-cyr="бхакти">भक्ति</span></p></details>
</div>
</main>
</body>
</html>
