<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Конечное म् перед согласной</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Конечное <span lang="sa" data-iast="m" data-cyr="м">म्</span> перед согласной</h1>
<p>С этим правилом вы встретились ещё в уроке 3. Конечное <span lang="sa" data-iast="m" data-cyr="м">म्</span> перед согласной следующего слова становится анусварой. Перед гласной <span lang="sa" data-iast="m" data-cyr="м">म्</span> остаётся и пишется слитно со следующим словом. В конце предложения тоже остаётся <span lang="sa" data-iast="m" data-cyr="м">म्</span>.</p>
<table class="words">
<tr><th>Части</th><th>Вместе</th><th>Чтение</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="satyam" data-cyr="сатйам">सत्यम्</span> + <span lang="sa" data-iast="vada" data-cyr="вада">वद</span></td><td><span lang="sa" data-iast="satyaṃ vada" data-cyr="сатйам̣ вада">सत्यं वद</span></td><td><i>satyam</i> + <i>vada</i> → <i>satyaṃ vada</i></td><td>говори истину</td></tr>
<tr><td><span lang="sa" data-iast="vanam" data-cyr="ванам">वनम्</span> + <span lang="sa" data-iast="gacchati" data-cyr="гаччхати">गच्छति</span></td><td><span lang="sa" data-iast="vanaṃ gacchati" data-cyr="ванам̣ гаччхати">वनं गच्छति</span></td><td><i>vanam</i> + <i>gacchati</i> → <i>vanaṃ gacchati</i></td><td>идёт в лес</td></tr>
<tr><td><span lang="sa" data-iast="phalam" data-cyr="пхалам">फलम्</span> + <span lang="sa" data-iast="khādati" data-cyr="кха̄дати">खादति</span></td><td><span lang="sa" data-iast="phalaṃ khādati" data-cyr="пхалам̣ кха̄дати">फलं खादति</span></td><td><i>phalam</i> + <i>khādati</i> → <i>phalaṃ khādati</i></td><td>ест плод</td></tr>
<tr><td><span lang="sa" data-iast="satyam" data-cyr="сатйам">सत्यम्</span> + <span lang="sa" data-iast="eva" data-cyr="эва">एव</span></td><td><span lang="sa" data-iast="satyameva" data-cyr="сатйамева">सत्यमेव</span></td><td><i>satyam</i> + <i>eva</i> → <i>satyameva</i></td><td>именно истина</td></tr>
<tr><td><span lang="sa" data-iast="kim" data-cyr="ким">किम्</span> + <span lang="sa" data-iast="atra" data-cyr="атра">अत्र</span></td><td><span lang="sa" data-iast="kimatra" data-cyr="киматра">किमत्र</span></td><td><i>kim</i> + <i>atra</i> → <i>kimatra</i></td><td>что здесь?</td></tr>
</table>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="mo&#x27;nusvāraḥ ।" data-cyr="мо&#x27;нусва̄рах̣ |">मोऽनुस्वारः ।</span></p>
<p class="translit">mo'nusvāraḥ |</p>
<p class="translation">«Вместо <i>m</i> (на конце слова, перед согласной) — анусвара».</p>
<cite>Панини, «Аштадхьяи», сутра 8.3.23</cite>
</blockquote>
<div class="exercise">
<p>Соедините: <span lang="sa" data-iast="jalam" data-cyr="джалам">जलम्</span> «воду» + <span lang="sa" data-iast="pibati" data-cyr="пибати">पिबति</span> «пьёт»; <span lang="sa" data-iast="phalam" data-cyr="пхалам">फलम्</span> + <span lang="sa" data-iast="atra" data-cyr="атра">अत्र</span>; <span lang="sa" data-iast="pustakam" data-cyr="пустакам">पुस्तकम्</span> «книгу» + <span lang="sa" data-iast="paṭhati" data-cyr="пат̣хати">पठति</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="jalaṃ pibati" data-cyr="джалам̣ пибати">जलं पिबति</span> (<i>jalaṃ pibati</i>) — «пьёт воду»; <span lang="sa" data-iast="phalamatra" data-cyr="пхаламатра">फलमत्र</span> (<i>phalamatra</i>) — «плод здесь»; <span lang="sa" data-iast="pustakaṃ paṭhati" data-cyr="пустакам̣ пат̣хати">पुस्तकं पठति</span> (<i>pustakaṃ paṭhati</i>) — «читает книгу».</p></details>
</div>
</main>
</body>
</html>
