<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Полугласные: इ + अ = य</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Полугласные: <span lang="sa" data-iast="i" data-cyr="и">इ</span> + <span lang="sa" data-iast="a" data-cyr="а">अ</span> = <span lang="sa" data-iast="ya" data-cyr="йа">य</span></h1>
<p>Что, если на конце стоит не <i>a</i>, а <i>i</i> или <i>ī</i>, а следующая гласная другая? Тогда <i>i</i> превращается в полугласную <i>y</i>, а следующая гласная остаётся как была.</p>
<table class="words">
<tr><th>Части</th><th>Вместе</th><th>Чтение</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="iti" data-cyr="ити">इति</span> + <span lang="sa" data-iast="ādi" data-cyr="а̄ди">आदि</span></td><td><span lang="sa" data-iast="ityādi" data-cyr="итйа̄ди">इत्यादि</span></td><td><i>iti</i> + <i>ādi</i> → <i>ityādi</i></td><td>и так далее</td></tr>
<tr><td><span lang="sa" data-iast="prati" data-cyr="прати">प्रति</span> + <span lang="sa" data-iast="ekam" data-cyr="экам">एकम्</span></td><td><span lang="sa" data-iast="pratyekam" data-cyr="пратйекам">प्रत्येकम्</span></td><td><i>prati</i> + <i>ekam</i> → <i>pratyekam</i></td><td>каждый в отдельности</td></tr>
<tr><td><span lang="sa" data-iast="yadi" data-cyr="йади">यदि</span> + <span lang="sa" data-iast="api" data-cyr="апи">अपि</span></td><td><span lang="sa" data-iast="yadyapi" data-cyr="йадйапи">यद्यपि</span></td><td><i>yadi</i> + <i>api</i> → <i>yadyapi</i></td><td>хотя</td></tr>
<tr><td><span lang="sa" data-iast="iti" data-cyr="ити">इति</span> + <span lang="sa" data-iast="uktvā" data-cyr="уктва̄">उक्त्वा</span></td><td><span lang="sa" data-iast="ityuktvā" data-cyr="итйуктва̄">इत्युक्त्वा</span></td><td><i>iti</i> + <i>uktvā</i> → <i>ityuktvā</i></td><td>сказав так</td></tr>
<tr><td><span lang="sa" data-iast="devī" data-cyr="девӣ">देवी</span> + <span lang="sa" data-iast="ālayaḥ" data-cyr="а̄лайах̣">आलयः</span></td><td><span lang="sa" data-iast="devyālayaḥ" data-cyr="девйа̄лайах̣">देव्यालयः</span></td><td><i>devī</i> + <i>ālayaḥ</i> → <i>devyālayaḥ</i></td><td>храм богини</td></tr>
</table>
<p>На письме согласная перед <i>y</i> теряет гласную и срастается с ней в лигатуру: <span lang="sa" data-iast="ti" data-cyr="ти">ति</span> + <span lang="sa" data-iast="ā" data-cyr="а̄">आ</span> → <span lang="sa" data-iast="tyā" data-cyr="тйа̄">त्या</span>.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="iko yaṇaci ।" data-cyr="ико йан̣ачи |">इको यणचि ।</span></p>
<p class="translit">iko yaṇaci |</p>
<p class="translation">«Вместо <i>i</i>, <i>u</i>, <i>ṛ</i>, <i>ḷ</i> перед гласной — полугласная»: <i>y</i>, <i>v</i>, <i>r</i>, <i>l</i>.</p>
<cite>Панини, «Аштадхьяи», сутра 6.1.77</cite>
</blockquote>
<div class="exercise">
<p>Соедините: <span lang="sa" data-iast="prati" data-cyr="прати">प्रति</span> + <span lang="sa" data-iast="upakāraḥ" data-cyr="упака̄рах̣">उपकारः</span> «услуга»; <span lang="sa" data-iast="yadi" data-cyr="йади">यदि</span> «если» + <span lang="sa" data-iast="evam" data-cyr="эвам">एवम्</span> «так»; <span lang="sa" data-iast="abhi" data-cyr="абхи">अभि</span> + <span lang="sa" data-iast="udayaḥ" data-cyr="удайах̣">उदयः</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="pratyupakāraḥ" data-cyr="пратйупака̄рах̣">प्रत्युपकारः</span> (<i>pratyupakāraḥ</i>) — «ответная услуга»; <span lang="sa" data-iast="yadyevam" data-cyr="йадйевам">यद्येवम्</span> (<i>yadyevam</i>) — «если так»; <span lang="sa" data-iast="abhyudayaḥ" data-cyr="абхйудайах̣">अभ्युदयः</span> (<i>abhyudayaḥ</i>) — «процветание».</p></details>
</div>
</main>
</body>
</html>
