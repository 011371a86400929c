<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Курс пройден!</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Курс пройден!</h1>
<div class="says">
<img src="/samvidra/pictures/samvidra.svg" alt="Самвидра"/>
<blockquote><p>Поздравляю! Теперь вы знаете все десять цифр деванагари и сможете прочесть номер главы и стиха, год и страницу в любой книге на санскрите.</p></blockquote>
</div>
<h2>Что вы узнали</h2>
<p>Все десять цифр, их санскритские названия и то, как из них складываются числа:</p>
<!-- generated: numbers 0:śūnya 1:eka 2:dvi 3:tri 4:catur 5:pañca 6:ṣaṭ 7:sapta 8:aṣṭa 9:nava 10:daśa -->
<table class="words numbers">
<tr><th>Деванагари</th><th>Нашими цифрами</th><th>Название</th></tr>
<tr><td class="num"><span lang="sa" data-iast="0" data-cyr="0">०</span></td><td class="num">0</td><td><span class="read" lang="sa" data-iast="śūnya" data-cyr="ш́ӯнйа">शून्य</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="1" data-cyr="1">१</span></td><td class="num">1</td><td><span class="read" lang="sa" data-iast="eka" data-cyr="эка">एक</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="2" data-cyr="2">२</span></td><td class="num">2</td><td><span class="read" lang="sa" data-iast="dvi" data-cyr="дви">द्वि</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="3" data-cyr="3">३</span></td><td class="num">3</td><td><span class="read" lang="sa" data-iast="tri" data-cyr="три">त्रि</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="4" data-cyr="4">४</span></td><td class="num">4</td><td><span class="read" lang="sa" data-iast="catur" data-cyr="чатур">चतुर्</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="5" data-cyr="5">५</span></td><td class="num">5</td><td><span class="read" lang="sa" data-iast="pañca" data-cyr="пан̃ча">पञ्च</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="6" data-cyr="6">६</span></td><td class="num">6</td><td><span class="read" lang="sa" data-iast="ṣaṭ" data-cyr="ш̣ат̣">षट्</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="7" data-cyr="7">७</span></td><td class="num">7</td><td><span class="read" lang="sa" data-iast="sapta" data-cyr="сапта">सप्त</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="8" data-cyr="8">८</span></td><td class="num">8</td><td><span class="read" lang="sa" data-iast="aṣṭa" data-cyr="аш̣т̣а">अष्ट</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="9" data-cyr="9">९</span></td><td class="num">9</td><td><span class="read" lang="sa" data-iast="nava" data-cyr="нава">नव</span></td></tr>
<tr><td class="num"><span lang="sa" data-iast="10" data-cyr="10">१०</span></td><td class="num">10</td><td><span class="read" lang="sa" data-iast="daśa" data-cyr="даш́а">दश</span></td></tr>
</table>
<!-- end of generated -->
<p>Не путайте похожие пары: <span lang="sa" data-iast="3" data-cyr="3">३</span> (три) и <span lang="sa" data-iast="6" data-cyr="6">६</span> (шесть), <span lang="sa" data-iast="1" data-cyr="1">१</span> (один) и <span lang="sa" data-iast="9" data-cyr="9">९</span> (девять), а <span lang="sa" data-iast="8" data-cyr="8">८</span> — это восемь, хотя на нашу восьмёрку не похоже.</p>
<h2>Последнее упражнение</h2>
<div class="exercise">
<p>Прочтите числа: <span lang="sa" data-iast="36" data-cyr="36">३६</span>, <span lang="sa" data-iast="63" data-cyr="63">६३</span>, <span lang="sa" data-iast="19" data-cyr="19">१९</span>, <span lang="sa" data-iast="91" data-cyr="91">९१</span>, <span lang="sa" data-iast="48" data-cyr="48">४८</span>, <span lang="sa" data-iast="2025" data-cyr="2025">२०२५</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p>36, 63, 19, 91, 48, 2025.</p></details>
</div>
<h2>Что дальше</h2>
<ul>
<li>Тренажёр «Изучение цифр деванагари» во вкладке «Тренировки» поможет узнавать цифры быстро и без ошибок.</li>
<li>Тренажёр «Чтение текстов на деванагари «Заменялка»» учит читать тексты, в которых встречаются и буквы, и цифры.</li>
<li>Если вы ещё не прошли курс «Алфавит Деванагари», откройте его во вкладке «Курсы»: с ним вы прочтёте и названия цифр.</li>
</ul>
</main>
</body>
</html>
