<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Язык, который хранили в памяти</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Язык, который хранили в памяти</h1>
<p>Веды веками не записывали. Их передавали из уст в уста: ученик повторял за учителем слог за слогом, пока не запоминал тексты, которые в книге занимают сотни страниц. Записанный текст считался менее надёжным, чем живая память, проверенная учителем.</p>
<p>Чтобы не потерять ни звука, придумали особые способы чтения. Кроме сплошного текста (<span lang="sa" data-iast="saṃhitāpāṭha" data-cyr="сам̣хита̄па̄т̣ха">संहितापाठ</span>) гимн заучивали по словам (<span lang="sa" data-iast="padapāṭha" data-cyr="падапа̄т̣ха">पदपाठ</span>), парами слов (<span lang="sa" data-iast="kramapāṭha" data-cyr="крамапа̄т̣ха">क्रमपाठ</span>: 1–2, 2–3, 3–4…) и ещё более сложными «плетениями»: в <span lang="sa" data-iast="jaṭāpāṭha" data-cyr="джат̣а̄па̄т̣ха">जटापाठ</span> пары идут туда и обратно (1–2, 2–1, 1–2), а в <span lang="sa" data-iast="ghanapāṭha" data-cyr="гханапа̄т̣ха">घनपाठ</span>&#160;— ещё длиннее (1–2, 2–1, 1–2–3, 3–2–1, 1–2–3). Если в одном способе закралась бы ошибка, другой сразу бы её выдал.</p>
<p>Эта традиция жива. В 2008 году ЮНЕСКО включила ведийское пение в список нематериального культурного наследия человечества.</p>
<p>Вот стих из последнего гимна Ригведы. Его часто читают хором, и он сам говорит о согласии голосов.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="saṃ gacchadhvaṃ saṃ vadadhvaṃ saṃ vo manāṃsi jānatām ।" data-cyr="сам̣ гаччхадхвам̣ сам̣ вададхвам̣ сам̣ во мана̄м̣си джа̄ната̄м |">सं गच्छध्वं सं वदध्वं सं वो मनांसि जानताम् ।</span><br/><span lang="sa" data-iast="devā bhāgaṃ yathā pūrve saṃjānānā upāsate ॥ 2 ॥" data-cyr="дева̄ бха̄гам̣ йатха̄ пӯрве сам̣джа̄на̄на̄ упа̄сате || 2 ||">देवा भागं यथा पूर्वे संजानाना उपासते ॥ २ ॥</span></p>
<p class="translit">saṃ gacchadhvaṃ saṃ vadadhvaṃ saṃ vo manāṃsi jānatām<br/>devā bhāgaṃ yathā pūrve saṃjānānā upāsate</p>
<p class="translation">Сходитесь вместе, говорите вместе, пусть ваши мысли будут едины&#160;— как древние боги в согласии приступают каждый к своей доле.</p>
<cite>«Ригведа», мандала 10, гимн 191, стих 2</cite>
</blockquote>
<div class="exercise">
<p>Сколько раз в этом стихе повторяется приставка <span lang="sa" data-iast="sam" data-cyr="сам">सम्</span> «вместе» (в разных обличьях)?</p>
<details class="answer"><summary>Показать ответ</summary><p>Четыре: <span lang="sa" data-iast="saṃ gacchadhvaṃ" data-cyr="сам̣ гаччхадхвам̣">सं गच्छध्वं</span>, <span lang="sa" data-iast="saṃ vadadhvaṃ" data-cyr="сам̣ вададхвам̣">सं वदध्वं</span>, <span lang="sa" data-iast="saṃ vo manāṃsi" data-cyr="сам̣ во мана̄м̣си">सं वो मनांसि</span> и <span lang="sa" data-iast="saṃjānānā" data-cyr="сам̣джа̄на̄на̄">संजानाना</span>.</p></details>
</div>
</main>
</body>
</html>
