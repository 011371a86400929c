<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Инфинитив на -तुम्</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Инфинитив на -<span lang="sa" data-iast="tum" data-cyr="тум">तुम्</span></h1>
<p>Суффикс <span lang="sa" data-iast="tum" data-cyr="тум">तुम्</span> (<i>tum</i>) даёт неопределённую форму: «идти, делать, знать». Обычно она отвечает на вопрос «зачем?»: «пришёл, чтобы увидеть».</p>
<table class="words">
<tr><th>Корень</th><th>Инфинитив</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="gam" data-cyr="гам">गम्</span> (<i>gam</i>)</td><td><span lang="sa" data-iast="gantum" data-cyr="гантум">गन्तुम्</span> (<i>gantum</i>)</td><td>идти</td></tr>
<tr><td><span lang="sa" data-iast="kṛ" data-cyr="кр̣">कृ</span> (<i>kṛ</i>)</td><td><span lang="sa" data-iast="kartum" data-cyr="картум">कर्तुम्</span> (<i>kartum</i>)</td><td>делать</td></tr>
<tr><td><span lang="sa" data-iast="śru" data-cyr="ш́ру">श्रु</span> (<i>śru</i>)</td><td><span lang="sa" data-iast="śrotum" data-cyr="ш́ротум">श्रोतुम्</span> (<i>śrotum</i>)</td><td>слушать</td></tr>
<tr><td><span lang="sa" data-iast="jñā" data-cyr="джн̃а̄">ज्ञा</span> (<i>jñā</i>)</td><td><span lang="sa" data-iast="jñātum" data-cyr="джн̃а̄тум">ज्ञातुम्</span> (<i>jñātum</i>)</td><td>знать</td></tr>
<tr><td><span lang="sa" data-iast="dṛś" data-cyr="др̣ш́">दृश्</span> (<i>dṛś</i>)</td><td><span lang="sa" data-iast="draṣṭum" data-cyr="драш̣т̣ум">द्रष्टुम्</span> (<i>draṣṭum</i>)</td><td>видеть</td></tr>
<tr><td><span lang="sa" data-iast="paṭh" data-cyr="пат̣х">पठ्</span> (<i>paṭh</i>)</td><td><span lang="sa" data-iast="paṭhitum" data-cyr="пат̣хитум">पठितुम्</span> (<i>paṭhitum</i>)</td><td>читать</td></tr>
<tr><td><span lang="sa" data-iast="bhū" data-cyr="бхӯ">भू</span> (<i>bhū</i>)</td><td><span lang="sa" data-iast="bhavitum" data-cyr="бхавитум">भवितुम्</span> (<i>bhavitum</i>)</td><td>быть</td></tr>
</table>
<p>Гласная корня здесь часто стоит на ступени гуны: <span lang="sa" data-iast="kṛ" data-cyr="кр̣">कृ</span> → <span lang="sa" data-iast="kartum" data-cyr="картум">कर्तुम्</span>, <span lang="sa" data-iast="śru" data-cyr="ш́ру">श्रु</span> → <span lang="sa" data-iast="śrotum" data-cyr="ш́ротум">श्रोतुम्</span>. У некоторых корней перед <span lang="sa" data-iast="tum" data-cyr="тум">तुम्</span> (<i>tum</i>) вставляется <i>i</i>: <span lang="sa" data-iast="paṭhitum" data-cyr="пат̣хитум">पठितुम्</span> (<i>paṭhitum</i>), <span lang="sa" data-iast="bhavitum" data-cyr="бхавитум">भवितुम्</span> (<i>bhavitum</i>).</p>
<div class="exercise">
<p>Переведите: <span lang="sa" data-iast="rāmaṃ draṣṭuṃ gacchāmi" data-cyr="ра̄мам̣ драш̣т̣ум̣ гаччха̄ми">रामं द्रष्टुं गच्छामि</span> (<i>rāmaṃ draṣṭuṃ gacchāmi</i>). <span lang="sa" data-iast="paṭhitumicchati" data-cyr="пат̣хитумиччхати">पठितुमिच्छति</span> (<i>paṭhitumicchati</i>). (<span lang="sa" data-iast="icchati" data-cyr="иччхати">इच्छति</span> (<i>icchati</i>) — хочет.)</p>
<details class="answer"><summary>Показать ответ</summary><p>«Иду, чтобы увидеть Раму». «Хочет читать» (<span lang="sa" data-iast="paṭhitum" data-cyr="пат̣хитум">पठितुम्</span> (<i>paṭhitum</i>) + <span lang="sa" data-iast="icchati" data-cyr="иччхати">इच्छति</span> (<i>icchati</i>): конечное <span lang="sa" data-iast="m" data-cyr="м">म्</span> перед гласной просто соединяется с ней, урок 33).</p></details>
</div>
</main>
</body>
</html>
