<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Вриддхи: अ + ओ = औ</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Вриддхи: <span lang="sa" data-iast="a" data-cyr="а">अ</span> + <span lang="sa" data-iast="o" data-cyr="о">ओ</span> = <span lang="sa" data-iast="au" data-cyr="ау">औ</span></h1>
<p>И последний случай с <i>a</i>: перед <i>o</i> или <i>au</i> получается <i>au</i>.</p>
<table class="words">
<tr><th>Части</th><th>Вместе</th><th>Чтение</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="mahā" data-cyr="маха̄">महा</span> + <span lang="sa" data-iast="oṣadhiḥ" data-cyr="ош̣адхих̣">ओषधिः</span></td><td><span lang="sa" data-iast="mahauṣadhiḥ" data-cyr="махауш̣адхих̣">महौषधिः</span></td><td><i>mahā</i> + <i>oṣadhiḥ</i> → <i>mahauṣadhiḥ</i></td><td>сильная целебная трава</td></tr>
<tr><td><span lang="sa" data-iast="vana" data-cyr="вана">वन</span> + <span lang="sa" data-iast="oṣadhiḥ" data-cyr="ош̣адхих̣">ओषधिः</span></td><td><span lang="sa" data-iast="vanauṣadhiḥ" data-cyr="ванауш̣адхих̣">वनौषधिः</span></td><td><i>vana</i> + <i>oṣadhiḥ</i> → <i>vanauṣadhiḥ</i></td><td>лесная трава</td></tr>
<tr><td><span lang="sa" data-iast="jala" data-cyr="джала">जल</span> + <span lang="sa" data-iast="oghaḥ" data-cyr="огхах̣">ओघः</span></td><td><span lang="sa" data-iast="jalaughaḥ" data-cyr="джалаугхах̣">जलौघः</span></td><td><i>jala</i> + <i>oghaḥ</i> → <i>jalaughaḥ</i></td><td>поток воды</td></tr>
<tr><td><span lang="sa" data-iast="mahā" data-cyr="маха̄">महा</span> + <span lang="sa" data-iast="audāryam" data-cyr="ауда̄рйам">औदार्यम्</span></td><td><span lang="sa" data-iast="mahaudāryam" data-cyr="махауда̄рйам">महौदार्यम्</span></td><td><i>mahā</i> + <i>audāryam</i> → <i>mahaudāryam</i></td><td>великая щедрость</td></tr>
</table>
<p>Теперь у вас есть все случаи, когда первое слово кончается на <i>a</i> или <i>ā</i>. Соберём их вместе в следующем уроке.</p>
<div class="exercise">
<p>Соедините: <span lang="sa" data-iast="divya" data-cyr="дивйа">दिव्य</span> «небесный» + <span lang="sa" data-iast="oṣadhiḥ" data-cyr="ош̣адхих̣">ओषधिः</span> «трава»; <span lang="sa" data-iast="jana" data-cyr="джана">जन</span> «люди» + <span lang="sa" data-iast="oghaḥ" data-cyr="огхах̣">ओघः</span> «поток».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="divyauṣadhiḥ" data-cyr="дивйауш̣адхих̣">दिव्यौषधिः</span> (<i>divyauṣadhiḥ</i>) — «чудесная трава»; <span lang="sa" data-iast="janaughaḥ" data-cyr="джанаугхах̣">जनौघः</span> (<i>janaughaḥ</i>) — «поток людей».</p></details>
</div>
</main>
</body>
</html>
