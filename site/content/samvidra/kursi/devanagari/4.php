<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Буква क - ка</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Буква <span lang="sa" data-iast="ka" data-cyr="ка">क</span> - ка</h1>
<p>Буква <span lang="sa" data-iast="ka" data-cyr="ка">क</span> — звук «к» с краткой «а». Её легко узнать по петле слева и завитку справа от вертикальной палочки.</p>
<!-- generated: letter ka -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="ka" data-cyr="ка">क</span>
<p class="readings">IAST <b>ka</b> · кириллица <b>ка</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/K1A.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_throat_closure.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>смычный · <i>sparśa</i></td></tr>
<tr><th>Придыхание</th><td>непридыхательный · <i>alpaprāṇa</i></td></tr>
<tr><th>Голос</th><td>глухой · <i>aghoṣa</i></td></tr>
<tr><th>Место</th><td>гортанный (гуттуральный) · <i>kaṇṭhya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>a-ā-ka-varga-ha-visargāṇāṁ kaṇṭhaḥ</i> — «a ā ka-varga (k, kh, g, gh, ṅ) ha aḥ — [возникают] в гортани».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Как русское «к»: задняя часть языка смыкается с мягким нёбом, голоса нет и выдоха тоже нет. Запомните это: в санскрите есть и другая буква, «к» с сильным выдохом, и различать их важно.</p>
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="kara" data-cyr="кара">कर</span></td><td>рука; «делающий»</td></tr>
<tr><td><span class="read" lang="sa" data-iast="makara" data-cyr="макара">मकर</span></td><td>макара — морское чудовище; знак Козерога</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="kara" data-cyr="кара">कर</span>, <span lang="sa" data-iast="makara" data-cyr="макара">मकर</span>, <span lang="sa" data-iast="mama" data-cyr="мама">मम</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="kara" data-cyr="кара">कर</span> <span class="read" lang="sa" data-iast="makara" data-cyr="макара">मकर</span> <span class="read" lang="sa" data-iast="mama" data-cyr="мама">मम</span></p></details>
</div>
</main>
</body>
</html>
