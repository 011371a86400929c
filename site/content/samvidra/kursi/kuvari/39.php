<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Когда न становится ण</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Когда <span lang="sa" data-iast="na" data-cyr="на">न</span> становится <span lang="sa" data-iast="ṇa" data-cyr="н̣а">ण</span></h1>
<p>Одно правило действует внутри слова, и оно понадобится нам в склонении. Звук <span lang="sa" data-iast="n" data-cyr="н">न्</span> становится <span lang="sa" data-iast="ṇ" data-cyr="н̣">ण्</span>, если раньше в том же слове стоит <span lang="sa" data-iast="ṛ" data-cyr="р̣">ऋ</span>, <span lang="sa" data-iast="ṝ" data-cyr="р̣̄">ॠ</span>, <span lang="sa" data-iast="r" data-cyr="р">र्</span> или <span lang="sa" data-iast="ṣ" data-cyr="ш̣">ष्</span>, а между ними нет согласных рядов <span lang="sa" data-iast="ca" data-cyr="ча">च</span>, <span lang="sa" data-iast="ṭa" data-cyr="т̣а">ट</span>, <span lang="sa" data-iast="ta" data-cyr="та">त</span> и звуков <span lang="sa" data-iast="śa" data-cyr="ш́а">श</span>, <span lang="sa" data-iast="sa" data-cyr="са">स</span>, <span lang="sa" data-iast="la" data-cyr="ла">ल</span>. Гласные, <span lang="sa" data-iast="ya" data-cyr="йа">य</span>, <span lang="sa" data-iast="va" data-cyr="ва">व</span>, <span lang="sa" data-iast="ha" data-cyr="ха">ह</span>, согласные рядов <span lang="sa" data-iast="ka" data-cyr="ка">क</span> и <span lang="sa" data-iast="pa" data-cyr="па">प</span> не мешают.</p>
<p>Окончание <span lang="sa" data-iast="ena" data-cyr="эна">एन</span> «кем, чем» (о нём — в уроке 53) показывает это лучше всего:</p>
<table>
<tr><th>Основа</th><th>С окончанием</th><th>Почему</th></tr>
<tr><td><span lang="sa" data-iast="deva" data-cyr="дева">देव</span> (<i>deva</i>)</td><td><span lang="sa" data-iast="devena" data-cyr="девена">देवेन</span> (<i>devena</i>)</td><td>нет <span lang="sa" data-iast="r" data-cyr="р">र्</span> и <span lang="sa" data-iast="ṣ" data-cyr="ш̣">ष्</span></td></tr>
<tr><td><span lang="sa" data-iast="rāma" data-cyr="ра̄ма">राम</span> (<i>rāma</i>)</td><td><span lang="sa" data-iast="rāmeṇa" data-cyr="ра̄мен̣а">रामेण</span> (<i>rāmeṇa</i>)</td><td><span lang="sa" data-iast="r" data-cyr="р">र्</span>, дальше <span lang="sa" data-iast="ma" data-cyr="ма">म</span> — не мешает</td></tr>
<tr><td><span lang="sa" data-iast="putra" data-cyr="путра">पुत्र</span> (<i>putra</i>)</td><td><span lang="sa" data-iast="putreṇa" data-cyr="путрен̣а">पुत्रेण</span> (<i>putreṇa</i>)</td><td><span lang="sa" data-iast="r" data-cyr="р">र्</span> прямо перед гласной</td></tr>
<tr><td><span lang="sa" data-iast="vṛkṣa" data-cyr="вр̣кш̣а">वृक्ष</span> (<i>vṛkṣa</i>)</td><td><span lang="sa" data-iast="vṛkṣeṇa" data-cyr="вр̣кш̣ен̣а">वृक्षेण</span> (<i>vṛkṣeṇa</i>)</td><td><span lang="sa" data-iast="ṣ" data-cyr="ш̣">ष्</span></td></tr>
<tr><td><span lang="sa" data-iast="ratha" data-cyr="ратха">रथ</span> (<i>ratha</i>)</td><td><span lang="sa" data-iast="rathena" data-cyr="ратхена">रथेन</span> (<i>rathena</i>)</td><td><span lang="sa" data-iast="r" data-cyr="р">र्</span>, но мешает <span lang="sa" data-iast="tha" data-cyr="тха">थ</span></td></tr>
<tr><td><span lang="sa" data-iast="arjuna" data-cyr="арджуна">अर्जुन</span> (<i>arjuna</i>)</td><td><span lang="sa" data-iast="arjunena" data-cyr="арджунена">अर्जुनेन</span> (<i>arjunena</i>)</td><td><span lang="sa" data-iast="r" data-cyr="р">र्</span>, но мешает <span lang="sa" data-iast="ja" data-cyr="джа">ज</span></td></tr>
</table>
<p>Так же <span lang="sa" data-iast="narāṇām" data-cyr="нара̄н̣а̄м">नराणाम्</span> (<i>narāṇām</i>) «людей», но <span lang="sa" data-iast="devānām" data-cyr="дева̄на̄м">देवानाम्</span> (<i>devānām</i>) «богов».</p>
<p class="note">Правило здесь упрощено, но для всех слов этого курса его достаточно.</p>
<div class="exercise">
<p>Прибавьте окончание <span lang="sa" data-iast="ena" data-cyr="эна">एन</span>: <span lang="sa" data-iast="candra" data-cyr="чандра">चन्द्र</span> «луна», <span lang="sa" data-iast="hasta" data-cyr="хаста">हस्त</span> «рука», <span lang="sa" data-iast="mārga" data-cyr="ма̄рга">मार्ग</span> «путь», <span lang="sa" data-iast="gaja" data-cyr="гаджа">गज</span> «слон».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="candreṇa" data-cyr="чандрен̣а">चन्द्रेण</span> (<i>candreṇa</i>), <span lang="sa" data-iast="hastena" data-cyr="хастена">हस्तेन</span> (<i>hastena</i>), <span lang="sa" data-iast="mārgeṇa" data-cyr="ма̄рген̣а">मार्गेण</span> (<i>mārgeṇa</i>), <span lang="sa" data-iast="gajena" data-cyr="гаджена">गजेन</span> (<i>gajena</i>). В <span lang="sa" data-iast="hasta" data-cyr="хаста">हस्त</span> и <span lang="sa" data-iast="gaja" data-cyr="гаджа">गज</span> нет ни <span lang="sa" data-iast="r" data-cyr="р">र्</span>, ни <span lang="sa" data-iast="ṣ" data-cyr="ш̣">ष्</span>; в <span lang="sa" data-iast="mārga" data-cyr="ма̄рга">मार्ग</span> между <span lang="sa" data-iast="r" data-cyr="р">र्</span> и <span lang="sa" data-iast="n" data-cyr="н">न्</span> стоит <span lang="sa" data-iast="ga" data-cyr="га">ग</span> — согласная ряда <span lang="sa" data-iast="ka" data-cyr="ка">क</span>, она не мешает.</p></details>
</div>
</main>
</body>
</html>
