<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Буква ग - га</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Буква <span lang="sa" data-iast="ga" data-cyr="га">ग</span> - га</h1>
<p>Буква <span lang="sa" data-iast="ga" data-cyr="га">ग</span> — две палочки под общей чертой: короткая слева и длинная справа.</p>
<!-- generated: letter ga -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="ga" data-cyr="га">ग</span>
<p class="readings">IAST <b>ga</b> · кириллица <b>га</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/GA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_throat_closure.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>смычный · <i>sparśa</i></td></tr>
<tr><th>Придыхание</th><td>непридыхательный · <i>alpaprāṇa</i></td></tr>
<tr><th>Голос</th><td>звонкий · <i>ghoṣa</i></td></tr>
<tr><th>Место</th><td>гортанный (гуттуральный) · <i>kaṇṭhya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>a-ā-ka-varga-ha-visargāṇāṁ kaṇṭhaḥ</i> — «a ā ka-varga (k, kh, g, gh, ṅ) ha aḥ — [возникают] в гортани».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Как русское твёрдое «г» в слове «гора»: задняя часть языка смыкается с мягким нёбом, звучит голос, выдоха нет.</p>
<h2>Слоги</h2>
<p>Буква с каждой гласной, которую мы уже знаем:</p>
<!-- generated: syllables ga -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>i</th><th>ī</th></tr>
<tr><th><span lang="sa" data-iast="ga" data-cyr="га">ग</span></th><td><span class="read" lang="sa" data-iast="ga" data-cyr="га">ग</span></td><td><span class="read" lang="sa" data-iast="gā" data-cyr="га̄">गा</span></td><td><span class="read" lang="sa" data-iast="gi" data-cyr="ги">गि</span></td><td><span class="read" lang="sa" data-iast="gī" data-cyr="гӣ">गी</span></td></tr>
</table>
<table class="syllables">
<tr><th></th><th>e</th><th>ai</th><th>o</th><th>au</th></tr>
<tr><th><span lang="sa" data-iast="ga" data-cyr="га">ग</span></th><td><span class="read" lang="sa" data-iast="ge" data-cyr="ге">गे</span></td><td><span class="read" lang="sa" data-iast="gai" data-cyr="гаи">गै</span></td><td><span class="read" lang="sa" data-iast="go" data-cyr="го">गो</span></td><td><span class="read" lang="sa" data-iast="gau" data-cyr="гау">गौ</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="gati" data-cyr="гати">गति</span></td><td>ход, движение; путь</td></tr>
<tr><td><span class="read" lang="sa" data-iast="nāga" data-cyr="на̄га">नाग</span></td><td>змей</td></tr>
<tr><td><span class="read" lang="sa" data-iast="gīta" data-cyr="гӣта">गीत</span></td><td>песня</td></tr>
<tr><td><span class="read" lang="sa" data-iast="go" data-cyr="го">गो</span></td><td>корова, бык</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите слова, а потом проверьте себя: <span lang="sa" data-iast="gati" data-cyr="гати">गति</span>, <span lang="sa" data-iast="gīta" data-cyr="гӣта">गीत</span>, <span lang="sa" data-iast="nāga" data-cyr="на̄га">नाग</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="gati" data-cyr="гати">गति</span> <span class="read" lang="sa" data-iast="gīta" data-cyr="гӣта">गीत</span> <span class="read" lang="sa" data-iast="nāga" data-cyr="на̄га">नाग</span></p></details>
</div>
</main>
</body>
</html>
