<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Повторение: сандхи с अ</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Повторение: сандхи с <span lang="sa" data-iast="a" data-cyr="а">अ</span></h1>
<p>Всё, что бывает, когда первое слово кончается на <i>a</i> или <i>ā</i>:</p>
<table>
<tr><th>Вторая гласная</th><th>Результат</th><th>Пример</th></tr>
<tr><td><span lang="sa" data-iast="a" data-cyr="а">अ</span> (<i>a</i>), <span lang="sa" data-iast="ā" data-cyr="а̄">आ</span> (<i>ā</i>)</td><td><span lang="sa" data-iast="ā" data-cyr="а̄">आ</span> (<i>ā</i>)</td><td><span lang="sa" data-iast="deva" data-cyr="дева">देव</span> + <span lang="sa" data-iast="ālayaḥ" data-cyr="а̄лайах̣">आलयः</span> → <span lang="sa" data-iast="devālayaḥ" data-cyr="дева̄лайах̣">देवालयः</span> (<i>devālayaḥ</i>)</td></tr>
<tr><td><span lang="sa" data-iast="i" data-cyr="и">इ</span> (<i>i</i>), <span lang="sa" data-iast="ī" data-cyr="ӣ">ई</span> (<i>ī</i>)</td><td><span lang="sa" data-iast="e" data-cyr="э">ए</span> (<i>e</i>)</td><td><span lang="sa" data-iast="gaṇa" data-cyr="ган̣а">गण</span> + <span lang="sa" data-iast="īśaḥ" data-cyr="ӣш́ах̣">ईशः</span> → <span lang="sa" data-iast="gaṇeśaḥ" data-cyr="ган̣еш́ах̣">गणेशः</span> (<i>gaṇeśaḥ</i>)</td></tr>
<tr><td><span lang="sa" data-iast="u" data-cyr="у">उ</span> (<i>u</i>), <span lang="sa" data-iast="ū" data-cyr="ӯ">ऊ</span> (<i>ū</i>)</td><td><span lang="sa" data-iast="o" data-cyr="о">ओ</span> (<i>o</i>)</td><td><span lang="sa" data-iast="sūrya" data-cyr="сӯрйа">सूर्य</span> + <span lang="sa" data-iast="udayaḥ" data-cyr="удайах̣">उदयः</span> → <span lang="sa" data-iast="sūryodayaḥ" data-cyr="сӯрйодайах̣">सूर्योदयः</span> (<i>sūryodayaḥ</i>)</td></tr>
<tr><td><span lang="sa" data-iast="ṛ" data-cyr="р̣">ऋ</span> (<i>ṛ</i>)</td><td><span lang="sa" data-iast="ar" data-cyr="ар">अर्</span> (<i>ar</i>)</td><td><span lang="sa" data-iast="mahā" data-cyr="маха̄">महा</span> + <span lang="sa" data-iast="ṛṣiḥ" data-cyr="р̣ш̣их̣">ऋषिः</span> → <span lang="sa" data-iast="maharṣiḥ" data-cyr="махарш̣их̣">महर्षिः</span> (<i>maharṣiḥ</i>)</td></tr>
<tr><td><span lang="sa" data-iast="e" data-cyr="э">ए</span> (<i>e</i>), <span lang="sa" data-iast="ai" data-cyr="аи">ऐ</span> (<i>ai</i>)</td><td><span lang="sa" data-iast="ai" data-cyr="аи">ऐ</span> (<i>ai</i>)</td><td><span lang="sa" data-iast="ca" data-cyr="ча">च</span> + <span lang="sa" data-iast="eva" data-cyr="эва">एव</span> → <span lang="sa" data-iast="caiva" data-cyr="чаива">चैव</span> (<i>caiva</i>)</td></tr>
<tr><td><span lang="sa" data-iast="o" data-cyr="о">ओ</span> (<i>o</i>), <span lang="sa" data-iast="au" data-cyr="ау">औ</span> (<i>au</i>)</td><td><span lang="sa" data-iast="au" data-cyr="ау">औ</span> (<i>au</i>)</td><td><span lang="sa" data-iast="vana" data-cyr="вана">वन</span> + <span lang="sa" data-iast="oṣadhiḥ" data-cyr="ош̣адхих̣">ओषधिः</span> → <span lang="sa" data-iast="vanauṣadhiḥ" data-cyr="ванауш̣адхих̣">वनौषधिः</span> (<i>vanauṣadhiḥ</i>)</td></tr>
</table>
<p>При чтении идите обратно: встретив посреди слитного написания <i>ā</i>, <i>e</i>, <i>o</i>, <i>ar</i>, <i>ai</i> или <i>au</i>, проверьте, не скрывается ли там стык двух слов.</p>
<div class="exercise">
<p>Разделите на части: <span lang="sa" data-iast="caiva" data-cyr="чаива">चैव</span>, <span lang="sa" data-iast="maharṣiḥ" data-cyr="махарш̣их̣">महर्षिः</span>, <span lang="sa" data-iast="himālayaḥ" data-cyr="хима̄лайах̣">हिमालयः</span>, <span lang="sa" data-iast="gaṇeśaḥ" data-cyr="ган̣еш́ах̣">गणेशः</span>, <span lang="sa" data-iast="candrodayaḥ" data-cyr="чандродайах̣">चन्द्रोदयः</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="caiva" data-cyr="чаива">चैव</span> (<i>caiva</i>) = <span lang="sa" data-iast="ca" data-cyr="ча">च</span> + <span lang="sa" data-iast="eva" data-cyr="эва">एव</span>; <span lang="sa" data-iast="maharṣiḥ" data-cyr="махарш̣их̣">महर्षिः</span> (<i>maharṣiḥ</i>) = <span lang="sa" data-iast="mahā" data-cyr="маха̄">महा</span> + <span lang="sa" data-iast="ṛṣiḥ" data-cyr="р̣ш̣их̣">ऋषिः</span>; <span lang="sa" data-iast="himālayaḥ" data-cyr="хима̄лайах̣">हिमालयः</span> (<i>himālayaḥ</i>) = <span lang="sa" data-iast="hima" data-cyr="хима">हिम</span> + <span lang="sa" data-iast="ālayaḥ" data-cyr="а̄лайах̣">आलयः</span>; <span lang="sa" data-iast="gaṇeśaḥ" data-cyr="ган̣еш́ах̣">गणेशः</span> (<i>gaṇeśaḥ</i>) = <span lang="sa" data-iast="gaṇa" data-cyr="ган̣а">गण</span> + <span lang="sa" data-iast="īśaḥ" data-cyr="ӣш́ах̣">ईशः</span>; <span lang="sa" data-iast="candrodayaḥ" data-cyr="чандродайах̣">चन्द्रोदयः</span> (<i>candrodayaḥ</i>) = <span lang="sa" data-iast="candra" data-cyr="чандра">चन्द्र</span> + <span lang="sa" data-iast="udayaḥ" data-cyr="удайах̣">उदयः</span>.</p></details>
</div>
</main>
</body>
</html>
