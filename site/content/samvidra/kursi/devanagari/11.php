<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Буква प - па</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Буква <span lang="sa" data-iast="pa" data-cyr="па">प</span> - па</h1>
<p>Буква <span lang="sa" data-iast="pa" data-cyr="па">प</span> похожа на латинскую «U», приставленную к вертикальной палочке, с чертой сверху.</p>
<!-- generated: letter pa -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="pa" data-cyr="па">प</span>
<p class="readings">IAST <b>pa</b> · кириллица <b>па</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/PA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_labial.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>смычный · <i>sparśa</i></td></tr>
<tr><th>Придыхание</th><td>непридыхательный · <i>alpaprāṇa</i></td></tr>
<tr><th>Голос</th><td>глухой · <i>aghoṣa</i></td></tr>
<tr><th>Место</th><td>губной · <i>oṣṭhya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>u-ū-pa-vargāṇām oṣṭhaḥ</i> — «u ū pa-varga (p, ph, b, bh, m) — [возникают] на губах».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Как русское «п»: губы смыкаются и размыкаются, голоса и выдоха нет.</p>
<h2>Слоги</h2>
<p>Буква с каждой гласной, которую мы уже знаем:</p>
<!-- generated: syllables pa -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>o</th></tr>
<tr><th><span lang="sa" data-iast="pa" data-cyr="па">प</span></th><td><span class="read" lang="sa" data-iast="pa" data-cyr="па">प</span></td><td><span class="read" lang="sa" data-iast="pā" data-cyr="па̄">पा</span></td><td><span class="read" lang="sa" data-iast="po" data-cyr="по">पो</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="para" data-cyr="пара">पर</span></td><td>другой; высший</td></tr>
<tr><td><span class="read" lang="sa" data-iast="pāpa" data-cyr="па̄па">पाप</span></td><td>зло, грех</td></tr>
<tr><td><span class="read" lang="sa" data-iast="kopa" data-cyr="копа">कोप</span></td><td>гнев</td></tr>
<tr><td><span class="read" lang="sa" data-iast="kapāla" data-cyr="капа̄ла">कपाल</span></td><td>череп; чаша</td></tr>
<tr><td><span class="read" lang="sa" data-iast="pavana" data-cyr="павана">पवन</span></td><td>ветер</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="pāpa" data-cyr="па̄па">पाप</span>, <span lang="sa" data-iast="kopa" data-cyr="копа">कोप</span>, <span lang="sa" data-iast="pavana" data-cyr="павана">पवन</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="pāpa" data-cyr="па̄па">पाप</span> <span class="read" lang="sa" data-iast="kopa" data-cyr="копа">कोप</span> <span class="read" lang="sa" data-iast="pavana" data-cyr="павана">पवन</span></p></details>
</div>
</main>
</body>
</html>
