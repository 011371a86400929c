<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Независимые гласные «Ṛ» и «Ṝ»</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Независимые гласные «Ṛ» и «Ṝ»</h1>
<p>Гласная «р» тоже бывает независимой: краткая <span lang="sa" data-iast="ṛ" data-cyr="р̣">ऋ</span> и долгая <span lang="sa" data-iast="ṝ" data-cyr="р̣̄">ॠ</span>.</p>
<!-- generated: letter ṛ ṝ -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="ṛ" data-cyr="р̣">ऋ</span>
<p class="readings">IAST <b>ṛ</b> · кириллица <b>р̣</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/R2.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_cerebral.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>гласный · <i>svara</i></td></tr>
<tr><th>Долгота</th><td>краткий · <i>hrasva</i></td></tr>
<tr><th>Строение</th><td>простой · <i>samānākṣara</i></td></tr>
<tr><th>Место</th><td>верхненёбный (церебральный) · <i>mūrdhanya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>ṛ-ṝ-ṭa-varga-ra-ṣānāṁ mūrdhā</i> — «ṛ ṝ ṭa-varga (ṭ, ṭh, ḍ, ḍh, ṇ) ra ṣā — [возникают] на вершине нёба».</p>
</div>
</div>
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="ṝ" data-cyr="р̣̄">ॠ</span>
<p class="readings">IAST <b>ṝ</b> · кириллица <b>р̣̄</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/R3.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_cerebral.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>гласный · <i>svara</i></td></tr>
<tr><th>Долгота</th><td>долгий · <i>dīrgha</i></td></tr>
<tr><th>Строение</th><td>простой · <i>samānākṣara</i></td></tr>
<tr><th>Место</th><td>верхненёбный (церебральный) · <i>mūrdhanya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>ṛ-ṝ-ṭa-varga-ra-ṣānāṁ mūrdhā</i> — «ṛ ṝ ṭa-varga (ṭ, ṭh, ḍ, ḍh, ṇ) ra ṣā — [возникают] на вершине нёба».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Как в слогах: язык в положении «р», звук тянется как гласный, часто с призвуком «и». Долгая тянется вдвое дольше. Слов, которые начинаются с долгой <span lang="sa" data-iast="ṝ" data-cyr="р̣̄">ॠ</span>, почти нет: вы увидите её прежде всего в таблицах алфавита.</p>
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="ṛta" data-cyr="р̣та">ऋत</span></td><td>мировой порядок, истина</td></tr>
<tr><td><span class="read" lang="sa" data-iast="ṛtu" data-cyr="р̣ту">ऋतु</span></td><td>время года</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите и скажите, где гласная «р» — буква, а где значок: <span lang="sa" data-iast="ṛtu" data-cyr="р̣ту">ऋतु</span>, <span lang="sa" data-iast="kṛta" data-cyr="кр̣та">कृत</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="ṛtu" data-cyr="р̣ту">ऋतु</span> — независимая буква в начале слова; <span class="read" lang="sa" data-iast="kṛta" data-cyr="кр̣та">कृत</span> — значок под <span lang="sa" data-iast="ka" data-cyr="ка">क</span>.</p></details>
</div>
</main>
</body>
</html>
