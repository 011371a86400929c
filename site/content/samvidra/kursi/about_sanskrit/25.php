<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Панини и четырнадцать сутр Шивы</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Панини и четырнадцать сутр Шивы</h1>
<p>Панини&#160;— самый знаменитый грамматист Индии и, может быть, мира. О его жизни известно очень мало. По преданию, он родился в Шалатуре на северо-западе Индии, в области Гандхара; жил он, вероятно, около IV века до н.&#160;э.</p>
<p>Легенда рассказывает, что после долгого подвижничества Панини услышал, как бог Шива в танце четырнадцать раз ударил в свой барабан. Из этих ударов родились четырнадцать коротких формул&#160;— «Шива-сутры». В них перечислены все звуки санскрита в особом порядке.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="aiuṇ । ṛḷk । eoṅ । aiauc ।" data-cyr="аиун̣ | р̣л̣к | эон̇ | аиауч |">अइउण् । ऋऌक् । एओङ् । ऐऔच् ।</span><br/><span lang="sa" data-iast="hayavaraṭ । laṇ । ñamaṅaṇanam । jhabhañ ।" data-cyr="хайаварат̣ | лан̣ | н̃аман̇ан̣анам | джхабхан̃ |">हयवरट् । लण् । ञमङणनम् । झभञ् ।</span><br/><span lang="sa" data-iast="ghaḍhadhaṣ । jabagaḍadaś । khaphachaṭhathacaṭatav ।" data-cyr="гхад̣хадхаш̣ | джабагад̣адаш́ | кхапхачхат̣хатхачат̣атав |">घढधष् । जबगडदश् । खफछठथचटतव् ।</span><br/><span lang="sa" data-iast="kapay । śaṣasar । hal ॥" data-cyr="капай | ш́аш̣асар | хал ||">कपय् । शषसर् । हल् ॥</span></p>
<p class="translit">aiuṇ ṛḷk eoṅ aiauc<br/>hayavaraṭ laṇ ñamaṅaṇanam jhabhañ<br/>ghaḍhadhaṣ jabagaḍadaś khaphachaṭhathacaṭatav<br/>kapay śaṣasar hal</p>
<p class="translation">Это не фразы, а перечни звуков. В первых четырёх&#160;— гласные, в остальных&#160;— согласные. Последняя согласная каждого перечня (<span lang="sa" data-iast="ṇ" data-cyr="н̣">ण्</span>, <span lang="sa" data-iast="k" data-cyr="к">क्</span>, <span lang="sa" data-iast="ṅ" data-cyr="н̇">ङ्</span>, <span lang="sa" data-iast="c" data-cyr="ч">च्</span> и так далее)&#160;— не звук, а метка, по которой перечень можно назвать.</p>
<cite>«Шива-сутры»&#160;— четырнадцать сутр, предваряющих «Аштадхьяи» Панини</cite>
</blockquote>
<p>Зачем метки? Чтобы одним коротким словом назвать целую группу звуков. Берут первый звук группы и метку, на которой она кончается. <span lang="sa" data-iast="ac" data-cyr="ач">अच्</span> (<em>ac</em>)&#160;— «от <span lang="sa" data-iast="a" data-cyr="а">अ</span> до метки <span lang="sa" data-iast="c" data-cyr="ч">च्</span>»&#160;— это все гласные. <span lang="sa" data-iast="hal" data-cyr="хал">हल्</span>&#160;— все согласные. <span lang="sa" data-iast="al" data-cyr="ал">अल्</span>&#160;— вообще все звуки. Так правило «перед гласным» записывается одним слогом.</p>
<div class="exercise">
<p>Какие звуки обозначает <span lang="sa" data-iast="ik" data-cyr="ик">इक्</span> (<em>ik</em>)?</p>
<details class="answer"><summary>Показать ответ</summary><p>От <span lang="sa" data-iast="i" data-cyr="и">इ</span> до метки <span lang="sa" data-iast="k" data-cyr="к">क्</span>: <span lang="sa" data-iast="i u ṛ ḷ" data-cyr="и у р̣ л̣">इ उ ऋ ऌ</span> (вместе с их долгими парами). Это те гласные, которые перед другим гласным превращаются в <span lang="sa" data-iast="ya va ra la" data-cyr="йа ва ра ла">य व र ल</span>.</p></details>
</div>
</main>
</body>
</html>
