<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Частые слова: च, न, अपि, एव</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Частые слова: <span lang="sa" data-iast="ca" data-cyr="ча">च</span>, <span lang="sa" data-iast="na" data-cyr="на">न</span>, <span lang="sa" data-iast="api" data-cyr="апи">अपि</span>, <span lang="sa" data-iast="eva" data-cyr="эва">एव</span></h1>
<p>Эти четыре коротких слова встречаются почти в каждом стихе. Узнавайте их в любом обличье.</p>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="ca" data-cyr="ча">च</span></td><td><i>ca</i></td><td>ча</td><td>и (ставится после слова)</td></tr>
<tr><td><span lang="sa" data-iast="na" data-cyr="на">न</span></td><td><i>na</i></td><td>на</td><td>не</td></tr>
<tr><td><span lang="sa" data-iast="api" data-cyr="апи">अपि</span></td><td><i>api</i></td><td>апи</td><td>и, тоже, даже</td></tr>
<tr><td><span lang="sa" data-iast="eva" data-cyr="эва">एव</span></td><td><i>eva</i></td><td>эва</td><td>именно, только, же</td></tr>
</table>
<p><span lang="sa" data-iast="ca" data-cyr="ча">च</span> (<i>ca</i>) ставится после последнего из соединяемых слов или после каждого: <span lang="sa" data-iast="rāmaḥ kṛṣṇaśca" data-cyr="ра̄мах̣ кр̣ш̣н̣аш́ча">रामः कृष्णश्च</span> (<i>rāmaḥ kṛṣṇaśca</i>) или <span lang="sa" data-iast="rāmaśca kṛṣṇaśca" data-cyr="ра̄маш́ча кр̣ш̣н̣аш́ча">रामश्च कृष्णश्च</span> (<i>rāmaśca kṛṣṇaśca</i>) — «Рама и Кришна».</p>
<p>В сандхи эти слова сливаются с соседями: <span lang="sa" data-iast="ca" data-cyr="ча">च</span> (<i>ca</i>) + <span lang="sa" data-iast="eva" data-cyr="эва">एव</span> (<i>eva</i>) = <span lang="sa" data-iast="caiva" data-cyr="чаива">चैव</span> (<i>caiva</i>) (урок 17), <span lang="sa" data-iast="na" data-cyr="на">न</span> (<i>na</i>) + <span lang="sa" data-iast="eva" data-cyr="эва">एव</span> (<i>eva</i>) = <span lang="sa" data-iast="naiva" data-cyr="наива">नैव</span> (<i>naiva</i>) «никак не», <span lang="sa" data-iast="na" data-cyr="на">न</span> (<i>na</i>) + <span lang="sa" data-iast="api" data-cyr="апи">अपि</span> (<i>api</i>) = <span lang="sa" data-iast="nāpi" data-cyr="на̄пи">नापि</span> (<i>nāpi</i>) «и не». Мы увидим <span lang="sa" data-iast="caiva" data-cyr="чаива">चैव</span> (<i>caiva</i>) в первом стихе «Гиты» (урок 83), а <span lang="sa" data-iast="karmaṇyeva" data-cyr="карман̣йева">कर्मण्येव</span> (<i>karmaṇyeva</i>) «только в действии» — в уроке 84.</p>
<div class="exercise">
<p>Разделите на слова: <span lang="sa" data-iast="ahamapi" data-cyr="ахамапи">अहमपि</span> (<i>ahamapi</i>), <span lang="sa" data-iast="tadeva" data-cyr="тадева">तदेव</span> (<i>tadeva</i>), <span lang="sa" data-iast="naiva" data-cyr="наива">नैव</span> (<i>naiva</i>).</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="aham api" data-cyr="ахам апи">अहम् अपि</span> (<i>aham api</i>) «я тоже», <span lang="sa" data-iast="tat eva" data-cyr="тат эва">तत् एव</span> (<i>tat eva</i>) «именно то» (<i>t</i> перед гласной стал <i>d</i>, урок 35), <span lang="sa" data-iast="na eva" data-cyr="на эва">न एव</span> (<i>na eva</i>) «никак не».</p></details>
</div>
</main>
</body>
</html>
