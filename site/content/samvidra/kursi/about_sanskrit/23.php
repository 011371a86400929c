<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Шесть вспомогательных наук Веды</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Шесть вспомогательных наук Веды</h1>
<p>Чтобы правильно хранить и понимать Веды, в Древней Индии сложились шесть наук&#160;— <span lang="sa" data-iast="vedāṅga" data-cyr="веда̄н̇га">वेदाङ्ग</span> (<em>vedāṅga</em>), «члены Веды». Известное сравнение уподобляет Веду человеку: грамматика&#160;— её уста, наука о произношении&#160;— нос, стихосложение&#160;— ноги, толкование слов&#160;— уши, обрядовые правила&#160;— руки, а звёздная наука&#160;— глаза.</p>
<table class="words">
<tr><th>наука</th><th>о чём она</th></tr>
<tr><td><span lang="sa" data-iast="śikṣā" data-cyr="ш́икш̣а̄">शिक्षा</span></td><td>произношение</td></tr>
<tr><td><span lang="sa" data-iast="kalpa" data-cyr="калпа">कल्प</span></td><td>правила обрядов</td></tr>
<tr><td><span lang="sa" data-iast="vyākaraṇa" data-cyr="вйа̄каран̣а">व्याकरण</span></td><td>грамматика</td></tr>
<tr><td><span lang="sa" data-iast="nirukta" data-cyr="нирукта">निरुक्त</span></td><td>толкование слов</td></tr>
<tr><td><span lang="sa" data-iast="chandas" data-cyr="чхандас">छन्दस्</span></td><td>стихотворные размеры</td></tr>
<tr><td><span lang="sa" data-iast="jyotiṣa" data-cyr="джйотиш̣а">ज्योतिष</span></td><td>движение светил и календарь обрядов</td></tr>
</table>
<p>«Мундака-упанишада» перечисляет их все&#160;— и тут же добавляет нечто неожиданное.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="tatrāparā ṛgvedo yajurvedaḥ sāmavedo&#x27;tharvavedaḥ" data-cyr="татра̄пара̄ р̣гведо йаджурведах̣ са̄маведо&#x27;тхарваведах̣">तत्रापरा ऋग्वेदो यजुर्वेदः सामवेदोऽथर्ववेदः</span><br/><span lang="sa" data-iast="śikṣā kalpo vyākaraṇaṃ niruktaṃ chando jyotiṣamiti ।" data-cyr="ш́икш̣а̄ калпо вйа̄каран̣ам̣ нируктам̣ чхандо джйотиш̣амити |">शिक्षा कल्पो व्याकरणं निरुक्तं छन्दो ज्योतिषमिति ।</span><br/><span lang="sa" data-iast="atha parā yayā tadakṣaramadhigamyate ॥ 5 ॥" data-cyr="атха пара̄ йайа̄ тадакш̣арамадхигамйате || 5 ||">अथ परा यया तदक्षरमधिगम्यते ॥ ५ ॥</span></p>
<p class="translit">tatrāparā ṛgvedo yajurvedaḥ sāmavedo'tharvavedaḥ<br/>śikṣā kalpo vyākaraṇaṃ niruktaṃ chando jyotiṣamiti<br/>atha parā yayā tadakṣaramadhigamyate</p>
<p class="translation">Низшее знание&#160;— это Ригведа, Яджурведа, Самаведа, Атхарваведа, наука о произношении, обрядовые правила, грамматика, толкование слов, стихосложение и звёздная наука. А высшее&#160;— то, которым постигается Неуничтожимое.</p>
<cite>«Мундака-упанишада», глава 1, часть 1, стих 5</cite>
</blockquote>
<p>Упанишада не презирает «низшее» знание: без него не было бы ни Вед, ни их понимания. Но она напоминает, что грамматика и произношение&#160;— ступени, а не цель.</p>
</main>
</body>
</html>
