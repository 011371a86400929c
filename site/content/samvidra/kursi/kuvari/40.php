<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Повторение: сандхи согласных</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Повторение: сандхи согласных</h1>
<table>
<tr><th>Правило</th><th>Пример</th></tr>
<tr><td><span lang="sa" data-iast="m" data-cyr="м">म्</span> перед согласной → анусвара</td><td><span lang="sa" data-iast="satyam" data-cyr="сатйам">सत्यम्</span> + <span lang="sa" data-iast="vada" data-cyr="вада">वद</span> → <span lang="sa" data-iast="satyaṃ vada" data-cyr="сатйам̣ вада">सत्यं वद</span> (<i>satyaṃ vada</i>)</td></tr>
<tr><td><span lang="sa" data-iast="k" data-cyr="к">क्</span> <span lang="sa" data-iast="ṭ" data-cyr="т̣">ट्</span> <span lang="sa" data-iast="t" data-cyr="т">त्</span> <span lang="sa" data-iast="p" data-cyr="п">प्</span> перед гласной или звонкой → <span lang="sa" data-iast="g" data-cyr="г">ग्</span> <span lang="sa" data-iast="ḍ" data-cyr="д̣">ड्</span> <span lang="sa" data-iast="d" data-cyr="д">द्</span> <span lang="sa" data-iast="b" data-cyr="б">ब्</span></td><td><span lang="sa" data-iast="vāk" data-cyr="ва̄к">वाक्</span> + <span lang="sa" data-iast="īśaḥ" data-cyr="ӣш́ах̣">ईशः</span> → <span lang="sa" data-iast="vāgīśaḥ" data-cyr="ва̄гӣш́ах̣">वागीशः</span> (<i>vāgīśaḥ</i>)</td></tr>
<tr><td>перед <span lang="sa" data-iast="na" data-cyr="на">न</span>, <span lang="sa" data-iast="ma" data-cyr="ма">म</span> → носовой своего ряда</td><td><span lang="sa" data-iast="jagat" data-cyr="джагат">जगत्</span> + <span lang="sa" data-iast="nāthaḥ" data-cyr="на̄тхах̣">नाथः</span> → <span lang="sa" data-iast="jagannāthaḥ" data-cyr="джаганна̄тхах̣">जगन्नाथः</span> (<i>jagannāthaḥ</i>)</td></tr>
<tr><td><span lang="sa" data-iast="t" data-cyr="т">त्</span> перед <span lang="sa" data-iast="ca" data-cyr="ча">च</span> <span lang="sa" data-iast="ja" data-cyr="джа">ज</span> <span lang="sa" data-iast="la" data-cyr="ла">ल</span> → <span lang="sa" data-iast="c" data-cyr="ч">च्</span> <span lang="sa" data-iast="j" data-cyr="дж">ज्</span> <span lang="sa" data-iast="l" data-cyr="л">ल्</span></td><td><span lang="sa" data-iast="sat" data-cyr="сат">सत्</span> + <span lang="sa" data-iast="janaḥ" data-cyr="джанах̣">जनः</span> → <span lang="sa" data-iast="sajjanaḥ" data-cyr="саджджанах̣">सज्जनः</span> (<i>sajjanaḥ</i>)</td></tr>
<tr><td><span lang="sa" data-iast="n" data-cyr="н">न्</span> после <span lang="sa" data-iast="r" data-cyr="р">र्</span>, <span lang="sa" data-iast="ṣ" data-cyr="ш̣">ष्</span> в слове → <span lang="sa" data-iast="ṇ" data-cyr="н̣">ण्</span></td><td><span lang="sa" data-iast="rāmeṇa" data-cyr="ра̄мен̣а">रामेण</span> (<i>rāmeṇa</i>)</td></tr>
</table>
<p>Вместе с сандхи гласных и висарги это основа, на которой держится чтение любого текста. Начиная со следующего урока мы будем читать настоящие строки.</p>
<div class="exercise">
<p>Соедините: <span lang="sa" data-iast="bhagavat" data-cyr="бхагават">भगवत्</span> «Бхагаван, Господь» + <span lang="sa" data-iast="gītā" data-cyr="гӣта̄">गीता</span> «песнь»; <span lang="sa" data-iast="sat" data-cyr="сат">सत्</span> + <span lang="sa" data-iast="bhāvaḥ" data-cyr="бха̄вах̣">भावः</span> «расположение»; <span lang="sa" data-iast="tat" data-cyr="тат">तत्</span> + <span lang="sa" data-iast="mātram" data-cyr="ма̄трам">मात्रम्</span> «только»; <span lang="sa" data-iast="vanam" data-cyr="ванам">वनम्</span> + <span lang="sa" data-iast="gacchati" data-cyr="гаччхати">गच्छति</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="bhagavadgītā" data-cyr="бхагавадгӣта̄">भगवद्गीता</span> (<i>bhagavadgītā</i>) — «Бхагавад-гита», «песнь Господа»; <span lang="sa" data-iast="sadbhāvaḥ" data-cyr="садбха̄вах̣">सद्भावः</span> (<i>sadbhāvaḥ</i>) — «доброе расположение»; <span lang="sa" data-iast="tanmātram" data-cyr="танма̄трам">तन्मात्रम्</span> (<i>tanmātram</i>) — «только то»; <span lang="sa" data-iast="vanaṃ gacchati" data-cyr="ванам̣ гаччхати">वनं गच्छति</span> (<i>vanaṃ gacchati</i>) — «идёт в лес».</p></details>
</div>
</main>
</body>
</html>
