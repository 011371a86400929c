<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Буква ह - ха</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Буква <span lang="sa" data-iast="ha" data-cyr="ха">ह</span> - ха</h1>
<p>Буква <span lang="sa" data-iast="ha" data-cyr="ха">ह</span> не имеет вертикальной палочки: она похожа на нашу цифру 5 с хвостиком, подвешенную к верхней черте.</p>
<!-- generated: letter ha -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="ha" data-cyr="ха">ह</span>
<p class="readings">IAST <b>ha</b> · кириллица <b>ха</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/HA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_throat_open.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>шипящий · <i>uṣman</i></td></tr>
<tr><th>Придыхание</th><td>придыхательный · <i>mahāprāṇa</i></td></tr>
<tr><th>Голос</th><td>звонкий · <i>ghoṣa</i></td></tr>
<tr><th>Место</th><td>гортанный (гуттуральный) · <i>kaṇṭhya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>a-ā-ka-varga-ha-visargāṇāṁ kaṇṭhaḥ</i> — «a ā ka-varga (k, kh, g, gh, ṅ) ha aḥ — [возникают] в гортани».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Это не русское «х». Санскритская «ха» — звонкая: воздух свободно выходит из гортани, и при этом звучит голос, как в украинском «г» в слове «гарно». Язык ничему не мешает, поэтому место звука — гортань.</p>
<h2>Слоги</h2>
<p>Буква с каждой гласной, которую мы уже знаем:</p>
<!-- generated: syllables ha -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>o</th></tr>
<tr><th><span lang="sa" data-iast="ha" data-cyr="ха">ह</span></th><td><span class="read" lang="sa" data-iast="ha" data-cyr="ха">ह</span></td><td><span class="read" lang="sa" data-iast="hā" data-cyr="ха̄">हा</span></td><td><span class="read" lang="sa" data-iast="ho" data-cyr="хо">हो</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="hara" data-cyr="хара">हर</span></td><td>Хара, одно из имён Шивы; «уносящий»</td></tr>
<tr><td><span class="read" lang="sa" data-iast="saha" data-cyr="саха">सह</span></td><td>вместе с</td></tr>
<tr><td><span class="read" lang="sa" data-iast="hāsa" data-cyr="ха̄са">हास</span></td><td>смех</td></tr>
<tr><td><span class="read" lang="sa" data-iast="loha" data-cyr="лоха">लोह</span></td><td>металл, железо</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="saha" data-cyr="саха">सह</span>, <span lang="sa" data-iast="hāsa" data-cyr="ха̄са">हास</span>, <span lang="sa" data-iast="loha" data-cyr="лоха">लोह</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="saha" data-cyr="саха">सह</span> <span class="read" lang="sa" data-iast="hāsa" data-cyr="ха̄са">हास</span> <span class="read" lang="sa" data-iast="loha" data-cyr="лоха">लोह</span></p></details>
</div>
</main>
</body>
</html>
