<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Местный и звательный: देवे, देव</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Местный и звательный: <span lang="sa" data-iast="deve" data-cyr="деве">देवे</span>, <span lang="sa" data-iast="deva" data-cyr="дева">देव</span></h1>
<p>Седьмой падеж — «где? в чём? на чём?», а также «когда»: <span lang="sa" data-iast="deve" data-cyr="деве">देवे</span> (<i>deve</i>) «в боге». У слов на <i>a</i> окончание <i>e</i>.</p>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="grāme vasati" data-cyr="гра̄ме васати">ग्रामे वसति</span></td><td><i>grāme vasati</i></td><td>гра̄ме васати</td><td>живёт в деревне</td></tr>
<tr><td><span lang="sa" data-iast="vṛkṣe" data-cyr="вр̣кш̣е">वृक्षे</span></td><td><i>vṛkṣe</i></td><td>вр̣кш̣е</td><td>на дереве</td></tr>
<tr><td><span lang="sa" data-iast="rathe tiṣṭhati" data-cyr="ратхе тиш̣т̣хати">रथे तिष्ठति</span></td><td><i>rathe tiṣṭhati</i></td><td>ратхе тиш̣т̣хати</td><td>стоит на колеснице</td></tr>
<tr><td><span lang="sa" data-iast="dharmakṣetre" data-cyr="дхармакш̣етре">धर्मक्षेत्रे</span></td><td><i>dharmakṣetre</i></td><td>дхармакш̣етре</td><td>на поле дхармы</td></tr>
</table>
<p>Последнее слово — из первого стиха «Бхагавад-гиты»; мы прочтём его в уроке 83.</p>
<p>Звательный падеж — обращение: «о Рама!». У слов на <i>a</i> это просто основа: <span lang="sa" data-iast="rāma" data-cyr="ра̄ма">राम</span> (<i>rāma</i>), <span lang="sa" data-iast="deva" data-cyr="дева">देव</span> (<i>deva</i>), <span lang="sa" data-iast="kṛṣṇa" data-cyr="кр̣ш̣н̣а">कृष्ण</span> (<i>kṛṣṇa</i>). Часто перед ним ставят <span lang="sa" data-iast="he" data-cyr="хе">हे</span> (<i>he</i>): <span lang="sa" data-iast="he rāma" data-cyr="хе ра̄ма">हे राम</span> (<i>he rāma</i>) — «о Рама!».</p>
<div class="exercise">
<p>Переведите: «О Кришна, я живу в деревне».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="he kṛṣṇa grāme vasāmi" data-cyr="хе кр̣ш̣н̣а гра̄ме васа̄ми">हे कृष्ण ग्रामे वसामि</span> (<i>he kṛṣṇa grāme vasāmi</i>) (или <span lang="sa" data-iast="he kṛṣṇa, ahaṃ grāme vasāmi" data-cyr="хе кр̣ш̣н̣а, ахам̣ гра̄ме васа̄ми">हे कृष्ण, अहं ग्रामे वसामि</span> (<i>he kṛṣṇa, ahaṃ grāme vasāmi</i>)).</p></details>
</div>
</main>
</body>
</html>
