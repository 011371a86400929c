<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Совет от Маркаты</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Совет от Маркаты</h1>
<div class="says">
<img src="/samvidra/pictures/markata.svg" alt="Марката"/>
<blockquote><p>Привет, я Марката! Вы уже знаете десять букв и значки двух гласных — этого хватит, чтобы читать десятки слов. А теперь мой первый совет: учите понемногу, но каждый день. Десять минут сегодня и десять завтра дают больше, чем час раз в неделю.</p></blockquote>
</div>
<h2>Как закрепить буквы</h2>
<ul>
<li>Откройте во вкладке «Тренировки» тренажёр «С деванагари на кириллицу и другие системы» и выберите в его настройках только те буквы, которые уже знаете.</li>
<li>Прочтите вслух слова из прошлых уроков, не глядя на подсказку под ними, а потом проверьте себя.</li>
<li>Напишите каждую букву рукой пять раз: рука запоминает форму быстрее, чем глаз.</li>
</ul>
<h2>Что мы уже знаем</h2>
<p>Все выученные буквы, по месту, где рождается их звук:</p>
<!-- generated: group place -->
<table class="words">
<tr><th>гортанный (гуттуральный)<br/><i>kaṇṭhya</i></th><td><span lang="sa" data-iast="ka" data-cyr="ка">क</span></td></tr>
<tr><th>верхненёбный (церебральный)<br/><i>mūrdhanya</i></th><td><span lang="sa" data-iast="ra" data-cyr="ра">र</span></td></tr>
<tr><th>зубной<br/><i>dantya</i></th><td><span lang="sa" data-iast="ta" data-cyr="та">त</span> <span lang="sa" data-iast="na" data-cyr="на">न</span> <span lang="sa" data-iast="sa" data-cyr="са">स</span> <span lang="sa" data-iast="la" data-cyr="ла">ल</span></td></tr>
<tr><th>губной<br/><i>oṣṭhya</i></th><td><span lang="sa" data-iast="pa" data-cyr="па">प</span> <span lang="sa" data-iast="ba" data-cyr="ба">ब</span> <span lang="sa" data-iast="ma" data-cyr="ма">म</span></td></tr>
<tr><th>зубно-губной<br/><i>dantauṣṭhya</i></th><td><span lang="sa" data-iast="va" data-cyr="ва">व</span></td></tr>
</table>
<!-- end of generated -->
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите шесть слов из прошлых уроков: <span lang="sa" data-iast="rāma" data-cyr="ра̄ма">राम</span>, <span lang="sa" data-iast="kamala" data-cyr="камала">कमल</span>, <span lang="sa" data-iast="bālaka" data-cyr="ба̄лака">बालक</span>, <span lang="sa" data-iast="loka" data-cyr="лока">लोक</span>, <span lang="sa" data-iast="vānara" data-cyr="ва̄нара">वानर</span>, <span lang="sa" data-iast="pavana" data-cyr="павана">पवन</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="rāma" data-cyr="ра̄ма">राम</span> <span class="read" lang="sa" data-iast="kamala" data-cyr="камала">कमल</span> <span class="read" lang="sa" data-iast="bālaka" data-cyr="ба̄лака">बालक</span> <span class="read" lang="sa" data-iast="loka" data-cyr="лока">लोक</span> <span class="read" lang="sa" data-iast="vānara" data-cyr="ва̄нара">वानर</span> <span class="read" lang="sa" data-iast="pavana" data-cyr="павана">पवन</span></p></details>
</div>
<div class="exercise">
<p>Какая буква лишняя, потому что рождается не на губах: <span lang="sa" data-iast="pa" data-cyr="па">प</span>, <span lang="sa" data-iast="ba" data-cyr="ба">ब</span>, <span lang="sa" data-iast="ma" data-cyr="ма">म</span>, <span lang="sa" data-iast="ta" data-cyr="та">त</span>?</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="ta" data-cyr="та">त</span> — её звук зубной, а <span lang="sa" data-iast="pa" data-cyr="па">प</span>, <span lang="sa" data-iast="ba" data-cyr="ба">ब</span>, <span lang="sa" data-iast="ma" data-cyr="ма">म</span> — губные.</p></details>
</div>
</main>
</body>
</html>
