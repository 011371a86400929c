<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Сложные слова: двандва и бахуврихи</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Сложные слова: двандва и бахуврихи</h1>
<p><b>Двандва</b> — «пара»: части равноправны и соединены как будто союзом «и». Такое слово стоит в двойственном числе, если частей две, и во множественном, если больше.</p>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="rāmalakṣmaṇau" data-cyr="ра̄малакш̣ман̣ау">रामलक्ष्मणौ</span></td><td><i>rāmalakṣmaṇau</i></td><td>ра̄малакш̣ман̣ау</td><td>Рама и Лакшмана</td></tr>
<tr><td><span lang="sa" data-iast="sukhaduḥkhe" data-cyr="сукхадух̣кхе">सुखदुःखे</span></td><td><i>sukhaduḥkhe</i></td><td>сукхадух̣кхе</td><td>счастье и страдание</td></tr>
<tr><td><span lang="sa" data-iast="mātāpitarau" data-cyr="ма̄та̄питарау">मातापितरौ</span></td><td><i>mātāpitarau</i></td><td>ма̄та̄питарау</td><td>мать и отец</td></tr>
</table>
<p><b>Бахуврихи</b> — «много-рисовый», то есть «тот, у кого много риса». Такое слово описывает не то, что названо в нём, а того, у кого это есть.</p>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="nīlakaṇṭhaḥ" data-cyr="нӣлакан̣т̣хах̣">नीलकण्ठः</span></td><td><i>nīlakaṇṭhaḥ</i></td><td>нӣлакан̣т̣хах̣</td><td>синешеий: тот, у кого синяя шея (Шива)</td></tr>
<tr><td><span lang="sa" data-iast="pītāmbaraḥ" data-cyr="пӣта̄мбарах̣">पीताम्बरः</span></td><td><i>pītāmbaraḥ</i></td><td>пӣта̄мбарах̣</td><td>облачённый в жёлтое (Кришна)</td></tr>
<tr><td><span lang="sa" data-iast="mahātmā" data-cyr="маха̄тма̄">महात्मा</span></td><td><i>mahātmā</i></td><td>маха̄тма̄</td><td>великий душой: тот, у кого великая душа</td></tr>
</table>
<p>А вот <span lang="sa" data-iast="mahārājaḥ" data-cyr="маха̄ра̄джах̣">महाराजः</span> (<i>mahārājaḥ</i>) «великий царь» — не бахуврихи: здесь <span lang="sa" data-iast="mahā" data-cyr="маха̄">महा</span> (<i>mahā</i>) просто поясняет <span lang="sa" data-iast="rājā" data-cyr="ра̄джа̄">राजा</span> (<i>rājā</i>), это кармадхарая, вид таттпуруши. Различить помогает смысл: «великий царь» — это царь, а «синешеий» — не шея.</p>
<div class="exercise">
<p>Какого вида сложные слова: <span lang="sa" data-iast="devāsurāḥ" data-cyr="дева̄сура̄х̣">देवासुराः</span> (<i>devāsurāḥ</i>) «боги и асуры», <span lang="sa" data-iast="caturbhujaḥ" data-cyr="чатурбхуджах̣">चतुर्भुजः</span> (<i>caturbhujaḥ</i>) «четырёхрукий (бог)»?</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="devāsurāḥ" data-cyr="дева̄сура̄х̣">देवासुराः</span> (<i>devāsurāḥ</i>) — двандва (<i>a</i> + <i>a</i> = <i>ā</i>), <span lang="sa" data-iast="caturbhujaḥ" data-cyr="чатурбхуджах̣">चतुर्भुजः</span> (<i>caturbhujaḥ</i>) — бахуврихи: «тот, у кого четыре руки».</p></details>
</div>
</main>
</body>
</html>
