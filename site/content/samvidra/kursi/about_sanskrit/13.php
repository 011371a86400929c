<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Анусвара и висарга</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Анусвара и висарга</h1>
<p>Над некоторыми буквами деванагари стоит точка, а после некоторых&#160;— две точки одна над другой. Это два особых звука.</p>
<p>Точка над буквой&#160;— <span lang="sa" data-iast="anusvāra" data-cyr="анусва̄ра">अनुस्वार</span> (<em>anusvāra</em>), «призвук после гласного». Это носовой звук, который звучит вслед за гласным: <span lang="sa" data-iast="satyaṃ" data-cyr="сатйам̣">सत्यं</span> (<em>satyaṃ</em>). Часто анусвара заменяет «м» на конце слова, когда дальше идёт согласный, и тогда её произносят похоже на носовой звук того ряда, к которому относится следующий согласный.</p>
<p>Две точки&#160;— <span lang="sa" data-iast="visarga" data-cyr="висарга">विसर्ग</span> (<em>visarga</em>), «выпускание». Это лёгкий выдох после гласного, глухое «х». Часто после него будто слышится отголосок гласного: <span lang="sa" data-iast="rāmaḥ" data-cyr="ра̄мах̣">रामः</span> звучит примерно как «ра́маха», но последний слог едва заметен. Висарга обычно стоит на конце слова на месте «с» или «р», а при слиянии слов может превращаться в другие звуки.</p>
<p>Обе найдутся в знаменитом совете о речи из «Законов Ману».</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="satyaṃ brūyātpriyaṃ brūyānna brūyātsatyamapriyam ।" data-cyr="сатйам̣ брӯйа̄тприйам̣ брӯйа̄нна брӯйа̄тсатйамаприйам |">सत्यं ब्रूयात्प्रियं ब्रूयान्न ब्रूयात्सत्यमप्रियम् ।</span><br/><span lang="sa" data-iast="priyaṃ ca nānṛtaṃ brūyādeṣa dharmaḥ sanātanaḥ ॥ 138 ॥" data-cyr="прийам̣ ча на̄нр̣там̣ брӯйа̄деш̣а дхармах̣ сана̄танах̣ || 138 ||">प्रियं च नानृतं ब्रूयादेष धर्मः सनातनः ॥ १३८ ॥</span></p>
<p class="translit">satyaṃ brūyātpriyaṃ brūyānna brūyātsatyamapriyam<br/>priyaṃ ca nānṛtaṃ brūyādeṣa dharmaḥ sanātanaḥ</p>
<p class="translation">Говори правду, говори приятное. Не говори неприятной правды&#160;— но и приятной лжи не говори. Таков извечный закон.</p>
<cite>«Законы Ману» («Манусмрити»), глава 4, стих 138</cite>
</blockquote>
<div class="exercise">
<p>Сосчитайте в стихе анусвары и висарги.</p>
<details class="answer"><summary>Показать ответ</summary><p>Анусвар четыре: <span lang="sa" data-iast="satyaṃ" data-cyr="сатйам̣">सत्यं</span>, <span lang="sa" data-iast="priyaṃ" data-cyr="прийам̣">प्रियं</span> (дважды) и <span lang="sa" data-iast="nānṛtaṃ" data-cyr="на̄нр̣там̣">नानृतं</span>. Висарг две: <span lang="sa" data-iast="dharmaḥ" data-cyr="дхармах̣">धर्मः</span> и <span lang="sa" data-iast="sanātanaḥ" data-cyr="сана̄танах̣">सनातनः</span>. В слове <span lang="sa" data-iast="satyamapriyam" data-cyr="сатйамаприйам">सत्यमप्रियम्</span> анусвары нет: там «м» стоит перед гласным и на самом конце строки и пишется полной буквой <span lang="sa" data-iast="ma" data-cyr="ма">म</span>.</p></details>
</div>
</main>
</body>
</html>
