<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Читаем: начала сутр</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Читаем: начала сутр</h1>
<p>Сутры — краткие изречения, из которых состоят древние учебники индийских наук. Прочитаем начала двух знаменитых собраний.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="athāto brahmajijñāsā ।" data-cyr="атха̄то брахмаджиджн̃а̄са̄ |">अथातो ब्रह्मजिज्ञासा ।</span></p>
<p class="translit">athāto brahmajijñāsā |</p>
<p class="translation">Итак, теперь — желание познать Брахман.</p>
<cite>«Брахма-сутры», 1.1.1</cite>
</blockquote>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="atha yogānuśāsanam ।" data-cyr="атха йога̄нуш́а̄санам |">अथ योगानुशासनम् ।</span></p>
<p class="translit">atha yogānuśāsanam |</p>
<p class="translation">Итак, наставление в йоге.</p>
<cite>«Йога-сутры» Патанджали, 1.1</cite>
</blockquote>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="yogaścittavṛttinirodhaḥ ।" data-cyr="йогаш́читтавр̣ттиниродхах̣ |">योगश्चित्तवृत्तिनिरोधः ।</span></p>
<p class="translit">yogaścittavṛttinirodhaḥ |</p>
<p class="translation">Йога — это прекращение колебаний ума.</p>
<cite>«Йога-сутры» Патанджали, 1.2</cite>
</blockquote>
<p>Слова: <span lang="sa" data-iast="atha" data-cyr="атха">अथ</span> (<i>atha</i>) «итак, теперь»; <span lang="sa" data-iast="ataḥ" data-cyr="атах̣">अतः</span> (<i>ataḥ</i>) «поэтому, отсюда»; <span lang="sa" data-iast="brahma" data-cyr="брахма">ब्रह्म</span> (<i>brahma</i>) «Брахман»; <span lang="sa" data-iast="jijñāsā" data-cyr="джиджн̃а̄са̄">जिज्ञासा</span> (<i>jijñāsā</i>) «желание познать»; <span lang="sa" data-iast="yogaḥ" data-cyr="йогах̣">योगः</span> (<i>yogaḥ</i>) «йога»; <span lang="sa" data-iast="anuśāsanam" data-cyr="ануш́а̄санам">अनुशासनम्</span> (<i>anuśāsanam</i>) «наставление»; <span lang="sa" data-iast="cittam" data-cyr="читтам">चित्तम्</span> (<i>cittam</i>) «ум»; <span lang="sa" data-iast="vṛttiḥ" data-cyr="вр̣ттих̣">वृत्तिः</span> (<i>vṛttiḥ</i>) «движение, колебание»; <span lang="sa" data-iast="nirodhaḥ" data-cyr="ниродхах̣">निरोधः</span> (<i>nirodhaḥ</i>) «прекращение, обуздание».</p>
<div class="exercise">
<p>Разделите на слова и назовите правила сандхи: <span lang="sa" data-iast="athāto brahmajijñāsā" data-cyr="атха̄то брахмаджиджн̃а̄са̄">अथातो ब्रह्मजिज्ञासा</span>; <span lang="sa" data-iast="yogānuśāsanam" data-cyr="йога̄нуш́а̄санам">योगानुशासनम्</span>; <span lang="sa" data-iast="yogaścitta" data-cyr="йогаш́читта">योगश्चित्त</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="atha" data-cyr="атха">अथ</span> + <span lang="sa" data-iast="ataḥ" data-cyr="атах̣">अतः</span> → <span lang="sa" data-iast="athātaḥ" data-cyr="атха̄тах̣">अथातः</span> (две <i>a</i> сливаются, урок 11); <span lang="sa" data-iast="ataḥ" data-cyr="атах̣">अतः</span> + <span lang="sa" data-iast="brahma" data-cyr="брахма">ब्रह्म</span> → <span lang="sa" data-iast="ato brahma" data-cyr="ато брахма">अतो ब्रह्म</span> (<i>aḥ</i> перед звонкой, урок 26). <span lang="sa" data-iast="yoga" data-cyr="йога">योग</span> + <span lang="sa" data-iast="anuśāsanam" data-cyr="ануш́а̄санам">अनुशासनम्</span> → <span lang="sa" data-iast="yogānuśāsanam" data-cyr="йога̄нуш́а̄санам">योगानुशासनम्</span> (урок 10). <span lang="sa" data-iast="yogaḥ" data-cyr="йогах̣">योगः</span> + <span lang="sa" data-iast="citta" data-cyr="читта">चित्त</span> → <span lang="sa" data-iast="yogaścitta" data-cyr="йогаш́читта">योगश्चित्त</span> (висарга перед <span lang="sa" data-iast="ca" data-cyr="ча">च</span>, урок 25).</p></details>
</div>
</main>
</body>
</html>
