<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Краткие и долгие гласные</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Краткие и долгие гласные</h1>
<p>В русском языке гласные бывают ударными и безударными, но долгота слова не различает. В санскрите она важна: краткий и долгий гласный&#160;— это разные звуки, и от них зависит смысл. <span lang="sa" data-iast="dina" data-cyr="дина">दिन</span> (<em>dina</em>)&#160;— «день», а <span lang="sa" data-iast="dīna" data-cyr="дӣна">दीन</span> (<em>dīna</em>)&#160;— «бедный, несчастный»; <span lang="sa" data-iast="kula" data-cyr="кула">कुल</span>&#160;— «род», а <span lang="sa" data-iast="kūla" data-cyr="кӯла">कूल</span>&#160;— «берег».</p>
<p>Долготу измеряют в <span lang="sa" data-iast="mātrā" data-cyr="ма̄тра̄">मात्रा</span>&#160;— «мерах». Краткий гласный длится одну меру, долгий&#160;— две, протяжный (он встречается, например, когда зовут издалека)&#160;— три. Пары кратких и долгих: <span lang="sa" data-iast="a ā" data-cyr="а а̄">अ आ</span>, <span lang="sa" data-iast="i ī" data-cyr="и ӣ">इ ई</span>, <span lang="sa" data-iast="u ū" data-cyr="у ӯ">उ ऊ</span>, <span lang="sa" data-iast="ṛ ṝ" data-cyr="р̣ р̣̄">ऋ ॠ</span>. Гласные <span lang="sa" data-iast="e ai o au" data-cyr="э аи о ау">ए ऐ ओ औ</span> всегда долгие.</p>
<p>Первая буква азбуки&#160;— <span lang="sa" data-iast="a" data-cyr="а">अ</span>, краткое «а». Оно так важно, что скрыто в каждой согласной: <span lang="sa" data-iast="ka" data-cyr="ка">क</span> читается «ка», а не просто «к». В Бхагавад-гите Кришна, перечисляя, в чём он проявляется лучше всего, говорит и о букве «а».</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="akṣarāṇāmakāro&#x27;smi dvandvaḥ sāmāsikasya ca ।" data-cyr="акш̣ара̄н̣а̄мака̄ро&#x27;сми двандвах̣ са̄ма̄сикасйа ча |">अक्षराणामकारोऽस्मि द्वन्द्वः सामासिकस्य च ।</span><br/><span lang="sa" data-iast="ahamevākṣayaḥ kālo dhātāhaṃ viśvatomukhaḥ ॥ 33 ॥" data-cyr="ахамева̄кш̣айах̣ ка̄ло дха̄та̄хам̣ виш́ватомукхах̣ || 33 ||">अहमेवाक्षयः कालो धाताहं विश्वतोमुखः ॥ ३३ ॥</span></p>
<p class="translit">akṣarāṇāmakāro'smi dvandvaḥ sāmāsikasya ca<br/>ahamevākṣayaḥ kālo dhātāhaṃ viśvatomukhaḥ</p>
<p class="translation">Среди букв я&#160;— «а», среди сложных слов&#160;— сложение равных. Я&#160;— неиссякающее время, я&#160;— вседержитель, чей лик обращён во все стороны.</p>
<cite>«Бхагавад-гита», глава 10, стих 33</cite>
</blockquote>
<p>«Сложение равных» (<span lang="sa" data-iast="dvandva" data-cyr="двандва">द्वन्द्व</span>)&#160;— это сложное слово из равноправных частей, вроде <span lang="sa" data-iast="rāmalakṣmaṇau" data-cyr="ра̄малакш̣ман̣ау">रामलक्ष्मणौ</span>&#160;— «Рама и Лакшмана». О сложных словах и их видах говорят до сих пор лингвисты всего мира, пользуясь санскритскими названиями.</p>
<p>Долгие и краткие гласные учит различать на слух тренажёр «Запоминание долготы гласных».</p>
</main>
</body>
</html>
