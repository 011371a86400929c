<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Читаем: «Ишопанишада», 1</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Читаем: «Ишопанишада», 1</h1>
<p>«Ишопанишада» — одна из самых коротких Упанишад. Она получила имя по своему первому слову, <span lang="sa" data-iast="īśā" data-cyr="ӣш́а̄">ईशा</span> (<i>īśā</i>) «Владыкой».</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="īśā vāsyamidaṃ sarvaṃ yatkiñca jagatyāṃ jagat ।" data-cyr="ӣш́а̄ ва̄сйамидам̣ сарвам̣ йаткин̃ча джагатйа̄м̣ джагат |">ईशा वास्यमिदं सर्वं यत्किञ्च जगत्यां जगत् ।</span><br/><span lang="sa" data-iast="tena tyaktena bhuñjīthā mā gṛdhaḥ kasyasviddhanam ॥ 1 ॥" data-cyr="тена тйактена бхун̃джӣтха̄ ма̄ гр̣дхах̣ касйасвиддханам || 1 ||">तेन त्यक्तेन भुञ्जीथा मा गृधः कस्यस्विद्धनम् ॥ १ ॥</span></p>
<p class="translit">īśā vāsyamidaṃ sarvaṃ yatkiñca jagatyāṃ jagat |<br/>tena tyaktena bhuñjīthā mā gṛdhaḥ kasyasviddhanam || 1 ||</p>
<p class="translation">Всё это, что ни движется в движущемся мире, должно быть облечено Владыкой. Наслаждайся тем, что оставлено (тебе); не желай ничьего богатства.</p>
<cite>«Ишопанишада», стих 1</cite>
</blockquote>
<table>
<tr><th>Слово</th><th>Значение</th><th>Заметки</th></tr>
<tr><td><span lang="sa" data-iast="īśā" data-cyr="ӣш́а̄">ईशा</span> (<i>īśā</i>)</td><td>Владыкой</td><td>3-й падеж (урок 53)</td></tr>
<tr><td><span lang="sa" data-iast="vāsyam" data-cyr="ва̄сйам">वास्यम्</span> (<i>vāsyam</i>)</td><td>должно быть облечено</td><td>+ <span lang="sa" data-iast="idam" data-cyr="идам">इदम्</span> (<i>idam</i>) → <span lang="sa" data-iast="vāsyamidam" data-cyr="ва̄сйамидам">वास्यमिदम्</span> (<i>vāsyamidam</i>) (урок 33)</td></tr>
<tr><td><span lang="sa" data-iast="idam" data-cyr="идам">इदम्</span> (<i>idam</i>)</td><td>это</td><td></td></tr>
<tr><td><span lang="sa" data-iast="sarvam" data-cyr="сарвам">सर्वम्</span> (<i>sarvam</i>)</td><td>всё</td><td></td></tr>
<tr><td><span lang="sa" data-iast="yatkiñca" data-cyr="йаткин̃ча">यत्किञ्च</span> (<i>yatkiñca</i>)</td><td>что бы ни</td><td>от <span lang="sa" data-iast="yat" data-cyr="йат">यत्</span> (<i>yat</i>) (урок 70)</td></tr>
<tr><td><span lang="sa" data-iast="jagatyām" data-cyr="джагатйа̄м">जगत्याम्</span> (<i>jagatyām</i>)</td><td>в мире</td><td>7-й падеж</td></tr>
<tr><td><span lang="sa" data-iast="jagat" data-cyr="джагат">जगत्</span> (<i>jagat</i>)</td><td>движущееся</td><td></td></tr>
<tr><td><span lang="sa" data-iast="tena" data-cyr="тена">तेन</span> (<i>tena</i>) <span lang="sa" data-iast="tyaktena" data-cyr="тйактена">त्यक्तेन</span> (<i>tyaktena</i>)</td><td>тем, что оставлено</td><td>3-й падеж (урок 64), причастие на <span lang="sa" data-iast="ta" data-cyr="та">त</span> (<i>ta</i>) (урок 75)</td></tr>
<tr><td><span lang="sa" data-iast="bhuñjīthāḥ" data-cyr="бхун̃джӣтха̄х̣">भुञ्जीथाः</span> (<i>bhuñjīthāḥ</i>)</td><td>наслаждайся</td><td>перед <span lang="sa" data-iast="mā" data-cyr="ма̄">मा</span> (<i>mā</i>) → <span lang="sa" data-iast="bhuñjīthā" data-cyr="бхун̃джӣтха̄">भुञ्जीथा</span> (<i>bhuñjīthā</i>) (урок 29)</td></tr>
<tr><td><span lang="sa" data-iast="mā" data-cyr="ма̄">मा</span> (<i>mā</i>) <span lang="sa" data-iast="gṛdhaḥ" data-cyr="гр̣дхах̣">गृधः</span> (<i>gṛdhaḥ</i>)</td><td>не желай</td><td>запрет, как в «Гите», 2.47 (урок 84)</td></tr>
<tr><td><span lang="sa" data-iast="kasya" data-cyr="касйа">कस्य</span> (<i>kasya</i>) <span lang="sa" data-iast="svit" data-cyr="свит">स्वित्</span> (<i>svit</i>)</td><td>чьё же?</td><td>6-й падеж от <span lang="sa" data-iast="kaḥ" data-cyr="ках̣">कः</span> (<i>kaḥ</i>) (урок 65)</td></tr>
<tr><td><span lang="sa" data-iast="dhanam" data-cyr="дханам">धनम्</span> (<i>dhanam</i>)</td><td>богатство</td><td><span lang="sa" data-iast="svit" data-cyr="свит">स्वित्</span> (<i>svit</i>) + <span lang="sa" data-iast="dhanam" data-cyr="дханам">धनम्</span> (<i>dhanam</i>) → <span lang="sa" data-iast="sviddhanam" data-cyr="свиддханам">स्विद्धनम्</span> (<i>sviddhanam</i>) (урок 35)</td></tr>
</table>
<p class="note">Последние слова буквально значат «не желай: чьё же богатство?» — ведь всё принадлежит Владыке.</p>
<div class="exercise">
<p>Найдите в первой строке два стоящих рядом родственных слова. В каком они падеже?</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="jagatyām" data-cyr="джагатйа̄м">जगत्याम्</span> (<i>jagatyām</i>) — 7-й падеж, «в мире» (буквально «в движущейся»), и <span lang="sa" data-iast="jagat" data-cyr="джагат">जगत्</span> (<i>jagat</i>) — 1-й падеж, «движущееся». Вместе: <span lang="sa" data-iast="jagatyāṃ jagat" data-cyr="джагатйа̄м̣ джагат">जगत्यां जगत्</span> (<i>jagatyāṃ jagat</i>) — «всё движущееся в движущемся мире».</p></details>
</div>
</main>
</body>
</html>
