<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Буква त - та</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Буква <span lang="sa" data-iast="ta" data-cyr="та">त</span> - та</h1>
<p>Буква <span lang="sa" data-iast="ta" data-cyr="та">त</span> — звук «т» с краткой «а». Справа — вертикальная палочка, слева — изогнутая черта, похожая на половинку колечка.</p>
<!-- generated: letter ta -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="ta" data-cyr="та">त</span>
<p class="readings">IAST <b>ta</b> · кириллица <b>та</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/TA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_dental.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>смычный · <i>sparśa</i></td></tr>
<tr><th>Придыхание</th><td>непридыхательный · <i>alpaprāṇa</i></td></tr>
<tr><th>Голос</th><td>глухой · <i>aghoṣa</i></td></tr>
<tr><th>Место</th><td>зубной · <i>dantya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>ḷ-ḹ-ta-varga-la-sānāṁ dantāḥ</i> — «ḷ ḹ ta-varga (t, th, d, dh, n) la sā — [возникают] на зубах».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Как русское «т»: кончик языка упирается в верхние зубы, звук зубной. Выдоха нет. Позже мы узнаем другую букву «т», где язык загнут назад, и ещё одну, с выдохом.</p>
<h2>Слоги</h2>
<p>Буква с каждой гласной, которую мы уже знаем:</p>
<!-- generated: syllables ta -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>o</th></tr>
<tr><th><span lang="sa" data-iast="ta" data-cyr="та">त</span></th><td><span class="read" lang="sa" data-iast="ta" data-cyr="та">त</span></td><td><span class="read" lang="sa" data-iast="tā" data-cyr="та̄">ता</span></td><td><span class="read" lang="sa" data-iast="to" data-cyr="то">तो</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="tāta" data-cyr="та̄та">तात</span></td><td>отец; ласковое обращение к близкому</td></tr>
<tr><td><span class="read" lang="sa" data-iast="tala" data-cyr="тала">तल</span></td><td>поверхность; дно</td></tr>
<tr><td><span class="read" lang="sa" data-iast="latā" data-cyr="лата̄">लता</span></td><td>лиана, вьющееся растение</td></tr>
<tr><td><span class="read" lang="sa" data-iast="nata" data-cyr="ната">नत</span></td><td>склонённый</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="tāta" data-cyr="та̄та">तात</span>, <span lang="sa" data-iast="latā" data-cyr="лата̄">लता</span>, <span lang="sa" data-iast="tala" data-cyr="тала">तल</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="tāta" data-cyr="та̄та">तात</span> <span class="read" lang="sa" data-iast="latā" data-cyr="лата̄">लता</span> <span class="read" lang="sa" data-iast="tala" data-cyr="тала">तल</span></p></details>
</div>
</main>
</body>
</html>
