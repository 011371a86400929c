<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Висарга после других гласных</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Висарга после других гласных</h1>
<p>Если перед висаргой стоит не <i>a</i> и не <i>ā</i>, а другая гласная — <i>i</i>, <i>u</i>, <i>e</i>, <i>o</i> и т. д., — то перед гласными и звонкими согласными висарга становится <span lang="sa" data-iast="r" data-cyr="р">र्</span>.</p>
<table class="words">
<tr><th>Части</th><th>Вместе</th><th>Чтение</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="kaviḥ" data-cyr="кавих̣">कविः</span> + <span lang="sa" data-iast="vadati" data-cyr="вадати">वदति</span></td><td><span lang="sa" data-iast="kavirvadati" data-cyr="кавирвадати">कविर्वदति</span></td><td><i>kaviḥ</i> + <i>vadati</i> → <i>kavirvadati</i></td><td>поэт говорит</td></tr>
<tr><td><span lang="sa" data-iast="guruḥ" data-cyr="гурух̣">गुरुः</span> + <span lang="sa" data-iast="āgacchati" data-cyr="а̄гаччхати">आगच्छति</span></td><td><span lang="sa" data-iast="gururāgacchati" data-cyr="гурура̄гаччхати">गुरुरागच्छति</span></td><td><i>guruḥ</i> + <i>āgacchati</i> → <i>gururāgacchati</i></td><td>учитель приходит</td></tr>
<tr><td><span lang="sa" data-iast="muniḥ" data-cyr="муних̣">मुनिः</span> + <span lang="sa" data-iast="atra" data-cyr="атра">अत्र</span></td><td><span lang="sa" data-iast="muniratra" data-cyr="муниратра">मुनिरत्र</span></td><td><i>muniḥ</i> + <i>atra</i> → <i>muniratra</i></td><td>мудрец здесь</td></tr>
<tr><td><span lang="sa" data-iast="hariḥ" data-cyr="харих̣">हरिः</span> + <span lang="sa" data-iast="gacchati" data-cyr="гаччхати">गच्छति</span></td><td><span lang="sa" data-iast="harirgacchati" data-cyr="хариргаччхати">हरिर्गच्छति</span></td><td><i>hariḥ</i> + <i>gacchati</i> → <i>harirgacchati</i></td><td>Хари идёт</td></tr>
</table>
<p>Перед глухими — как обычно: <span lang="sa" data-iast="guruḥ" data-cyr="гурух̣">गुरुः</span> + <span lang="sa" data-iast="ca" data-cyr="ча">च</span> → <span lang="sa" data-iast="guruśca" data-cyr="гуруш́ча">गुरुश्च</span> (<i>guruśca</i>), <span lang="sa" data-iast="kaviḥ" data-cyr="кавих̣">कविः</span> + <span lang="sa" data-iast="tatra" data-cyr="татра">तत्र</span> → <span lang="sa" data-iast="kavistatra" data-cyr="кавистатра">कविस्तत्र</span> (<i>kavistatra</i>).</p>
<p class="note">Если следующее слово само начинается с <span lang="sa" data-iast="ra" data-cyr="ра">र</span>, то <span lang="sa" data-iast="r" data-cyr="р">र्</span> из висарги выпадает, а гласная перед ним удлиняется: <span lang="sa" data-iast="hariḥ" data-cyr="харих̣">हरिः</span> + <span lang="sa" data-iast="rakṣati" data-cyr="ракш̣ати">रक्षति</span> → <span lang="sa" data-iast="harī rakṣati" data-cyr="харӣ ракш̣ати">हरी रक्षति</span> (<i>harī rakṣati</i>) «Хари защищает».</p>
<div class="exercise">
<p>Соедините: <span lang="sa" data-iast="muniḥ" data-cyr="муних̣">मुनिः</span> + <span lang="sa" data-iast="vadati" data-cyr="вадати">वदति</span>; <span lang="sa" data-iast="guruḥ" data-cyr="гурух̣">गुरुः</span> + <span lang="sa" data-iast="tatra" data-cyr="татра">तत्र</span>; <span lang="sa" data-iast="agniḥ" data-cyr="агних̣">अग्निः</span> «огонь» + <span lang="sa" data-iast="atra" data-cyr="атра">अत्र</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="munirvadati" data-cyr="мунирвадати">मुनिर्वदति</span> (<i>munirvadati</i>) — «мудрец говорит»; <span lang="sa" data-iast="gurustatra" data-cyr="гурустатра">गुरुस्तत्र</span> (<i>gurustatra</i>) — «учитель там»; <span lang="sa" data-iast="agniratra" data-cyr="агниратра">अग्निरत्र</span> (<i>agniratra</i>) — «огонь здесь».</p></details>
</div>
</main>
</body>
</html>
