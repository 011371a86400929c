<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Корень и основа настоящего времени</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Корень и основа настоящего времени</h1>
<p>В словаре санскритский глагол записан не формой «читает», а корнем — короткой частью слова, которая несёт его смысл. Корни принято писать с вирамой: <span lang="sa" data-iast="paṭh" data-cyr="пат̣х">पठ्</span> «читать», <span lang="sa" data-iast="vad" data-cyr="вад">वद्</span> «говорить».</p>
<p>Из корня получается основа настоящего времени, а к основе прибавляется окончание:</p>
<p><b>корень + <i>a</i> = основа; основа + окончание = глагол</b></p>
<table class="words">
<tr><th>Корень</th><th>Основа</th><th>3-е лицо</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="paṭh" data-cyr="пат̣х">पठ्</span></td><td><span lang="sa" data-iast="paṭha" data-cyr="пат̣ха">पठ</span></td><td><span lang="sa" data-iast="paṭhati" data-cyr="пат̣хати">पठति</span> (<i>paṭhati</i>)</td><td>читает</td></tr>
<tr><td><span lang="sa" data-iast="vad" data-cyr="вад">वद्</span></td><td><span lang="sa" data-iast="vada" data-cyr="вада">वद</span></td><td><span lang="sa" data-iast="vadati" data-cyr="вадати">वदति</span> (<i>vadati</i>)</td><td>говорит</td></tr>
<tr><td><span lang="sa" data-iast="car" data-cyr="чар">चर्</span></td><td><span lang="sa" data-iast="cara" data-cyr="чара">चर</span></td><td><span lang="sa" data-iast="carati" data-cyr="чарати">चरति</span> (<i>carati</i>)</td><td>ходит</td></tr>
<tr><td><span lang="sa" data-iast="pac" data-cyr="пач">पच्</span></td><td><span lang="sa" data-iast="paca" data-cyr="пача">पच</span></td><td><span lang="sa" data-iast="pacati" data-cyr="пачати">पचति</span> (<i>pacati</i>)</td><td>готовит</td></tr>
<tr><td><span lang="sa" data-iast="vas" data-cyr="вас">वस्</span></td><td><span lang="sa" data-iast="vasa" data-cyr="васа">वस</span></td><td><span lang="sa" data-iast="vasati" data-cyr="васати">वसति</span> (<i>vasati</i>)</td><td>живёт</td></tr>
<tr><td><span lang="sa" data-iast="khād" data-cyr="кха̄д">खाद्</span></td><td><span lang="sa" data-iast="khāda" data-cyr="кха̄да">खाद</span></td><td><span lang="sa" data-iast="khādati" data-cyr="кха̄дати">खादति</span> (<i>khādati</i>)</td><td>ест</td></tr>
<tr><td><span lang="sa" data-iast="rakṣ" data-cyr="ракш̣">रक्ष्</span></td><td><span lang="sa" data-iast="rakṣa" data-cyr="ракш̣а">रक्ष</span></td><td><span lang="sa" data-iast="rakṣati" data-cyr="ракш̣ати">रक्षति</span> (<i>rakṣati</i>)</td><td>охраняет</td></tr>
</table>
<p>Глаголы, у которых основа строится так — прибавлением <i>a</i>, — называют глаголами первого класса. Их в санскрите больше всего, и в этом курсе мы учим именно их. У некоторых корней при этом меняется и гласная — об этом следующий урок.</p>
<div class="exercise">
<p>Найдите корень: <span lang="sa" data-iast="rakṣāmi" data-cyr="ракш̣а̄ми">रक्षामि</span> (<i>rakṣāmi</i>), <span lang="sa" data-iast="vasanti" data-cyr="васанти">वसन्ति</span> (<i>vasanti</i>), <span lang="sa" data-iast="khādathaḥ" data-cyr="кха̄датхах̣">खादथः</span> (<i>khādathaḥ</i>).</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="rakṣ" data-cyr="ракш̣">रक्ष्</span> (<i>rakṣ</i>) («охранять»), <span lang="sa" data-iast="vas" data-cyr="вас">वस्</span> (<i>vas</i>) («жить»), <span lang="sa" data-iast="khād" data-cyr="кха̄д">खाद्</span> (<i>khād</i>) («есть»): отбрасываем окончание и <i>a</i> основы.</p></details>
</div>
</main>
</body>
</html>
