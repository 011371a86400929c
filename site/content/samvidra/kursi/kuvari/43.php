<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Читаем: «Веди меня от небытия…»</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Читаем: «Веди меня от небытия…»</h1>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="asato mā sadgamaya ।" data-cyr="асато ма̄ садгамайа |">असतो मा सद्गमय ।</span><br/><span lang="sa" data-iast="tamaso mā jyotirgamaya ।" data-cyr="тамасо ма̄ джйотиргамайа |">तमसो मा ज्योतिर्गमय ।</span><br/><span lang="sa" data-iast="mṛtyormāmṛtaṃ gamaya ।" data-cyr="мр̣тйорма̄мр̣там̣ гамайа |">मृत्योर्मामृतं गमय ।</span></p>
<p class="translit">asato mā sadgamaya |<br/>tamaso mā jyotirgamaya |<br/>mṛtyormāmṛtaṃ gamaya |</p>
<p class="translation">Из небытия веди меня к бытию. Из тьмы веди меня к свету. От смерти веди меня к бессмертию.</p>
<cite>«Брихадараньяка-упанишада», 1.3.28</cite>
</blockquote>
<p>В этих трёх строках встречается почти всё, что мы прошли о сандхи.</p>
<table>
<tr><th>Слово</th><th>Значение</th><th>Сандхи</th></tr>
<tr><td><span lang="sa" data-iast="asataḥ" data-cyr="асатах̣">असतः</span> (<i>asataḥ</i>)</td><td>от небытия</td><td><span lang="sa" data-iast="-aḥ" data-cyr="-ах̣">-अः</span> перед <span lang="sa" data-iast="ma" data-cyr="ма">म</span> → <span lang="sa" data-iast="asato" data-cyr="асато">असतो</span> (урок 26)</td></tr>
<tr><td><span lang="sa" data-iast="mā" data-cyr="ма̄">मा</span> (<i>mā</i>)</td><td>меня</td><td></td></tr>
<tr><td><span lang="sa" data-iast="sat" data-cyr="сат">सत्</span> (<i>sat</i>)</td><td>бытие</td><td><span lang="sa" data-iast="t" data-cyr="т">त्</span> перед <span lang="sa" data-iast="ga" data-cyr="га">ग</span> → <span lang="sa" data-iast="sadgamaya" data-cyr="садгамайа">सद्गमय</span> (урок 35)</td></tr>
<tr><td><span lang="sa" data-iast="gamaya" data-cyr="гамайа">गमय</span> (<i>gamaya</i>)</td><td>веди</td><td></td></tr>
<tr><td><span lang="sa" data-iast="tamasaḥ" data-cyr="тамасах̣">तमसः</span> (<i>tamasaḥ</i>)</td><td>от тьмы</td><td><span lang="sa" data-iast="tamaso" data-cyr="тамасо">तमसो</span> (урок 26)</td></tr>
<tr><td><span lang="sa" data-iast="jyotiḥ" data-cyr="джйотих̣">ज्योतिः</span> (<i>jyotiḥ</i>)</td><td>свет</td><td>висарга после <i>i</i> перед звонкой → <span lang="sa" data-iast="jyotir" data-cyr="джйотир">ज्योतिर्</span> (урок 30)</td></tr>
<tr><td><span lang="sa" data-iast="mṛtyoḥ" data-cyr="мр̣тйох̣">मृत्योः</span> (<i>mṛtyoḥ</i>)</td><td>от смерти</td><td>висарга после <i>o</i> → <span lang="sa" data-iast="mṛtyor" data-cyr="мр̣тйор">मृत्योर्</span> (урок 30)</td></tr>
<tr><td><span lang="sa" data-iast="amṛtam" data-cyr="амр̣там">अमृतम्</span> (<i>amṛtam</i>)</td><td>бессмертие</td><td><span lang="sa" data-iast="mā" data-cyr="ма̄">मा</span> + <span lang="sa" data-iast="amṛtam" data-cyr="амр̣там">अमृतम्</span> → <span lang="sa" data-iast="māmṛtam" data-cyr="ма̄мр̣там">मामृतम्</span> (урок 10); <span lang="sa" data-iast="m" data-cyr="м">म्</span> → анусвара (урок 33)</td></tr>
</table>
<div class="exercise">
<p>Почему в первой строке <span lang="sa" data-iast="asato" data-cyr="асато">असतो</span>, во второй <span lang="sa" data-iast="jyotir" data-cyr="джйотир">ज्योतिर्</span>, а в третьей <span lang="sa" data-iast="māmṛtaṃ" data-cyr="ма̄мр̣там̣">मामृतं</span>?</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="asataḥ" data-cyr="асатах̣">असतः</span> кончается на <i>aḥ</i>, и перед звонкой <span lang="sa" data-iast="ma" data-cyr="ма">म</span> это <i>o</i>. У <span lang="sa" data-iast="jyotiḥ" data-cyr="джйотих̣">ज्योतिः</span> перед висаргой <i>i</i>, поэтому перед звонкой <span lang="sa" data-iast="ga" data-cyr="га">ग</span> висарга становится <span lang="sa" data-iast="r" data-cyr="р">र्</span>. В <span lang="sa" data-iast="māmṛtaṃ" data-cyr="ма̄мр̣там̣">मामृतं</span> слились <span lang="sa" data-iast="mā" data-cyr="ма̄">मा</span> и <span lang="sa" data-iast="amṛtam" data-cyr="амр̣там">अमृतम्</span> — две <i>a</i> дают долгую, а конечное <span lang="sa" data-iast="m" data-cyr="м">म्</span> перед согласной <span lang="sa" data-iast="ga" data-cyr="га">ग</span> стало анусварой.</p></details>
</div>
</main>
</body>
</html>
