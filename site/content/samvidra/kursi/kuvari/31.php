<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Особые слова: सः, एषः, पुनः</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Особые слова: <span lang="sa" data-iast="saḥ" data-cyr="сах̣">सः</span>, <span lang="sa" data-iast="eṣaḥ" data-cyr="эш̣ах̣">एषः</span>, <span lang="sa" data-iast="punaḥ" data-cyr="пунах̣">पुनः</span></h1>
<p>Два очень частых местоимения, <span lang="sa" data-iast="saḥ" data-cyr="сах̣">सः</span> (<i>saḥ</i>) «он, тот» и <span lang="sa" data-iast="eṣaḥ" data-cyr="эш̣ах̣">एषः</span> (<i>eṣaḥ</i>) «этот», перед любой согласной теряют висаргу: <span lang="sa" data-iast="sa gacchati" data-cyr="са гаччхати">स गच्छति</span> (<i>sa gacchati</i>) «он идёт», <span lang="sa" data-iast="sa ca" data-cyr="са ча">स च</span> (<i>sa ca</i>) «и он», <span lang="sa" data-iast="eṣa rāmaḥ" data-cyr="эш̣а ра̄мах̣">एष रामः</span> (<i>eṣa rāmaḥ</i>) «это Рама». Перед гласными они ведут себя как все слова на <i>aḥ</i>: <span lang="sa" data-iast="so&#x27;ham" data-cyr="со&#x27;хам">सोऽहम्</span> (<i>so'ham</i>) «это я», <span lang="sa" data-iast="sa eva" data-cyr="са эва">स एव</span> (<i>sa eva</i>) «именно он». В конце предложения висарга остаётся.</p>
<p>А несколько наречий прячут за висаргой звук <span lang="sa" data-iast="r" data-cyr="р">र्</span>: <span lang="sa" data-iast="punaḥ" data-cyr="пунах̣">पुनः</span> (<i>punaḥ</i>) «снова», <span lang="sa" data-iast="antaḥ" data-cyr="антах̣">अन्तः</span> (<i>antaḥ</i>) «внутри», <span lang="sa" data-iast="prātaḥ" data-cyr="пра̄тах̣">प्रातः</span> (<i>prātaḥ</i>) «утром». Перед гласными и звонкими у них появляется <span lang="sa" data-iast="r" data-cyr="р">र्</span>, хотя перед висаргой стоит <i>a</i>:</p>
<table class="words">
<tr><th>Части</th><th>Вместе</th><th>Чтение</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="punaḥ" data-cyr="пунах̣">पुनः</span> + <span lang="sa" data-iast="api" data-cyr="апи">अपि</span></td><td><span lang="sa" data-iast="punarapi" data-cyr="пунарапи">पुनरपि</span></td><td><i>punaḥ</i> + <i>api</i> → <i>punarapi</i></td><td>и снова</td></tr>
<tr><td><span lang="sa" data-iast="punaḥ" data-cyr="пунах̣">पुनः</span> + <span lang="sa" data-iast="gacchati" data-cyr="гаччхати">गच्छति</span></td><td><span lang="sa" data-iast="punargacchati" data-cyr="пунаргаччхати">पुनर्गच्छति</span></td><td><i>punaḥ</i> + <i>gacchati</i> → <i>punargacchati</i></td><td>снова идёт</td></tr>
<tr><td><span lang="sa" data-iast="antaḥ" data-cyr="антах̣">अन्तः</span> + <span lang="sa" data-iast="ātmā" data-cyr="а̄тма̄">आत्मा</span></td><td><span lang="sa" data-iast="antarātmā" data-cyr="антара̄тма̄">अन्तरात्मा</span></td><td><i>antaḥ</i> + <i>ātmā</i> → <i>antarātmā</i></td><td>внутренняя душа</td></tr>
</table>
<p>Перед глухими всё обычно: <span lang="sa" data-iast="punaḥ punaḥ" data-cyr="пунах̣ пунах̣">पुनः पुनः</span> (<i>punaḥ punaḥ</i>) «снова и снова».</p>
<div class="exercise">
<p>Соедините: <span lang="sa" data-iast="saḥ" data-cyr="сах̣">सः</span> + <span lang="sa" data-iast="vadati" data-cyr="вадати">वदति</span>; <span lang="sa" data-iast="saḥ" data-cyr="сах̣">सः</span> + <span lang="sa" data-iast="atra" data-cyr="атра">अत्र</span>; <span lang="sa" data-iast="punaḥ" data-cyr="пунах̣">पुनः</span> + <span lang="sa" data-iast="atra" data-cyr="атра">अत्र</span>; <span lang="sa" data-iast="eṣaḥ" data-cyr="эш̣ах̣">एषः</span> + <span lang="sa" data-iast="gajaḥ" data-cyr="гаджах̣">गजः</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="sa vadati" data-cyr="са вадати">स वदति</span> (<i>sa vadati</i>) — «он говорит»; <span lang="sa" data-iast="so&#x27;tra" data-cyr="со&#x27;тра">सोऽत्र</span> (<i>so'tra</i>) — «он здесь»; <span lang="sa" data-iast="punaratra" data-cyr="пунаратра">पुनरत्र</span> (<i>punaratra</i>) — «снова здесь»; <span lang="sa" data-iast="eṣa gajaḥ" data-cyr="эш̣а гаджах̣">एष गजः</span> (<i>eṣa gajaḥ</i>) — «это слон».</p></details>
</div>
</main>
</body>
</html>
