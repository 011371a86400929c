<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Церебральные звуки</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Церебральные звуки</h1>
<p>Есть в санскрите звуки, которых нет ни в русском, ни в большинстве европейских языков. Чтобы произнести <span lang="sa" data-iast="ṭa" data-cyr="т̣а">ट</span> (<em>ṭa</em>), <span lang="sa" data-iast="ḍa" data-cyr="д̣а">ड</span> (<em>ḍa</em>) или <span lang="sa" data-iast="ṇa" data-cyr="н̣а">ण</span> (<em>ṇa</em>), кончик языка нужно загнуть назад и упереть в верхнюю часть нёба. Звук получается глуховатым, «твёрдым».</p>
<p>Индийцы называли эти звуки <span lang="sa" data-iast="mūrdhanya" data-cyr="мӯрдханйа">मूर्धन्य</span>&#160;— «головные», от <span lang="sa" data-iast="mūrdhan" data-cyr="мӯрдхан">मूर्धन्</span>&#160;— «макушка, верх». Европейские учёные перевели это словом «церебральные» (от латинского «мозг»), а сейчас чаще говорят «ретрофлексные»&#160;— «с загнутым назад языком». В латинской записи их отмечают точкой под буквой: <em>ṭ</em>, <em>ḍ</em>, <em>ṇ</em>. К этому же месту относятся шипящий <span lang="sa" data-iast="ṣa" data-cyr="ш̣а">ष</span> (<em>ṣ</em>) и гласный <span lang="sa" data-iast="ṛ" data-cyr="р̣">ऋ</span> (<em>ṛ</em>).</p>
<p>Такие звуки слышны в очень многих знакомых словах: <span lang="sa" data-iast="kṛṣṇa" data-cyr="кр̣ш̣н̣а">कृष्ण</span>, <span lang="sa" data-iast="viṣṇu" data-cyr="виш̣н̣у">विष्णु</span>, <span lang="sa" data-iast="gaṇeśa" data-cyr="ган̣еш́а">गणेश</span>, <span lang="sa" data-iast="guṇa" data-cyr="гун̣а">गुण</span>. Они есть и в начале гимна о Пуруше&#160;— вселенском Человеке, из которого, по гимну, возник мир.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="sahasraśīrṣā puruṣaḥ sahasrākṣaḥ sahasrapāt ।" data-cyr="сахасраш́ӣрш̣а̄ пуруш̣ах̣ сахасра̄кш̣ах̣ сахасрапа̄т |">सहस्रशीर्षा पुरुषः सहस्राक्षः सहस्रपात् ।</span><br/><span lang="sa" data-iast="sa bhūmiṃ viśvato vṛtvātyatiṣṭhaddaśāṅgulam ॥ 1 ॥" data-cyr="са бхӯмим̣ виш́вато вр̣тва̄тйатиш̣т̣хаддаш́а̄н̇гулам || 1 ||">स भूमिं विश्वतो वृत्वात्यतिष्ठद्दशाङ्गुलम् ॥ १ ॥</span></p>
<p class="translit">sahasraśīrṣā puruṣaḥ sahasrākṣaḥ sahasrapāt<br/>sa bhūmiṃ viśvato vṛtvātyatiṣṭhaddaśāṅgulam</p>
<p class="translation">Тысячеглав Пуруша, тысячеок, тысяченог. Он со всех сторон покрыл землю и поднялся над ней ещё на десять пальцев.</p>
<cite>«Ригведа», мандала 10, гимн 90, стих 1</cite>
</blockquote>
<div class="exercise">
<p>Найдите в стихе все церебральные звуки.</p>
<details class="answer"><summary>Показать ответ</summary><p>Шипящий <span lang="sa" data-iast="ṣa" data-cyr="ш̣а">ष</span>&#160;— в словах <span lang="sa" data-iast="sahasraśīrṣā" data-cyr="сахасраш́ӣрш̣а̄">सहस्रशीर्षा</span> и <span lang="sa" data-iast="puruṣaḥ" data-cyr="пуруш̣ах̣">पुरुषः</span>; он же прячется в лигатуре <span lang="sa" data-iast="kṣa" data-cyr="кш̣а">क्ष</span> слова <span lang="sa" data-iast="sahasrākṣaḥ" data-cyr="сахасра̄кш̣ах̣">सहस्राक्षः</span> (<span lang="sa" data-iast="k" data-cyr="к">क्</span> + <span lang="sa" data-iast="ṣ" data-cyr="ш̣">ष्</span>) и в лигатуре <span lang="sa" data-iast="ṣṭha" data-cyr="ш̣т̣ха">ष्ठ</span> слова <span lang="sa" data-iast="atiṣṭhat" data-cyr="атиш̣т̣хат">अतिष्ठत्</span>, где за ним идёт <span lang="sa" data-iast="ṭha" data-cyr="т̣ха">ठ</span>. Ещё один&#160;— гласный <span lang="sa" data-iast="ṛ" data-cyr="р̣">ऋ</span> в слове <span lang="sa" data-iast="vṛtvā" data-cyr="вр̣тва̄">वृत्वा</span>.</p></details>
</div>
</main>
</body>
</html>
