<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Висарга перед глухими</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Висарга перед глухими</h1>
<p>Висарга на конце слова меняется по тому, с какого звука начинается следующее слово. Начнём с глухих согласных.</p>
<table>
<tr><th>Следующий звук</th><th>Висарга</th><th>Пример</th><th>Чтение</th></tr>
<tr><td><span lang="sa" data-iast="ka" data-cyr="ка">क</span>, <span lang="sa" data-iast="kha" data-cyr="кха">ख</span>, <span lang="sa" data-iast="pa" data-cyr="па">प</span>, <span lang="sa" data-iast="pha" data-cyr="пха">फ</span></td><td>остаётся</td><td><span lang="sa" data-iast="śiṣyaḥ paṭhati" data-cyr="ш́иш̣йах̣ пат̣хати">शिष्यः पठति</span></td><td><i>śiṣyaḥ paṭhati</i></td></tr>
<tr><td><span lang="sa" data-iast="ca" data-cyr="ча">च</span>, <span lang="sa" data-iast="cha" data-cyr="чха">छ</span></td><td>становится <span lang="sa" data-iast="ś" data-cyr="ш́">श्</span></td><td><span lang="sa" data-iast="rāmaḥ" data-cyr="ра̄мах̣">रामः</span> + <span lang="sa" data-iast="ca" data-cyr="ча">च</span> → <span lang="sa" data-iast="rāmaśca" data-cyr="ра̄маш́ча">रामश्च</span></td><td><i>rāmaḥ</i> + <i>ca</i> → <i>rāmaśca</i></td></tr>
<tr><td><span lang="sa" data-iast="ta" data-cyr="та">त</span>, <span lang="sa" data-iast="tha" data-cyr="тха">थ</span></td><td>становится <span lang="sa" data-iast="s" data-cyr="с">स्</span></td><td><span lang="sa" data-iast="bālakaḥ" data-cyr="ба̄лаках̣">बालकः</span> + <span lang="sa" data-iast="tatra" data-cyr="татра">तत्र</span> → <span lang="sa" data-iast="bālakastatra" data-cyr="ба̄лакастатра">बालकस्तत्र</span></td><td><i>bālakaḥ</i> + <i>tatra</i> → <i>bālakastatra</i></td></tr>
<tr><td><span lang="sa" data-iast="śa" data-cyr="ш́а">श</span>, <span lang="sa" data-iast="ṣa" data-cyr="ш̣а">ष</span>, <span lang="sa" data-iast="sa" data-cyr="са">स</span></td><td>обычно остаётся</td><td><span lang="sa" data-iast="namaḥ śivāya" data-cyr="намах̣ ш́ива̄йа">नमः शिवाय</span></td><td><i>namaḥ śivāya</i></td></tr>
</table>
<p>Заметьте: перед <span lang="sa" data-iast="ca" data-cyr="ча">च</span> висарга становится <span lang="sa" data-iast="ś" data-cyr="ш́">श्</span> — шипящей того же ряда, что и <span lang="sa" data-iast="ca" data-cyr="ча">च</span>, а перед <span lang="sa" data-iast="ta" data-cyr="та">त</span> — свистящей <span lang="sa" data-iast="s" data-cyr="с">स्</span>, того же ряда, что и <span lang="sa" data-iast="ta" data-cyr="та">त</span>. Получившаяся согласная пишется слитно со следующим словом. В конце предложения висарга всегда остаётся.</p>
<p>Переводы: <span lang="sa" data-iast="rāmaśca" data-cyr="ра̄маш́ча">रामश्च</span> (<i>rāmaśca</i>) — «и Рама» (частица <span lang="sa" data-iast="ca" data-cyr="ча">च</span> (<i>ca</i>) «и» ставится после слова); <span lang="sa" data-iast="bālakastatra" data-cyr="ба̄лакастатра">बालकस्तत्र</span> (<i>bālakastatra</i>) — «мальчик там»; <span lang="sa" data-iast="namaḥ śivāya" data-cyr="намах̣ ш́ива̄йа">नमः शिवाय</span> (<i>namaḥ śivāya</i>) — «поклон Шиве».</p>
<div class="exercise">
<p>Соедините: <span lang="sa" data-iast="gajaḥ" data-cyr="гаджах̣">गजः</span> + <span lang="sa" data-iast="ca" data-cyr="ча">च</span>; <span lang="sa" data-iast="śiṣyaḥ" data-cyr="ш́иш̣йах̣">शिष्यः</span> + <span lang="sa" data-iast="tatra" data-cyr="татра">तत्र</span>; <span lang="sa" data-iast="bālakaḥ" data-cyr="ба̄лаках̣">बालकः</span> + <span lang="sa" data-iast="khādati" data-cyr="кха̄дати">खादति</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="gajaśca" data-cyr="гаджаш́ча">गजश्च</span> (<i>gajaśca</i>) — «и слон»; <span lang="sa" data-iast="śiṣyastatra" data-cyr="ш́иш̣йастатра">शिष्यस्तत्र</span> (<i>śiṣyastatra</i>) — «ученик там»; <span lang="sa" data-iast="bālakaḥ khādati" data-cyr="ба̄лаках̣ кха̄дати">बालकः खादति</span> (<i>bālakaḥ khādati</i>) — «мальчик ест» (перед <span lang="sa" data-iast="kha" data-cyr="кха">ख</span> висарга остаётся).</p></details>
</div>
</main>
</body>
</html>
