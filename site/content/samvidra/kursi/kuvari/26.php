<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>-अः перед звонкими согласными</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1><span lang="sa" data-iast="-aḥ" data-cyr="-ах̣">-अः</span> перед звонкими согласными</h1>
<p>Теперь звонкие согласные. Если перед висаргой стоит краткая <i>a</i>, а следующее слово начинается со звонкой согласной, то <i>aḥ</i> превращается в <i>o</i>.</p>
<p>Звонкие согласные — это <span lang="sa" data-iast="ga" data-cyr="га">ग</span> <span lang="sa" data-iast="gha" data-cyr="гха">घ</span> <span lang="sa" data-iast="ja" data-cyr="джа">ज</span> <span lang="sa" data-iast="jha" data-cyr="джха">झ</span> <span lang="sa" data-iast="ḍa" data-cyr="д̣а">ड</span> <span lang="sa" data-iast="ḍha" data-cyr="д̣ха">ढ</span> <span lang="sa" data-iast="da" data-cyr="да">द</span> <span lang="sa" data-iast="dha" data-cyr="дха">ध</span> <span lang="sa" data-iast="ba" data-cyr="ба">ब</span> <span lang="sa" data-iast="bha" data-cyr="бха">भ</span>, все носовые <span lang="sa" data-iast="ṅa" data-cyr="н̇а">ङ</span> <span lang="sa" data-iast="ña" data-cyr="н̃а">ञ</span> <span lang="sa" data-iast="ṇa" data-cyr="н̣а">ण</span> <span lang="sa" data-iast="na" data-cyr="на">न</span> <span lang="sa" data-iast="ma" data-cyr="ма">म</span>, полугласные <span lang="sa" data-iast="ya" data-cyr="йа">य</span> <span lang="sa" data-iast="ra" data-cyr="ра">र</span> <span lang="sa" data-iast="la" data-cyr="ла">ल</span> <span lang="sa" data-iast="va" data-cyr="ва">व</span> и <span lang="sa" data-iast="ha" data-cyr="ха">ह</span>.</p>
<table class="words">
<tr><th>Части</th><th>Вместе</th><th>Чтение</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="rāmaḥ" data-cyr="ра̄мах̣">रामः</span> + <span lang="sa" data-iast="gacchati" data-cyr="гаччхати">गच्छति</span></td><td><span lang="sa" data-iast="rāmo gacchati" data-cyr="ра̄мо гаччхати">रामो गच्छति</span></td><td><i>rāmaḥ</i> + <i>gacchati</i> → <i>rāmo gacchati</i></td><td>Рама идёт</td></tr>
<tr><td><span lang="sa" data-iast="bālakaḥ" data-cyr="ба̄лаках̣">बालकः</span> + <span lang="sa" data-iast="vadati" data-cyr="вадати">वदति</span></td><td><span lang="sa" data-iast="bālako vadati" data-cyr="ба̄лако вадати">बालको वदति</span></td><td><i>bālakaḥ</i> + <i>vadati</i> → <i>bālako vadati</i></td><td>мальчик говорит</td></tr>
<tr><td><span lang="sa" data-iast="devaḥ" data-cyr="девах̣">देवः</span> + <span lang="sa" data-iast="jayati" data-cyr="джайати">जयति</span></td><td><span lang="sa" data-iast="devo jayati" data-cyr="дево джайати">देवो जयति</span></td><td><i>devaḥ</i> + <i>jayati</i> → <i>devo jayati</i></td><td>бог побеждает</td></tr>
<tr><td><span lang="sa" data-iast="namaḥ" data-cyr="намах̣">नमः</span> + <span lang="sa" data-iast="namaḥ" data-cyr="намах̣">नमः</span></td><td><span lang="sa" data-iast="namo namaḥ" data-cyr="намо намах̣">नमो नमः</span></td><td><i>namaḥ</i> + <i>namaḥ</i> → <i>namo namaḥ</i></td><td>поклон, поклон</td></tr>
</table>
<p>Это одно из самых частых превращений. Увидев на конце слова <i>o</i>, спросите себя: не было ли здесь <i>aḥ</i>? В словаре слово <span lang="sa" data-iast="rāmo" data-cyr="ра̄мо">रामो</span> не найти — только <span lang="sa" data-iast="rāmaḥ" data-cyr="ра̄мах̣">रामः</span>.</p>
<div class="exercise">
<p>Соедините: <span lang="sa" data-iast="rāmaḥ" data-cyr="ра̄мах̣">रामः</span> + <span lang="sa" data-iast="vadati" data-cyr="вадати">वदति</span>; <span lang="sa" data-iast="gajaḥ" data-cyr="гаджах̣">गजः</span> + <span lang="sa" data-iast="gacchati" data-cyr="гаччхати">गच्छति</span>; <span lang="sa" data-iast="aśvaḥ" data-cyr="аш́вах̣">अश्वः</span> «конь» + <span lang="sa" data-iast="dhāvati" data-cyr="дха̄вати">धावति</span> «бежит».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="rāmo vadati" data-cyr="ра̄мо вадати">रामो वदति</span> (<i>rāmo vadati</i>); <span lang="sa" data-iast="gajo gacchati" data-cyr="гаджо гаччхати">गजो गच्छति</span> (<i>gajo gacchati</i>); <span lang="sa" data-iast="aśvo dhāvati" data-cyr="аш́во дха̄вати">अश्वो धावति</span> (<i>aśvo dhāvati</i>).</p></details>
</div>
</main>
</body>
</html>
