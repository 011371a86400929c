<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Сандхи гласных: अ + अ = आ</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Сандхи гласных: <span lang="sa" data-iast="a" data-cyr="а">अ</span> + <span lang="sa" data-iast="a" data-cyr="а">अ</span> = <span lang="sa" data-iast="ā" data-cyr="а̄">आ</span></h1>
<p>Первое и самое частое правило: когда встречаются две <i>a</i> — краткие или долгие, в любом сочетании, — они сливаются в одну долгую <i>ā</i>.</p>
<p><i>a</i> + <i>a</i> = <i>ā</i>; <i>a</i> + <i>ā</i> = <i>ā</i>; <i>ā</i> + <i>a</i> = <i>ā</i>; <i>ā</i> + <i>ā</i> = <i>ā</i>.</p>
<table class="words">
<tr><th>Части</th><th>Вместе</th><th>Чтение</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="deva" data-cyr="дева">देव</span> + <span lang="sa" data-iast="ālayaḥ" data-cyr="а̄лайах̣">आलयः</span></td><td><span lang="sa" data-iast="devālayaḥ" data-cyr="дева̄лайах̣">देवालयः</span></td><td><i>deva</i> + <i>ālayaḥ</i> → <i>devālayaḥ</i></td><td>храм (букв. «обитель бога»)</td></tr>
<tr><td><span lang="sa" data-iast="vidyā" data-cyr="видйа̄">विद्या</span> + <span lang="sa" data-iast="ālayaḥ" data-cyr="а̄лайах̣">आलयः</span></td><td><span lang="sa" data-iast="vidyālayaḥ" data-cyr="видйа̄лайах̣">विद्यालयः</span></td><td><i>vidyā</i> + <i>ālayaḥ</i> → <i>vidyālayaḥ</i></td><td>школа («обитель знания»)</td></tr>
<tr><td><span lang="sa" data-iast="hima" data-cyr="хима">हिम</span> + <span lang="sa" data-iast="ālayaḥ" data-cyr="а̄лайах̣">आलयः</span></td><td><span lang="sa" data-iast="himālayaḥ" data-cyr="хима̄лайах̣">हिमालयः</span></td><td><i>hima</i> + <i>ālayaḥ</i> → <i>himālayaḥ</i></td><td>Гималаи («обитель снега»)</td></tr>
<tr><td><span lang="sa" data-iast="mahā" data-cyr="маха̄">महा</span> + <span lang="sa" data-iast="ātmā" data-cyr="а̄тма̄">आत्मा</span></td><td><span lang="sa" data-iast="mahātmā" data-cyr="маха̄тма̄">महात्मा</span></td><td><i>mahā</i> + <i>ātmā</i> → <i>mahātmā</i></td><td>великая душа</td></tr>
<tr><td><span lang="sa" data-iast="sūrya" data-cyr="сӯрйа">सूर्य</span> + <span lang="sa" data-iast="astaḥ" data-cyr="астах̣">अस्तः</span></td><td><span lang="sa" data-iast="sūryāstaḥ" data-cyr="сӯрйа̄стах̣">सूर्यास्तः</span></td><td><i>sūrya</i> + <i>astaḥ</i> → <i>sūryāstaḥ</i></td><td>закат солнца</td></tr>
</table>
<p>В деванагари результат пишется слитно, знаком <span lang="sa" data-iast="ā" data-cyr="а̄">आ</span> при согласной.</p>
<div class="exercise">
<p>Соедините: <span lang="sa" data-iast="vidyā" data-cyr="видйа̄">विद्या</span> + <span lang="sa" data-iast="arthī" data-cyr="артхӣ">अर्थी</span> «стремящийся»; <span lang="sa" data-iast="sūrya" data-cyr="сӯрйа">सूर्य</span> + <span lang="sa" data-iast="ālokaḥ" data-cyr="а̄локах̣">आलोकः</span> «свет»; <span lang="sa" data-iast="mahā" data-cyr="маха̄">महा</span> + <span lang="sa" data-iast="āśayaḥ" data-cyr="а̄ш́айах̣">आशयः</span> «душа, намерение».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="vidyārthī" data-cyr="видйа̄ртхӣ">विद्यार्थी</span> (<i>vidyārthī</i>) — «ученик, студент» (букв. «стремящийся к знанию»); <span lang="sa" data-iast="sūryālokaḥ" data-cyr="сӯрйа̄локах̣">सूर्यालोकः</span> (<i>sūryālokaḥ</i>) — «солнечный свет»; <span lang="sa" data-iast="mahāśayaḥ" data-cyr="маха̄ш́айах̣">महाशयः</span> (<i>mahāśayaḥ</i>) — «благородный человек».</p></details>
</div>
</main>
</body>
</html>
