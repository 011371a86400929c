<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Повторение: имена</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Повторение: имена</h1>
<p>Мы знаем три образца склонения: <span lang="sa" data-iast="devaḥ" data-cyr="девах̣">देवः</span> (<i>devaḥ</i>) (мужской род на <i>a</i>), <span lang="sa" data-iast="phalam" data-cyr="пхалам">फलम्</span> (<i>phalam</i>) (средний на <i>a</i>), <span lang="sa" data-iast="latā" data-cyr="лата̄">लता</span> (<i>latā</i>) (женский на <i>ā</i>). Попробуем узнать падеж и число в коротких фразах.</p>
<table>
<tr><th>Фраза</th><th>Перевод</th><th>Что узнаём</th></tr>
<tr><td><span lang="sa" data-iast="rāmo vane vasati" data-cyr="ра̄мо ване васати">रामो वने वसति</span> (<i>rāmo vane vasati</i>)</td><td>Рама живёт в лесу</td><td><span lang="sa" data-iast="vane" data-cyr="ване">वने</span> — 7-й падеж, ед. число</td></tr>
<tr><td><span lang="sa" data-iast="bālāḥ phalāni khādanti" data-cyr="ба̄ла̄х̣ пхала̄ни кха̄данти">बालाः फलानि खादन्ति</span> (<i>bālāḥ phalāni khādanti</i>)</td><td>мальчики едят плоды</td><td><span lang="sa" data-iast="phalāni" data-cyr="пхала̄ни">फलानि</span> — 2-й падеж, мн. число, средний род</td></tr>
<tr><td><span lang="sa" data-iast="nṛpasya senā" data-cyr="нр̣пасйа сена̄">नृपस्य सेना</span> (<i>nṛpasya senā</i>)</td><td>войско царя</td><td><span lang="sa" data-iast="nṛpasya" data-cyr="нр̣пасйа">नृपस्य</span> — 6-й падеж</td></tr>
<tr><td><span lang="sa" data-iast="devebhyo namaḥ" data-cyr="девебхйо намах̣">देवेभ्यो नमः</span> (<i>devebhyo namaḥ</i>)</td><td>поклон богам</td><td><span lang="sa" data-iast="devebhyaḥ" data-cyr="девебхйах̣">देवेभ्यः</span> — 4-й падеж, мн. число</td></tr>
</table>
<p><span lang="sa" data-iast="namaḥ" data-cyr="намах̣">नमः</span> (<i>namaḥ</i>) «поклон» всегда требует 4-го падежа: кому поклон.</p>
<div class="exercise">
<p>Определите падеж и число: <span lang="sa" data-iast="vidyayā" data-cyr="видйайа̄">विद्यया</span> (<i>vidyayā</i>), <span lang="sa" data-iast="vṛkṣān" data-cyr="вр̣кш̣а̄н">वृक्षान्</span> (<i>vṛkṣān</i>), <span lang="sa" data-iast="gṛheṣu" data-cyr="гр̣хеш̣у">गृहेषु</span> (<i>gṛheṣu</i>), <span lang="sa" data-iast="senāyāḥ" data-cyr="сена̄йа̄х̣">सेनायाः</span> (<i>senāyāḥ</i>).</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="vidyayā" data-cyr="видйайа̄">विद्यया</span> (<i>vidyayā</i>) — 3-й, ед.; <span lang="sa" data-iast="vṛkṣān" data-cyr="вр̣кш̣а̄н">वृक्षान्</span> (<i>vṛkṣān</i>) — 2-й, мн.; <span lang="sa" data-iast="gṛheṣu" data-cyr="гр̣хеш̣у">गृहेषु</span> (<i>gṛheṣu</i>) — 7-й, мн.; <span lang="sa" data-iast="senāyāḥ" data-cyr="сена̄йа̄х̣">सेनायाः</span> (<i>senāyāḥ</i>) — 5-й или 6-й, ед.</p></details>
</div>
</main>
</body>
</html>
