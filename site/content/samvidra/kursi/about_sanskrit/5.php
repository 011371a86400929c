<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Слова, просеянные через сито</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Слова, просеянные через сито</h1>
<p>В десятой книге Ригведы есть гимн о знании и о речи. В нём поэт сравнивает работу мудрецов со словом с работой хозяйки, которая просеивает ячменную муку: всё лишнее остаётся в сите, на стол идёт только чистое.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="saktumiva titaunā punanto yatra dhīrā manasā vācamakrata ।" data-cyr="сактумива титауна̄ пунанто йатра дхӣра̄ манаса̄ ва̄чамакрата |">सक्तुमिव तितउना पुनन्तो यत्र धीरा मनसा वाचमक्रत ।</span><br/><span lang="sa" data-iast="atrā sakhāyaḥ sakhyāni jānate bhadraiṣāṃ lakṣmīrnihitādhi vāci ॥ 2 ॥" data-cyr="атра̄ сакха̄йах̣ сакхйа̄ни джа̄нате бхадраиш̣а̄м̣ лакш̣мӣрнихита̄дхи ва̄чи || 2 ||">अत्रा सखायः सख्यानि जानते भद्रैषां लक्ष्मीर्निहिताधि वाचि ॥ २ ॥</span></p>
<p class="translit">saktumiva titaunā punanto yatra dhīrā manasā vācamakrata<br/>atrā sakhāyaḥ sakhyāni jānate bhadraiṣāṃ lakṣmīrnihitādhi vāci</p>
<p class="translation">Где мудрые силой мысли сотворили речь, очищая её, как муку через сито,&#160;— там друзья узнают дружбу: на их речи лежит благой знак удачи.</p>
<cite>«Ригведа», мандала 10, гимн 71, стих 2</cite>
</blockquote>
<p>Индийские грамматисты, начиная с Патанджали, любили приводить этот стих: они видели в нём похвалу своему делу. Грамматика и есть такое сито&#160;— она отделяет правильную речь от неправильной. А «друзья», которые узнают друг друга,&#160;— это люди, говорящие на одном выверенном языке.</p>
<p>Слово <span lang="sa" data-iast="saktu" data-cyr="сакту">सक्तु</span>&#160;— ячменная мука или толокно, <span lang="sa" data-iast="titau" data-cyr="титау">तितउ</span>&#160;— сито, <span lang="sa" data-iast="dhīra" data-cyr="дхӣра">धीर</span>&#160;— мудрый, твёрдый духом, <span lang="sa" data-iast="vāc" data-cyr="ва̄ч">वाच्</span>&#160;— речь.</p>
<p class="note">В слове <span lang="sa" data-iast="titaunā" data-cyr="титауна̄">तितउना</span> гласные «а» и «у» стоят рядом, но произносятся раздельно: это не двугласный звук «ау», как может показаться по записи латиницей.</p>
</main>
</body>
</html>
