<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Буква व - ва</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Буква <span lang="sa" data-iast="va" data-cyr="ва">व</span> - ва</h1>
<p>Буква <span lang="sa" data-iast="va" data-cyr="ва">व</span> — это круглая петля, приставленная слева к вертикальной палочке, и черта сверху.</p>
<!-- generated: letter va -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="va" data-cyr="ва">व</span>
<p class="readings">IAST <b>va</b> · кириллица <b>ва</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/VA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_va.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>полугласный · <i>antaḥstha</i></td></tr>
<tr><th>Придыхание</th><td>непридыхательный · <i>alpaprāṇa</i></td></tr>
<tr><th>Голос</th><td>звонкий · <i>ghoṣa</i></td></tr>
<tr><th>Место</th><td>зубно-губной · <i>dantauṣṭhya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>va-kārasya dantoṣṭham</i> — «va — [возникает с помощью] зубов и губ».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Звук между русским «в» и английским «w»: нижняя губа лишь слегка касается верхних зубов, без шума трения. Поэтому в карточке место названо «зубно-губным».</p>
<h2>Слоги</h2>
<p>Буква с каждой гласной, которую мы уже знаем:</p>
<!-- generated: syllables va -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th></tr>
<tr><th><span lang="sa" data-iast="va" data-cyr="ва">व</span></th><td><span class="read" lang="sa" data-iast="va" data-cyr="ва">व</span></td><td><span class="read" lang="sa" data-iast="vā" data-cyr="ва̄">वा</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="vana" data-cyr="вана">वन</span></td><td>лес</td></tr>
<tr><td><span class="read" lang="sa" data-iast="nava" data-cyr="нава">नव</span></td><td>новый; девять</td></tr>
<tr><td><span class="read" lang="sa" data-iast="vara" data-cyr="вара">वर</span></td><td>лучший; дар</td></tr>
<tr><td><span class="read" lang="sa" data-iast="vānara" data-cyr="ва̄нара">वानर</span></td><td>обезьяна</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Какое из слов значит «лес»: <span lang="sa" data-iast="nava" data-cyr="нава">नव</span> или <span lang="sa" data-iast="vana" data-cyr="вана">वन</span>?</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="vana" data-cyr="вана">वन</span> — «лес», а <span class="read" lang="sa" data-iast="nava" data-cyr="нава">नव</span> — «новый».</p></details>
</div>
</main>
</body>
</html>
