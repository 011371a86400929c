<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Читаем: мантра Гаятри</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Читаем: мантра Гаятри</h1>
<p>Этот стих Ригведы обращён к богу Савитару, солнцу, пробуждающему мир. Его называют Гаятри — по его размеру — и читают ежедневно уже много веков.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="tatsaviturvareṇyaṃ bhargo devasya dhīmahi ।" data-cyr="татсавитурварен̣йам̣ бхарго девасйа дхӣмахи |">तत्सवितुर्वरेण्यं भर्गो देवस्य धीमहि ।</span><br/><span lang="sa" data-iast="dhiyo yo naḥ pracodayāt ॥ 10 ॥" data-cyr="дхийо йо нах̣ прачодайа̄т || 10 ||">धियो यो नः प्रचोदयात् ॥ १० ॥</span></p>
<p class="translit">tatsaviturvareṇyaṃ bhargo devasya dhīmahi |<br/>dhiyo yo naḥ pracodayāt || 10 ||</p>
<p class="translation">Да помыслим мы о том желанном сиянии бога Савитара, который да побудит наши мысли.</p>
<cite>«Ригведа», мандала 3, гимн 62, стих 10</cite>
</blockquote>
<table>
<tr><th>Слово</th><th>Значение</th><th>Сандхи и форма</th></tr>
<tr><td><span lang="sa" data-iast="tat" data-cyr="тат">तत्</span> (<i>tat</i>)</td><td>то</td><td>урок 64</td></tr>
<tr><td><span lang="sa" data-iast="savituḥ" data-cyr="савитух̣">सवितुः</span> (<i>savituḥ</i>)</td><td>Савитара</td><td>6-й падеж; перед <i>v</i> → <span lang="sa" data-iast="savitur" data-cyr="савитур">सवितुर्</span> (<i>savitur</i>) (урок 30)</td></tr>
<tr><td><span lang="sa" data-iast="vareṇyam" data-cyr="варен̣йам">वरेण्यम्</span> (<i>vareṇyam</i>)</td><td>желанное</td><td>перед согласной → анусвара (урок 33)</td></tr>
<tr><td><span lang="sa" data-iast="bhargaḥ" data-cyr="бхаргах̣">भर्गः</span> (<i>bhargaḥ</i>)</td><td>сияние</td><td>перед <i>d</i> → <span lang="sa" data-iast="bhargo" data-cyr="бхарго">भर्गो</span> (<i>bhargo</i>) (урок 26)</td></tr>
<tr><td><span lang="sa" data-iast="devasya" data-cyr="девасйа">देवस्य</span> (<i>devasya</i>)</td><td>бога</td><td>6-й падеж (урок 55)</td></tr>
<tr><td><span lang="sa" data-iast="dhīmahi" data-cyr="дхӣмахи">धीमहि</span> (<i>dhīmahi</i>)</td><td>да помыслим</td><td>1-е лицо мн. числа</td></tr>
<tr><td><span lang="sa" data-iast="dhiyaḥ" data-cyr="дхийах̣">धियः</span> (<i>dhiyaḥ</i>)</td><td>мысли</td><td>2-й падеж мн. числа; → <span lang="sa" data-iast="dhiyo" data-cyr="дхийо">धियो</span> (<i>dhiyo</i>) (урок 26)</td></tr>
<tr><td><span lang="sa" data-iast="yaḥ" data-cyr="йах̣">यः</span> (<i>yaḥ</i>)</td><td>который</td><td>урок 70; → <span lang="sa" data-iast="yo" data-cyr="йо">यो</span> (<i>yo</i>) (урок 26)</td></tr>
<tr><td><span lang="sa" data-iast="naḥ" data-cyr="нах̣">नः</span> (<i>naḥ</i>)</td><td>наши</td><td>краткая форма от <span lang="sa" data-iast="vayam" data-cyr="вайам">वयम्</span> (<i>vayam</i>) «мы»</td></tr>
<tr><td><span lang="sa" data-iast="pracodayāt" data-cyr="прачодайа̄т">प्रचोदयात्</span> (<i>pracodayāt</i>)</td><td>да побудит</td><td>приставка <span lang="sa" data-iast="pra" data-cyr="пра">प्र</span> (<i>pra</i>) «вперёд»</td></tr>
</table>
<p class="note">При чтении перед стихом обычно произносят <span lang="sa" data-iast="oṁ bhūrbhuvaḥ svaḥ" data-cyr="ом̇ бхӯрбхувах̣ свах̣">ॐ भूर्भुवः स्वः</span> (<i>oṁ bhūrbhuvaḥ svaḥ</i>); в самой Ригведе этих слов в стихе нет.</p>
<div class="exercise">
<p>Почему в стихе три раза встречается <i>o</i> на конце слова: <span lang="sa" data-iast="bhargo" data-cyr="бхарго">भर्गो</span> (<i>bhargo</i>), <span lang="sa" data-iast="dhiyo" data-cyr="дхийо">धियो</span> (<i>dhiyo</i>), <span lang="sa" data-iast="yo" data-cyr="йо">यो</span> (<i>yo</i>)?</p>
<details class="answer"><summary>Показать ответ</summary><p>Все три слова кончаются на <i>aḥ</i>: <span lang="sa" data-iast="bhargaḥ" data-cyr="бхаргах̣">भर्गः</span> (<i>bhargaḥ</i>), <span lang="sa" data-iast="dhiyaḥ" data-cyr="дхийах̣">धियः</span> (<i>dhiyaḥ</i>), <span lang="sa" data-iast="yaḥ" data-cyr="йах̣">यः</span> (<i>yaḥ</i>), — а следующее слово начинается со звонкой согласной (<i>d</i>, <i>y</i>, <i>n</i>). По правилу урока 26 <i>aḥ</i> перед звонкой становится <i>o</i>.</p></details>
</div>
</main>
</body>
</html>
