<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Читаем: «Бхагавад-гита», 2.47</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Читаем: «Бхагавад-гита», 2.47</h1>
<p>Этот стих — одно из самых известных наставлений Кришны Арджуне: о действии и его плодах.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="karmaṇyevādhikāraste mā phaleṣu kadācana ।" data-cyr="карман̣йева̄дхика̄расте ма̄ пхалеш̣у када̄чана |">कर्मण्येवाधिकारस्ते मा फलेषु कदाचन ।</span><br/><span lang="sa" data-iast="mā karmaphalaheturbhūrmā te saṅgo&#x27;stvakarmaṇi ॥ 47 ॥" data-cyr="ма̄ кармапхалахетурбхӯрма̄ те сан̇го&#x27;ствакарман̣и || 47 ||">मा कर्मफलहेतुर्भूर्मा ते सङ्गोऽस्त्वकर्मणि ॥ ४७ ॥</span></p>
<p class="translit">karmaṇyevādhikāraste mā phaleṣu kadācana |<br/>mā karmaphalaheturbhūrmā te saṅgo'stvakarmaṇi || 47 ||</p>
<p class="translation">Твоё право — только на действие, но никогда — на его плоды. Не делай плоды действия своей целью, но и к бездействию не привязывайся.</p>
<cite>«Бхагавад-гита», глава 2, стих 47</cite>
</blockquote>
<table>
<tr><th>Слово</th><th>Значение</th><th>Сандхи и форма</th></tr>
<tr><td><span lang="sa" data-iast="karmaṇi" data-cyr="карман̣и">कर्मणि</span> (<i>karmaṇi</i>)</td><td>в действии</td><td>7-й падеж от <span lang="sa" data-iast="karma" data-cyr="карма">कर्म</span> (<i>karma</i>); <i>i</i> + <i>e</i> → <i>ye</i> (урок 20)</td></tr>
<tr><td><span lang="sa" data-iast="eva" data-cyr="эва">एव</span> (<i>eva</i>)</td><td>только</td><td><i>a</i> + <i>a</i> → <i>ā</i> (урок 10)</td></tr>
<tr><td><span lang="sa" data-iast="adhikāraḥ" data-cyr="адхика̄рах̣">अधिकारः</span> (<i>adhikāraḥ</i>)</td><td>право</td><td>перед <i>t</i> висарга → <i>s</i> (урок 25)</td></tr>
<tr><td><span lang="sa" data-iast="te" data-cyr="те">ते</span> (<i>te</i>)</td><td>твоё, у тебя</td><td>краткая форма (урок 63)</td></tr>
<tr><td><span lang="sa" data-iast="mā" data-cyr="ма̄">मा</span> (<i>mā</i>)</td><td>не (запрет)</td><td>не путать с <span lang="sa" data-iast="mā" data-cyr="ма̄">मा</span> (<i>mā</i>) «меня»</td></tr>
<tr><td><span lang="sa" data-iast="phaleṣu" data-cyr="пхалеш̣у">फलेषु</span> (<i>phaleṣu</i>)</td><td>в плодах, на плоды</td><td>7-й падеж мн. числа (урок 58)</td></tr>
<tr><td><span lang="sa" data-iast="kadācana" data-cyr="када̄чана">कदाचन</span> (<i>kadācana</i>)</td><td>когда-либо</td><td>с <span lang="sa" data-iast="mā" data-cyr="ма̄">मा</span> (<i>mā</i>): никогда</td></tr>
<tr><td><span lang="sa" data-iast="karmaphalahetuḥ" data-cyr="кармапхалахетух̣">कर्मफलहेतुः</span> (<i>karmaphalahetuḥ</i>)</td><td>тот, чья цель — плод действия</td><td>бахуврихи (урок 81); сложное слово; висарга → <i>r</i> (урок 30)</td></tr>
<tr><td><span lang="sa" data-iast="bhūḥ" data-cyr="бхӯх̣">भूः</span> (<i>bhūḥ</i>)</td><td>будь</td><td>с <span lang="sa" data-iast="mā" data-cyr="ма̄">मा</span> (<i>mā</i>): не будь; висарга → <i>r</i> (урок 30)</td></tr>
<tr><td><span lang="sa" data-iast="saṅgaḥ" data-cyr="сан̇гах̣">सङ्गः</span> (<i>saṅgaḥ</i>)</td><td>привязанность</td><td><i>aḥ</i> + <i>a</i> → <i>o'</i> (урок 27)</td></tr>
<tr><td><span lang="sa" data-iast="astu" data-cyr="асту">अस्तु</span> (<i>astu</i>)</td><td>пусть будет</td><td><i>u</i> + <i>a</i> → <i>va</i> (урок 21)</td></tr>
<tr><td><span lang="sa" data-iast="akarmaṇi" data-cyr="акарман̣и">अकर्मणि</span> (<i>akarmaṇi</i>)</td><td>в бездействии</td><td>отрицание <span lang="sa" data-iast="a" data-cyr="а">अ</span> (<i>a</i>) (урок 74)</td></tr>
</table>
<div class="exercise">
<p>Разделите первую строку стиха на слова и восстановите их формы без сандхи.</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="karmaṇi eva adhikāraḥ te mā phaleṣu kadācana" data-cyr="карман̣и эва адхика̄рах̣ те ма̄ пхалеш̣у када̄чана">कर्मणि एव अधिकारः ते मा फलेषु कदाचन</span> (<i>karmaṇi eva adhikāraḥ te mā phaleṣu kadācana</i>).</p></details>
</div>
</main>
</body>
</html>
