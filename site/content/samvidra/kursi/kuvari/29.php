<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>-आः перед звонкими</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1><span lang="sa" data-iast="-āḥ" data-cyr="-а̄х̣">-आः</span> перед звонкими</h1>
<p>Окончание с долгой <i>ā</i> перед висаргой встречается очень часто: так кончается, например, множественное число <span lang="sa" data-iast="devāḥ" data-cyr="дева̄х̣">देवाः</span> (<i>devāḥ</i>) «боги» (подробно о нём — в уроке 58). Правило для него простое: перед любой гласной и перед звонкой согласной висарга исчезает, а <i>ā</i> остаётся.</p>
<table class="words">
<tr><th>Части</th><th>Вместе</th><th>Чтение</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="devāḥ" data-cyr="дева̄х̣">देवाः</span> + <span lang="sa" data-iast="gacchanti" data-cyr="гаччханти">गच्छन्ति</span></td><td><span lang="sa" data-iast="devā gacchanti" data-cyr="дева̄ гаччханти">देवा गच्छन्ति</span></td><td><i>devāḥ</i> + <i>gacchanti</i> → <i>devā gacchanti</i></td><td>боги идут</td></tr>
<tr><td><span lang="sa" data-iast="narāḥ" data-cyr="нара̄х̣">नराः</span> + <span lang="sa" data-iast="atra" data-cyr="атра">अत्र</span></td><td><span lang="sa" data-iast="narā atra" data-cyr="нара̄ атра">नरा अत्र</span></td><td><i>narāḥ</i> + <i>atra</i> → <i>narā atra</i></td><td>люди здесь</td></tr>
<tr><td><span lang="sa" data-iast="bālakāḥ" data-cyr="ба̄лака̄х̣">बालकाः</span> + <span lang="sa" data-iast="vadanti" data-cyr="ваданти">वदन्ति</span></td><td><span lang="sa" data-iast="bālakā vadanti" data-cyr="ба̄лака̄ ваданти">बालका वदन्ति</span></td><td><i>bālakāḥ</i> + <i>vadanti</i> → <i>bālakā vadanti</i></td><td>мальчики говорят</td></tr>
</table>
<p>Перед глухими всё как в уроке 25: <span lang="sa" data-iast="devāḥ" data-cyr="дева̄х̣">देवाः</span> + <span lang="sa" data-iast="ca" data-cyr="ча">च</span> → <span lang="sa" data-iast="devāśca" data-cyr="дева̄ш́ча">देवाश्च</span> (<i>devāśca</i>), <span lang="sa" data-iast="narāḥ" data-cyr="нара̄х̣">नराः</span> + <span lang="sa" data-iast="tatra" data-cyr="татра">तत्र</span> → <span lang="sa" data-iast="narāstatra" data-cyr="нара̄статра">नरास्तत्र</span> (<i>narāstatra</i>), а перед <span lang="sa" data-iast="pa" data-cyr="па">प</span> висарга остаётся: <span lang="sa" data-iast="bālakāḥ paṭhanti" data-cyr="ба̄лака̄х̣ пат̣ханти">बालकाः पठन्ति</span> (<i>bālakāḥ paṭhanti</i>) «мальчики читают».</p>
<p class="note">Окончание <i>nti</i> значит «они»: <span lang="sa" data-iast="gacchanti" data-cyr="гаччханти">गच्छन्ति</span> (<i>gacchanti</i>) — «идут», <span lang="sa" data-iast="vadanti" data-cyr="ваданти">वदन्ति</span> (<i>vadanti</i>) — «говорят». Об этих формах — в уроке 44.</p>
<div class="exercise">
<p>Соедините: <span lang="sa" data-iast="śiṣyāḥ" data-cyr="ш́иш̣йа̄х̣">शिष्याः</span> «ученики» + <span lang="sa" data-iast="āgacchanti" data-cyr="а̄гаччханти">आगच्छन्ति</span> «приходят»; <span lang="sa" data-iast="gajāḥ" data-cyr="гаджа̄х̣">गजाः</span> + <span lang="sa" data-iast="ca" data-cyr="ча">च</span>; <span lang="sa" data-iast="aśvāḥ" data-cyr="аш́ва̄х̣">अश्वाः</span> «кони» + <span lang="sa" data-iast="dhāvanti" data-cyr="дха̄ванти">धावन्ति</span> «бегут».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="śiṣyā āgacchanti" data-cyr="ш́иш̣йа̄ а̄гаччханти">शिष्या आगच्छन्ति</span> (<i>śiṣyā āgacchanti</i>); <span lang="sa" data-iast="gajāśca" data-cyr="гаджа̄ш́ча">गजाश्च</span> (<i>gajāśca</i>); <span lang="sa" data-iast="aśvā dhāvanti" data-cyr="аш́ва̄ дха̄ванти">अश्वा धावन्ति</span> (<i>aśvā dhāvanti</i>).</p></details>
</div>
</main>
</body>
</html>
