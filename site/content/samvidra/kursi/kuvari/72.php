<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Повторение: частые слова</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Повторение: частые слова</h1>
<p>Шрила Тиламан говорит: «Частые слова — это ключи. Узнали их — и половина строки уже прочитана».</p>
<table>
<tr><th>Слово</th><th>Значение</th><th>Слово</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="ca" data-cyr="ча">च</span> (<i>ca</i>)</td><td>и</td><td><span lang="sa" data-iast="iti" data-cyr="ити">इति</span> (<i>iti</i>)</td><td>так (кавычки)</td></tr>
<tr><td><span lang="sa" data-iast="na" data-cyr="на">न</span> (<i>na</i>)</td><td>не</td><td><span lang="sa" data-iast="yadā" data-cyr="йада̄">यदा</span> (<i>yadā</i>) / <span lang="sa" data-iast="tadā" data-cyr="тада̄">तदा</span> (<i>tadā</i>)</td><td>когда / тогда</td></tr>
<tr><td><span lang="sa" data-iast="api" data-cyr="апи">अपि</span> (<i>api</i>)</td><td>и, даже</td><td><span lang="sa" data-iast="yathā" data-cyr="йатха̄">यथा</span> (<i>yathā</i>) / <span lang="sa" data-iast="tathā" data-cyr="татха̄">तथा</span> (<i>tathā</i>)</td><td>как / так</td></tr>
<tr><td><span lang="sa" data-iast="eva" data-cyr="эва">एव</span> (<i>eva</i>)</td><td>именно</td><td><span lang="sa" data-iast="yatra" data-cyr="йатра">यत्र</span> (<i>yatra</i>) / <span lang="sa" data-iast="tatra" data-cyr="татра">तत्र</span> (<i>tatra</i>)</td><td>где / там</td></tr>
<tr><td><span lang="sa" data-iast="hi" data-cyr="хи">हि</span> (<i>hi</i>)</td><td>ведь</td><td><span lang="sa" data-iast="yaḥ" data-cyr="йах̣">यः</span> (<i>yaḥ</i>) / <span lang="sa" data-iast="saḥ" data-cyr="сах̣">सः</span> (<i>saḥ</i>)</td><td>кто / тот</td></tr>
<tr><td><span lang="sa" data-iast="vā" data-cyr="ва̄">वा</span> (<i>vā</i>)</td><td>или</td><td><span lang="sa" data-iast="kim" data-cyr="ким">किम्</span> (<i>kim</i>)</td><td>что?</td></tr>
</table>
<p>Два слова новых: <span lang="sa" data-iast="hi" data-cyr="хи">हि</span> (<i>hi</i>) «ведь, ибо» и <span lang="sa" data-iast="vā" data-cyr="ва̄">वा</span> (<i>vā</i>) «или»; оба, как и <span lang="sa" data-iast="ca" data-cyr="ча">च</span> (<i>ca</i>), ставятся после слова.</p>
<div class="exercise">
<p>Найдите частые слова и переведите: <span lang="sa" data-iast="rāmo vā kṛṣṇo vā" data-cyr="ра̄мо ва̄ кр̣ш̣н̣о ва̄">रामो वा कृष्णो वा</span> (<i>rāmo vā kṛṣṇo vā</i>). <span lang="sa" data-iast="ahameva paṭhāmi" data-cyr="ахамева пат̣ха̄ми">अहमेव पठामि</span> (<i>ahameva paṭhāmi</i>). <span lang="sa" data-iast="sa na gacchati" data-cyr="са на гаччхати">स न गच्छति</span> (<i>sa na gacchati</i>).</p>
<details class="answer"><summary>Показать ответ</summary><p>«Или Рама, или Кришна». «Именно я читаю». «Он не идёт».</p></details>
</div>
</main>
</body>
</html>
