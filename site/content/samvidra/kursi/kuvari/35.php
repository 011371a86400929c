<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Конечное त् перед звонкими</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Конечное <span lang="sa" data-iast="t" data-cyr="т">त्</span> перед звонкими</h1>
<p>Перейдём к согласным на конце слова. Чаще всего на конце стоит <span lang="sa" data-iast="t" data-cyr="т">त्</span>: им кончаются местоимение <span lang="sa" data-iast="tat" data-cyr="тат">तत्</span> (<i>tat</i>) «то», слова <span lang="sa" data-iast="sat" data-cyr="сат">सत्</span> (<i>sat</i>) «сущее, истинное», <span lang="sa" data-iast="jagat" data-cyr="джагат">जगत्</span> (<i>jagat</i>) «мир» и многие другие. Правило: перед гласной и перед звонкой согласной <span lang="sa" data-iast="t" data-cyr="т">त्</span> становится звонким <span lang="sa" data-iast="d" data-cyr="д">द्</span>. Перед глухими <span lang="sa" data-iast="t" data-cyr="т">त्</span> остаётся.</p>
<table class="words">
<tr><th>Части</th><th>Вместе</th><th>Чтение</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="tat" data-cyr="тат">तत्</span> + <span lang="sa" data-iast="eva" data-cyr="эва">एव</span></td><td><span lang="sa" data-iast="tadeva" data-cyr="тадева">तदेव</span></td><td><i>tat</i> + <i>eva</i> → <i>tadeva</i></td><td>именно то</td></tr>
<tr><td><span lang="sa" data-iast="jagat" data-cyr="джагат">जगत्</span> + <span lang="sa" data-iast="īśaḥ" data-cyr="ӣш́ах̣">ईशः</span></td><td><span lang="sa" data-iast="jagadīśaḥ" data-cyr="джагадӣш́ах̣">जगदीशः</span></td><td><i>jagat</i> + <i>īśaḥ</i> → <i>jagadīśaḥ</i></td><td>владыка мира</td></tr>
<tr><td><span lang="sa" data-iast="sat" data-cyr="сат">सत्</span> + <span lang="sa" data-iast="guruḥ" data-cyr="гурух̣">गुरुः</span></td><td><span lang="sa" data-iast="sadguruḥ" data-cyr="садгурух̣">सद्गुरुः</span></td><td><i>sat</i> + <i>guruḥ</i> → <i>sadguruḥ</i></td><td>истинный учитель</td></tr>
<tr><td><span lang="sa" data-iast="tat" data-cyr="тат">तत्</span> + <span lang="sa" data-iast="vanam" data-cyr="ванам">वनम्</span></td><td><span lang="sa" data-iast="tadvanam" data-cyr="тадванам">तद्वनम्</span></td><td><i>tat</i> + <i>vanam</i> → <i>tadvanam</i></td><td>тот лес</td></tr>
<tr><td><span lang="sa" data-iast="tat" data-cyr="тат">तत्</span> + <span lang="sa" data-iast="phalam" data-cyr="пхалам">फलम्</span></td><td><span lang="sa" data-iast="tatphalam" data-cyr="татпхалам">तत्फलम्</span></td><td><i>tat</i> + <i>phalam</i> → <i>tatphalam</i></td><td>тот плод</td></tr>
</table>
<p>Слово на согласную пишется слитно со следующим: <span lang="sa" data-iast="d" data-cyr="д">द्</span> перед гласной соединяется с ней в один слог, а перед согласной — в лигатуру.</p>
<div class="exercise">
<p>Соедините: <span lang="sa" data-iast="tat" data-cyr="тат">तत्</span> + <span lang="sa" data-iast="gṛham" data-cyr="гр̣хам">गृहम्</span> «дом»; <span lang="sa" data-iast="jagat" data-cyr="джагат">जगत्</span> + <span lang="sa" data-iast="guruḥ" data-cyr="гурух̣">गुरुः</span>; <span lang="sa" data-iast="sat" data-cyr="сат">सत्</span> + <span lang="sa" data-iast="ācāraḥ" data-cyr="а̄ча̄рах̣">आचारः</span> «поведение».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="tadgṛham" data-cyr="тадгр̣хам">तद्गृहम्</span> (<i>tadgṛham</i>) — «тот дом»; <span lang="sa" data-iast="jagadguruḥ" data-cyr="джагадгурух̣">जगद्गुरुः</span> (<i>jagadguruḥ</i>) — «учитель мира»; <span lang="sa" data-iast="sadācāraḥ" data-cyr="сада̄ча̄рах̣">सदाचारः</span> (<i>sadācāraḥ</i>) — «доброе поведение».</p></details>
</div>
</main>
</body>
</html>
