<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Сандхи гласных: इ + इ = ई, उ + उ = ऊ</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Сандхи гласных: <span lang="sa" data-iast="i" data-cyr="и">इ</span> + <span lang="sa" data-iast="i" data-cyr="и">इ</span> = <span lang="sa" data-iast="ī" data-cyr="ӣ">ई</span>, <span lang="sa" data-iast="u" data-cyr="у">उ</span> + <span lang="sa" data-iast="u" data-cyr="у">उ</span> = <span lang="sa" data-iast="ū" data-cyr="ӯ">ऊ</span></h1>
<p>С <i>i</i> и <i>u</i> происходит то же, что с <i>a</i>: две одинаковые гласные, краткие или долгие, сливаются в одну долгую. <i>i</i> или <i>ī</i> с <i>i</i> или <i>ī</i> дают <i>ī</i>; <i>u</i> или <i>ū</i> с <i>u</i> или <i>ū</i> дают <i>ū</i>.</p>
<table class="words">
<tr><th>Части</th><th>Вместе</th><th>Чтение</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="kavi" data-cyr="кави">कवि</span> + <span lang="sa" data-iast="indraḥ" data-cyr="индрах̣">इन्द्रः</span></td><td><span lang="sa" data-iast="kavīndraḥ" data-cyr="кавӣндрах̣">कवीन्द्रः</span></td><td><i>kavi</i> + <i>indraḥ</i> → <i>kavīndraḥ</i></td><td>царь поэтов</td></tr>
<tr><td><span lang="sa" data-iast="giri" data-cyr="гири">गिरि</span> + <span lang="sa" data-iast="īśaḥ" data-cyr="ӣш́ах̣">ईशः</span></td><td><span lang="sa" data-iast="girīśaḥ" data-cyr="гирӣш́ах̣">गिरीशः</span></td><td><i>giri</i> + <i>īśaḥ</i> → <i>girīśaḥ</i></td><td>владыка гор (имя Шивы)</td></tr>
<tr><td><span lang="sa" data-iast="guru" data-cyr="гуру">गुरु</span> + <span lang="sa" data-iast="upadeśaḥ" data-cyr="упадеш́ах̣">उपदेशः</span></td><td><span lang="sa" data-iast="gurūpadeśaḥ" data-cyr="гурӯпадеш́ах̣">गुरूपदेशः</span></td><td><i>guru</i> + <i>upadeśaḥ</i> → <i>gurūpadeśaḥ</i></td><td>наставление учителя</td></tr>
<tr><td><span lang="sa" data-iast="su" data-cyr="су">सु</span> + <span lang="sa" data-iast="uktam" data-cyr="уктам">उक्तम्</span></td><td><span lang="sa" data-iast="sūktam" data-cyr="сӯктам">सूक्तम्</span></td><td><i>su</i> + <i>uktam</i> → <i>sūktam</i></td><td>гимн (букв. «хорошо сказанное»)</td></tr>
<tr><td><span lang="sa" data-iast="bhānu" data-cyr="бха̄ну">भानु</span> + <span lang="sa" data-iast="udayaḥ" data-cyr="удайах̣">उदयः</span></td><td><span lang="sa" data-iast="bhānūdayaḥ" data-cyr="бха̄нӯдайах̣">भानूदयः</span></td><td><i>bhānu</i> + <i>udayaḥ</i> → <i>bhānūdayaḥ</i></td><td>восход солнца</td></tr>
</table>
<p>Эти слияния и слияние двух <i>a</i> из урока 10 древний грамматист Панини описал одним правилом своей грамматики «Аштадхьяи»:</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="akaḥ savarṇe dīrghaḥ ।" data-cyr="аках̣ саварн̣е дӣргхах̣ |">अकः सवर्णे दीर्घः ।</span></p>
<p class="translit">akaḥ savarṇe dīrghaḥ |</p>
<p class="translation">«Вместо простой гласной и однородной с ней следующей — долгая». Однородными называются гласные одного звучания: <i>a</i> и <i>ā</i>, <i>i</i> и <i>ī</i>, <i>u</i> и <i>ū</i>, <i>ṛ</i> и <i>ṝ</i>.</p>
<cite>Панини, «Аштадхьяи», сутра 6.1.101</cite>
</blockquote>
<div class="exercise">
<p>Соедините: <span lang="sa" data-iast="muni" data-cyr="муни">मुनि</span> + <span lang="sa" data-iast="īśvaraḥ" data-cyr="ӣш́варах̣">ईश्वरः</span> «владыка»; <span lang="sa" data-iast="adhi" data-cyr="адхи">अधि</span> + <span lang="sa" data-iast="īśaḥ" data-cyr="ӣш́ах̣">ईशः</span> «господин»; <span lang="sa" data-iast="laghu" data-cyr="лагху">लघु</span> + <span lang="sa" data-iast="ūrmiḥ" data-cyr="ӯрмих̣">ऊर्मिः</span> «волна».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="munīśvaraḥ" data-cyr="мунӣш́варах̣">मुनीश्वरः</span> (<i>munīśvaraḥ</i>) — «владыка мудрецов»; <span lang="sa" data-iast="adhīśaḥ" data-cyr="адхӣш́ах̣">अधीशः</span> (<i>adhīśaḥ</i>) — «владыка»; <span lang="sa" data-iast="laghūrmiḥ" data-cyr="лагхӯрмих̣">लघूर्मिः</span> (<i>laghūrmiḥ</i>) — «небольшая волна».</p></details>
</div>
</main>
</body>
</html>
