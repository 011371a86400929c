<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Дательный и отложительный: देवाय, देवात्</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Дательный и отложительный: <span lang="sa" data-iast="devāya" data-cyr="дева̄йа">देवाय</span>, <span lang="sa" data-iast="devāt" data-cyr="дева̄т">देवात्</span></h1>
<p>Четвёртый падеж — «кому? для чего?»: получатель и цель. Окончание <i>āya</i>: <span lang="sa" data-iast="devāya" data-cyr="дева̄йа">देवाय</span> (<i>devāya</i>) «богу, для бога».</p>
<p>Пятый падеж — «откуда? от кого?», а также «почему, из-за чего». Окончание <i>āt</i>: <span lang="sa" data-iast="devāt" data-cyr="дева̄т">देवात्</span> (<i>devāt</i>) «от бога».</p>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="rāmāya dadāti" data-cyr="ра̄ма̄йа дада̄ти">रामाय ददाति</span></td><td><i>rāmāya dadāti</i></td><td>ра̄ма̄йа дада̄ти</td><td>даёт Раме</td></tr>
<tr><td><span lang="sa" data-iast="jñānāya paṭhati" data-cyr="джн̃а̄на̄йа пат̣хати">ज्ञानाय पठति</span></td><td><i>jñānāya paṭhati</i></td><td>джн̃а̄на̄йа пат̣хати</td><td>читает ради знания</td></tr>
<tr><td><span lang="sa" data-iast="grāmāt āgacchati" data-cyr="гра̄ма̄т а̄гаччхати">ग्रामात् आगच्छति</span></td><td><i>grāmāt āgacchati</i></td><td>гра̄ма̄т а̄гаччхати</td><td>приходит из деревни</td></tr>
<tr><td><span lang="sa" data-iast="vṛkṣāt patati" data-cyr="вр̣кш̣а̄т патати">वृक्षात् पतति</span></td><td><i>vṛkṣāt patati</i></td><td>вр̣кш̣а̄т патати</td><td>падает с дерева</td></tr>
</table>
<p>Конечное <i>t</i> пятого падежа подчиняется сандхи согласных (уроки 35–38): <span lang="sa" data-iast="grāmāt āgacchati" data-cyr="гра̄ма̄т а̄гаччхати">ग्रामात् आगच्छति</span> (<i>grāmāt āgacchati</i>) пишется <span lang="sa" data-iast="grāmādāgacchati" data-cyr="гра̄ма̄да̄гаччхати">ग्रामादागच्छति</span> (<i>grāmādāgacchati</i>), а <span lang="sa" data-iast="vṛkṣāt patati" data-cyr="вр̣кш̣а̄т патати">वृक्षात् पतति</span> (<i>vṛkṣāt patati</i>) остаётся как есть, ведь <i>p</i> глухой.</p>
<p class="note"><span lang="sa" data-iast="dadāti" data-cyr="дада̄ти">ददाति</span> (<i>dadāti</i>) «даёт» — глагол другого класса; здесь он нужен только как частое слово.</p>
<div class="exercise">
<p>Переведите: «Иду из деревни», «Читаю для Рамы».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="grāmāt gacchāmi" data-cyr="гра̄ма̄т гаччха̄ми">ग्रामात् गच्छामि</span> (<i>grāmāt gacchāmi</i>) (в живом тексте <span lang="sa" data-iast="grāmādgacchāmi" data-cyr="гра̄ма̄дгаччха̄ми">ग्रामाद्गच्छामि</span> (<i>grāmādgacchāmi</i>)); <span lang="sa" data-iast="rāmāya paṭhāmi" data-cyr="ра̄ма̄йа пат̣ха̄ми">रामाय पठामि</span> (<i>rāmāya paṭhāmi</i>).</p></details>
</div>
</main>
</body>
</html>
