<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Отвлечённые имена на -त्व и -ता</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Отвлечённые имена на -<span lang="sa" data-iast="tva" data-cyr="тва">त्व</span> и -<span lang="sa" data-iast="tā" data-cyr="та̄">ता</span></h1>
<p>Как русское «-ость» и «-ство» («доброта», «божество»), санскритские <span lang="sa" data-iast="tva" data-cyr="тва">त्व</span> (<i>tva</i>) (средний род) и <span lang="sa" data-iast="tā" data-cyr="та̄">ता</span> (<i>tā</i>) (женский род) делают из слова отвлечённое понятие.</p>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="devatvam" data-cyr="деватвам">देवत्वम्</span></td><td><i>devatvam</i></td><td>деватвам</td><td>божественность</td></tr>
<tr><td><span lang="sa" data-iast="amṛtatvam" data-cyr="амр̣татвам">अमृतत्वम्</span></td><td><i>amṛtatvam</i></td><td>амр̣татвам</td><td>бессмертие</td></tr>
<tr><td><span lang="sa" data-iast="gurutvam" data-cyr="гурутвам">गुरुत्वम्</span></td><td><i>gurutvam</i></td><td>гурутвам</td><td>тяжесть, важность</td></tr>
<tr><td><span lang="sa" data-iast="manuṣyatvam" data-cyr="мануш̣йатвам">मनुष्यत्वम्</span></td><td><i>manuṣyatvam</i></td><td>мануш̣йатвам</td><td>человечность, человеческая природа</td></tr>
<tr><td><span lang="sa" data-iast="samatā" data-cyr="самата̄">समता</span></td><td><i>samatā</i></td><td>самата̄</td><td>равенство, ровность</td></tr>
<tr><td><span lang="sa" data-iast="ekatā" data-cyr="эката̄">एकता</span></td><td><i>ekatā</i></td><td>эката̄</td><td>единство</td></tr>
<tr><td><span lang="sa" data-iast="devatā" data-cyr="девата̄">देवता</span></td><td><i>devatā</i></td><td>девата̄</td><td>божество</td></tr>
</table>
<p>Слова на <span lang="sa" data-iast="tva" data-cyr="тва">त्व</span> (<i>tva</i>) склоняются как <span lang="sa" data-iast="phalam" data-cyr="пхалам">फलम्</span> (<i>phalam</i>) (урок 60), а слова на <span lang="sa" data-iast="tā" data-cyr="та̄">ता</span> (<i>tā</i>) — как <span lang="sa" data-iast="latā" data-cyr="лата̄">लता</span> (<i>latā</i>) (урок 61).</p>
<p class="note">Слово <span lang="sa" data-iast="tattvam" data-cyr="таттвам">तत्त्वम्</span> (<i>tattvam</i>) «истинная суть вещи» устроено так же: <span lang="sa" data-iast="tat" data-cyr="тат">तत्</span> (<i>tat</i>) «то» + <span lang="sa" data-iast="tva" data-cyr="тва">त्व</span> (<i>tva</i>), буквально «то-сть», «таковость».</p>
<div class="exercise">
<p>Образуйте отвлечённые имена: от <span lang="sa" data-iast="sama" data-cyr="сама">सम</span> (<i>sama</i>) «ровный» — на <span lang="sa" data-iast="tva" data-cyr="тва">त्व</span> (<i>tva</i>); от <span lang="sa" data-iast="madhura" data-cyr="мадхура">मधुर</span> (<i>madhura</i>) «сладкий» — на <span lang="sa" data-iast="tā" data-cyr="та̄">ता</span> (<i>tā</i>).</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="samatvam" data-cyr="саматвам">समत्वम्</span> (<i>samatvam</i>) «ровность, невозмутимость» и <span lang="sa" data-iast="madhuratā" data-cyr="мадхурата̄">मधुरता</span> (<i>madhuratā</i>) «сладость».</p></details>
</div>
</main>
</body>
</html>
