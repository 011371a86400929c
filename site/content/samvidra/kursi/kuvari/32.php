<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Повторение: сандхи висарги</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Повторение: сандхи висарги</h1>
<p>Соберём правила висарги вместе:</p>
<table>
<tr><th>Висарга</th><th>Перед чем</th><th>Что получается</th><th>Пример</th></tr>
<tr><td>любая</td><td><span lang="sa" data-iast="ka" data-cyr="ка">क</span> <span lang="sa" data-iast="kha" data-cyr="кха">ख</span> <span lang="sa" data-iast="pa" data-cyr="па">प</span> <span lang="sa" data-iast="pha" data-cyr="пха">फ</span> <span lang="sa" data-iast="śa" data-cyr="ш́а">श</span> <span lang="sa" data-iast="ṣa" data-cyr="ш̣а">ष</span> <span lang="sa" data-iast="sa" data-cyr="са">स</span>, конец фразы</td><td>остаётся</td><td><span lang="sa" data-iast="śiṣyaḥ paṭhati" data-cyr="ш́иш̣йах̣ пат̣хати">शिष्यः पठति</span> (<i>śiṣyaḥ paṭhati</i>)</td></tr>
<tr><td>любая</td><td><span lang="sa" data-iast="ca" data-cyr="ча">च</span> <span lang="sa" data-iast="cha" data-cyr="чха">छ</span></td><td><span lang="sa" data-iast="ś" data-cyr="ш́">श्</span></td><td><span lang="sa" data-iast="rāmaśca" data-cyr="ра̄маш́ча">रामश्च</span> (<i>rāmaśca</i>)</td></tr>
<tr><td>любая</td><td><span lang="sa" data-iast="ta" data-cyr="та">त</span> <span lang="sa" data-iast="tha" data-cyr="тха">थ</span></td><td><span lang="sa" data-iast="s" data-cyr="с">स्</span></td><td><span lang="sa" data-iast="bālakastatra" data-cyr="ба̄лакастатра">बालकस्तत्र</span> (<i>bālakastatra</i>)</td></tr>
<tr><td><span lang="sa" data-iast="-aḥ" data-cyr="-ах̣">-अः</span></td><td>звонкая согласная</td><td><span lang="sa" data-iast="-o" data-cyr="-о">-ओ</span></td><td><span lang="sa" data-iast="rāmo gacchati" data-cyr="ра̄мо гаччхати">रामो गच्छति</span> (<i>rāmo gacchati</i>)</td></tr>
<tr><td><span lang="sa" data-iast="-aḥ" data-cyr="-ах̣">-अः</span></td><td><span lang="sa" data-iast="a" data-cyr="а">अ</span></td><td><span lang="sa" data-iast="-o&#x27;" data-cyr="-о&#x27;">-ओऽ</span></td><td><span lang="sa" data-iast="rāmo&#x27;tra" data-cyr="ра̄мо&#x27;тра">रामोऽत्र</span> (<i>rāmo'tra</i>)</td></tr>
<tr><td><span lang="sa" data-iast="-aḥ" data-cyr="-ах̣">-अः</span></td><td>другая гласная</td><td><span lang="sa" data-iast="-a" data-cyr="-а">-अ</span></td><td><span lang="sa" data-iast="rāma iha" data-cyr="ра̄ма иха">राम इह</span> (<i>rāma iha</i>)</td></tr>
<tr><td><span lang="sa" data-iast="-āḥ" data-cyr="-а̄х̣">-आः</span></td><td>гласная или звонкая</td><td><span lang="sa" data-iast="-ā" data-cyr="-а̄">-आ</span></td><td><span lang="sa" data-iast="devā gacchanti" data-cyr="дева̄ гаччханти">देवा गच्छन्ति</span> (<i>devā gacchanti</i>)</td></tr>
<tr><td>после других гласных</td><td>гласная или звонкая</td><td><span lang="sa" data-iast="r" data-cyr="р">र्</span></td><td><span lang="sa" data-iast="gururāgacchati" data-cyr="гурура̄гаччхати">गुरुरागच्छति</span> (<i>gururāgacchati</i>)</td></tr>
<tr><td><span lang="sa" data-iast="saḥ" data-cyr="сах̣">सः</span>, <span lang="sa" data-iast="eṣaḥ" data-cyr="эш̣ах̣">एषः</span></td><td>любая согласная</td><td><span lang="sa" data-iast="sa" data-cyr="са">स</span>, <span lang="sa" data-iast="eṣa" data-cyr="эш̣а">एष</span></td><td><span lang="sa" data-iast="sa paṭhati" data-cyr="са пат̣хати">स पठति</span> (<i>sa paṭhati</i>)</td></tr>
</table>
<div class="exercise">
<p>Соедините: <span lang="sa" data-iast="naraḥ" data-cyr="нарах̣">नरः</span> + <span lang="sa" data-iast="ca" data-cyr="ча">च</span>; <span lang="sa" data-iast="bālakāḥ" data-cyr="ба̄лака̄х̣">बालकाः</span> + <span lang="sa" data-iast="gacchanti" data-cyr="гаччханти">गच्छन्ति</span>; <span lang="sa" data-iast="guruḥ" data-cyr="гурух̣">गुरुः</span> + <span lang="sa" data-iast="vadati" data-cyr="вадати">वदति</span>; <span lang="sa" data-iast="śiṣyaḥ" data-cyr="ш́иш̣йах̣">शिष्यः</span> + <span lang="sa" data-iast="asti" data-cyr="асти">अस्ति</span>; <span lang="sa" data-iast="naraḥ" data-cyr="нарах̣">नरः</span> + <span lang="sa" data-iast="iha" data-cyr="иха">इह</span>; <span lang="sa" data-iast="saḥ" data-cyr="сах̣">सः</span> + <span lang="sa" data-iast="paṭhati" data-cyr="пат̣хати">पठति</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="naraśca" data-cyr="нараш́ча">नरश्च</span> (<i>naraśca</i>); <span lang="sa" data-iast="bālakā gacchanti" data-cyr="ба̄лака̄ гаччханти">बालका गच्छन्ति</span> (<i>bālakā gacchanti</i>); <span lang="sa" data-iast="gururvadati" data-cyr="гурурвадати">गुरुर्वदति</span> (<i>gururvadati</i>); <span lang="sa" data-iast="śiṣyo&#x27;sti" data-cyr="ш́иш̣йо&#x27;сти">शिष्योऽस्ति</span> (<i>śiṣyo'sti</i>); <span lang="sa" data-iast="nara iha" data-cyr="нара иха">नर इह</span> (<i>nara iha</i>); <span lang="sa" data-iast="sa paṭhati" data-cyr="са пат̣хати">स पठति</span> (<i>sa paṭhati</i>).</p></details>
</div>
</main>
</body>
</html>
