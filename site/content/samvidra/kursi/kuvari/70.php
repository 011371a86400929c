<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Кто… тот: यः — सः</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Кто… тот: <span lang="sa" data-iast="yaḥ" data-cyr="йах̣">यः</span> — <span lang="sa" data-iast="saḥ" data-cyr="сах̣">सः</span></h1>
<p>Относительное местоимение <span lang="sa" data-iast="yaḥ" data-cyr="йах̣">यः</span> (<i>yaḥ</i>) «который, кто» склоняется как <span lang="sa" data-iast="saḥ" data-cyr="сах̣">सः</span> (<i>saḥ</i>): <span lang="sa" data-iast="yaḥ" data-cyr="йах̣">यः</span> (<i>yaḥ</i>), <span lang="sa" data-iast="yam" data-cyr="йам">यम्</span> (<i>yam</i>), <span lang="sa" data-iast="yena" data-cyr="йена">येन</span> (<i>yena</i>), <span lang="sa" data-iast="yasya" data-cyr="йасйа">यस्य</span> (<i>yasya</i>)…; женский род <span lang="sa" data-iast="yā" data-cyr="йа̄">या</span> (<i>yā</i>), средний <span lang="sa" data-iast="yat" data-cyr="йат">यत्</span> (<i>yat</i>). Ему обычно отвечает <span lang="sa" data-iast="saḥ" data-cyr="сах̣">सः</span> (<i>saḥ</i>) во второй части фразы.</p>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Перевод</th></tr>
<tr><td><span lang="sa" data-iast="yaḥ paṭhati sa jānāti" data-cyr="йах̣ пат̣хати са джа̄на̄ти">यः पठति स जानाति</span></td><td><i>yaḥ paṭhati sa jānāti</i></td><td>йах̣ пат̣хати са джа̄на̄ти</td><td>кто читает, тот знает</td></tr>
<tr><td><span lang="sa" data-iast="yadvadati tatkaroti" data-cyr="йадвадати таткароти">यद्वदति तत्करोति</span></td><td><i>yadvadati tatkaroti</i></td><td>йадвадати таткароти</td><td>что говорит, то и делает</td></tr>
</table>
<p><span lang="sa" data-iast="jānāti" data-cyr="джа̄на̄ти">जानाति</span> (<i>jānāti</i>) «знает» и <span lang="sa" data-iast="karoti" data-cyr="кароти">करोति</span> (<i>karoti</i>) «делает» — глаголы других классов, но очень частые; запомните их как слова.</p>
<p>Так построен, например, конец мантры Гаятри: <span lang="sa" data-iast="dhiyo yo naḥ pracodayāt" data-cyr="дхийо йо нах̣ прачодайа̄т">धियो यो नः प्रचोदयात्</span> (<i>dhiyo yo naḥ pracodayāt</i>) — «(тот свет), который да вдохновит наши мысли» (урок 91).</p>
<div class="exercise">
<p>Переведите: <span lang="sa" data-iast="yo dharmaṃ rakṣati taṃ dharmo rakṣati" data-cyr="йо дхармам̣ ракш̣ати там̣ дхармо ракш̣ати">यो धर्मं रक्षति तं धर्मो रक्षति</span> (<i>yo dharmaṃ rakṣati taṃ dharmo rakṣati</i>).</p>
<details class="answer"><summary>Показать ответ</summary><p>«Кто хранит дхарму, того дхарма хранит». <span lang="sa" data-iast="yaḥ" data-cyr="йах̣">यः</span> (<i>yaḥ</i>) и <span lang="sa" data-iast="dharmaḥ" data-cyr="дхармах̣">धर्मः</span> (<i>dharmaḥ</i>) перед звонкими стали <span lang="sa" data-iast="yo" data-cyr="йо">यो</span> (<i>yo</i>) и <span lang="sa" data-iast="dharmo" data-cyr="дхармо">धर्मो</span> (<i>dharmo</i>) (урок 26).</p></details>
</div>
</main>
</body>
</html>
