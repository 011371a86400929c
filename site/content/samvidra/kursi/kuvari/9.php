<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Что такое сандхи</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Что такое сандхи</h1>
<p>Шрила Тиламан говорит: «Начинается самое интересное. Слова в санскрите не стоят поодиночке: соседние звуки подстраиваются друг под друга. Научитесь видеть эти перемены — и любой текст раскроется.»</p>
<p><span lang="sa" data-iast="sandhiḥ" data-cyr="сандхих̣">सन्धिः</span> (<i>sandhiḥ</i>) значит «соединение». Когда слова произносят подряд, звуки на их стыке меняются. Так бывает и в русском: мы пишем «сделать», а говорим со звонким «з». Но в санскрите эти перемены записывают, поэтому одно и то же слово в разных местах текста выглядит по-разному.</p>
<p>Сандхи бывает трёх видов — по тому, какие звуки встречаются:</p>
<table>
<tr><th>Вид</th><th>Пример</th><th>Чтение</th></tr>
<tr><td>сандхи гласных, <span lang="sa" data-iast="svarasandhiḥ" data-cyr="сварасандхих̣">स्वरसन्धिः</span> (<i>svarasandhiḥ</i>)</td><td><span lang="sa" data-iast="deva" data-cyr="дева">देव</span> + <span lang="sa" data-iast="ālayaḥ" data-cyr="а̄лайах̣">आलयः</span> → <span lang="sa" data-iast="devālayaḥ" data-cyr="дева̄лайах̣">देवालयः</span></td><td><i>deva</i> + <i>ālayaḥ</i> → <i>devālayaḥ</i></td></tr>
<tr><td>сандхи висарги, <span lang="sa" data-iast="visargasandhiḥ" data-cyr="висаргасандхих̣">विसर्गसन्धिः</span> (<i>visargasandhiḥ</i>)</td><td><span lang="sa" data-iast="rāmaḥ" data-cyr="ра̄мах̣">रामः</span> + <span lang="sa" data-iast="gacchati" data-cyr="гаччхати">गच्छति</span> → <span lang="sa" data-iast="rāmo gacchati" data-cyr="ра̄мо гаччхати">रामो गच्छति</span></td><td><i>rāmaḥ</i> + <i>gacchati</i> → <i>rāmo gacchati</i></td></tr>
<tr><td>сандхи согласных, <span lang="sa" data-iast="vyañjanasandhiḥ" data-cyr="вйан̃джанасандхих̣">व्यञ्जनसन्धिः</span> (<i>vyañjanasandhiḥ</i>)</td><td><span lang="sa" data-iast="sat" data-cyr="сат">सत्</span> + <span lang="sa" data-iast="guruḥ" data-cyr="гурух̣">गुरुः</span> → <span lang="sa" data-iast="sadguruḥ" data-cyr="садгурух̣">सद्गुरुः</span></td><td><i>sat</i> + <i>guruḥ</i> → <i>sadguruḥ</i></td></tr>
</table>
<p>В деванагари слова, сросшиеся по сандхи, часто пишутся слитно. Поэтому читать текст — значит уметь разнимать его обратно на слова. Этим мы и займёмся в ближайших тридцати уроках.</p>
<div class="exercise">
<p>Какой вид сандхи в каждом примере? (1) <span lang="sa" data-iast="vidyā" data-cyr="видйа̄">विद्या</span> + <span lang="sa" data-iast="ālayaḥ" data-cyr="а̄лайах̣">आलयः</span> → <span lang="sa" data-iast="vidyālayaḥ" data-cyr="видйа̄лайах̣">विद्यालयः</span>; (2) <span lang="sa" data-iast="gajaḥ" data-cyr="гаджах̣">गजः</span> + <span lang="sa" data-iast="vadati" data-cyr="вадати">वदति</span> → <span lang="sa" data-iast="gajo vadati" data-cyr="гаджо вадати">गजो वदति</span>; (3) <span lang="sa" data-iast="vāk" data-cyr="ва̄к">वाक्</span> + <span lang="sa" data-iast="īśaḥ" data-cyr="ӣш́ах̣">ईशः</span> → <span lang="sa" data-iast="vāgīśaḥ" data-cyr="ва̄гӣш́ах̣">वागीशः</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p>(1) сандхи гласных: встретились <i>ā</i> и <i>ā</i>; (2) сандхи висарги: меняется висарга на конце <span lang="sa" data-iast="gajaḥ" data-cyr="гаджах̣">गजः</span> (<i>gajaḥ</i>); (3) сандхи согласных: меняется конечная согласная <span lang="sa" data-iast="k" data-cyr="к">क्</span> (<i>k</i>).</p></details>
</div>
</main>
</body>
</html>
