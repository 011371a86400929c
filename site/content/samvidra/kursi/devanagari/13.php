<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Буква ब - ба</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Буква <span lang="sa" data-iast="ba" data-cyr="ба">ब</span> - ба</h1>
<p>Буква <span lang="sa" data-iast="ba" data-cyr="ба">ब</span> похожа на <span lang="sa" data-iast="va" data-cyr="ва">व</span>, но внутри петли у неё косая чёрточка. По этой чёрточке их и различают.</p>
<!-- generated: letter ba -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="ba" data-cyr="ба">ब</span>
<p class="readings">IAST <b>ba</b> · кириллица <b>ба</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/BA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_labial.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>смычный · <i>sparśa</i></td></tr>
<tr><th>Придыхание</th><td>непридыхательный · <i>alpaprāṇa</i></td></tr>
<tr><th>Голос</th><td>звонкий · <i>ghoṣa</i></td></tr>
<tr><th>Место</th><td>губной · <i>oṣṭhya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>u-ū-pa-vargāṇām oṣṭhaḥ</i> — «u ū pa-varga (p, ph, b, bh, m) — [возникают] на губах».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Как русское «б»: губы смыкаются, и звучит голос. Выдоха нет.</p>
<h2>Слоги</h2>
<p>Буква с каждой гласной, которую мы уже знаем:</p>
<!-- generated: syllables ba -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>o</th></tr>
<tr><th><span lang="sa" data-iast="ba" data-cyr="ба">ब</span></th><td><span class="read" lang="sa" data-iast="ba" data-cyr="ба">ब</span></td><td><span class="read" lang="sa" data-iast="bā" data-cyr="ба̄">बा</span></td><td><span class="read" lang="sa" data-iast="bo" data-cyr="бо">बो</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="bala" data-cyr="бала">बल</span></td><td>сила</td></tr>
<tr><td><span class="read" lang="sa" data-iast="bāla" data-cyr="ба̄ла">बाल</span></td><td>мальчик, ребёнок</td></tr>
<tr><td><span class="read" lang="sa" data-iast="bālaka" data-cyr="ба̄лака">बालक</span></td><td>мальчик</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Какая из букв — «ба», а какая — «ва»: <span lang="sa" data-iast="ba" data-cyr="ба">ब</span>, <span lang="sa" data-iast="va" data-cyr="ва">व</span>? Прочтите слова <span lang="sa" data-iast="bala" data-cyr="бала">बल</span> и <span lang="sa" data-iast="vana" data-cyr="вана">वन</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="ba" data-cyr="ба">ब</span> — «ба» (внутри петли косая чёрточка), <span lang="sa" data-iast="va" data-cyr="ва">व</span> — «ва». Слова: <span class="read" lang="sa" data-iast="bala" data-cyr="бала">बल</span> <span class="read" lang="sa" data-iast="vana" data-cyr="вана">वन</span></p></details>
</div>
</main>
</body>
</html>
