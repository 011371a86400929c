<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Вриддхи: अ + ए = ऐ</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Вриддхи: <span lang="sa" data-iast="a" data-cyr="а">अ</span> + <span lang="sa" data-iast="e" data-cyr="э">ए</span> = <span lang="sa" data-iast="ai" data-cyr="аи">ऐ</span></h1>
<p>Если после <i>a</i> или <i>ā</i> стоит <i>e</i> или <i>ai</i>, обе гласные заменяет <i>ai</i> — вриддхи. Легко запомнить: <i>e</i> уже гуна, поэтому усиление идёт сразу на вторую ступень.</p>
<table class="words">
<tr><th>Части</th><th>Вместе</th><th>Чтение</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="ca" data-cyr="ча">च</span> + <span lang="sa" data-iast="eva" data-cyr="эва">एव</span></td><td><span lang="sa" data-iast="caiva" data-cyr="чаива">चैव</span></td><td><i>ca</i> + <i>eva</i> → <i>caiva</i></td><td>и также, и именно</td></tr>
<tr><td><span lang="sa" data-iast="na" data-cyr="на">न</span> + <span lang="sa" data-iast="eva" data-cyr="эва">एव</span></td><td><span lang="sa" data-iast="naiva" data-cyr="наива">नैव</span></td><td><i>na</i> + <i>eva</i> → <i>naiva</i></td><td>вовсе не</td></tr>
<tr><td><span lang="sa" data-iast="sadā" data-cyr="сада̄">सदा</span> + <span lang="sa" data-iast="eva" data-cyr="эва">एव</span></td><td><span lang="sa" data-iast="sadaiva" data-cyr="садаива">सदैव</span></td><td><i>sadā</i> + <i>eva</i> → <i>sadaiva</i></td><td>всегда</td></tr>
<tr><td><span lang="sa" data-iast="tathā" data-cyr="татха̄">तथा</span> + <span lang="sa" data-iast="eva" data-cyr="эва">एव</span></td><td><span lang="sa" data-iast="tathaiva" data-cyr="татхаива">तथैव</span></td><td><i>tathā</i> + <i>eva</i> → <i>tathaiva</i></td><td>точно так же</td></tr>
<tr><td><span lang="sa" data-iast="deva" data-cyr="дева">देव</span> + <span lang="sa" data-iast="aiśvaryam" data-cyr="аиш́варйам">ऐश्वर्यम्</span></td><td><span lang="sa" data-iast="devaiśvaryam" data-cyr="деваиш́варйам">देवैश्वर्यम्</span></td><td><i>deva</i> + <i>aiśvaryam</i> → <i>devaiśvaryam</i></td><td>божественное могущество</td></tr>
</table>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="vṛddhireci ।" data-cyr="вр̣ддхиречи |">वृद्धिरेचि ।</span></p>
<p class="translit">vṛddhireci |</p>
<p class="translation">«Перед <i>e</i>, <i>o</i>, <i>ai</i>, <i>au</i> — вриддхи»: <i>a</i> или <i>ā</i> вместе с такой гласной заменяется вриддхи.</p>
<cite>Панини, «Аштадхьяи», сутра 6.1.88</cite>
</blockquote>
<p>Частица <span lang="sa" data-iast="eva" data-cyr="эва">एव</span> (<i>eva</i>) «именно, только» стоит в текстах на каждом шагу, и <span lang="sa" data-iast="caiva" data-cyr="чаива">चैव</span> (<i>caiva</i>) с <span lang="sa" data-iast="naiva" data-cyr="наива">नैव</span> (<i>naiva</i>) вы будете встречать постоянно.</p>
<div class="exercise">
<p>Соедините: <span lang="sa" data-iast="atra" data-cyr="атра">अत्र</span> «здесь» + <span lang="sa" data-iast="eva" data-cyr="эва">एव</span>; <span lang="sa" data-iast="tatra" data-cyr="татра">तत्र</span> «там» + <span lang="sa" data-iast="eva" data-cyr="эва">एव</span>; <span lang="sa" data-iast="mama" data-cyr="мама">मम</span> «мой» + <span lang="sa" data-iast="eva" data-cyr="эва">एव</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="atraiva" data-cyr="атраива">अत्रैव</span> (<i>atraiva</i>) — «именно здесь»; <span lang="sa" data-iast="tatraiva" data-cyr="татраива">तत्रैव</span> (<i>tatraiva</i>) — «именно там»; <span lang="sa" data-iast="mamaiva" data-cyr="мамаива">ममैव</span> (<i>mamaiva</i>) — «именно мой».</p></details>
</div>
</main>
</body>
</html>
