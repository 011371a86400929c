<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Корень, основа и окончание</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Корень, основа и окончание</h1>
<p>Санскритские слова устроены почти как русские, только правильнее. В сердце слова — <b>корень</b>, по-санскритски <span lang="sa" data-iast="dhātuḥ" data-cyr="дха̄тух̣">धातुः</span> (<i>dhātuḥ</i>): короткий слог, который несёт смысл. Корни пишут со знаком √. Грамматисты Индии собрали около двух тысяч корней, и от каждого растёт целое семейство слов:</p>
<table>
<tr><th>Корень</th><th>Слова от него</th></tr>
<tr><td><span lang="sa" data-iast="√vid" data-cyr="√вид">√विद्</span> (<i>√vid</i>) «знать»</td><td><span lang="sa" data-iast="vedaḥ" data-cyr="ведах̣">वेदः</span> (<i>vedaḥ</i>) «знание; Веда», <span lang="sa" data-iast="vidyā" data-cyr="видйа̄">विद्या</span> (<i>vidyā</i>) «знание, наука»</td></tr>
<tr><td><span lang="sa" data-iast="√jñā" data-cyr="√джн̃а̄">√ज्ञा</span> (<i>√jñā</i>) «знать»</td><td><span lang="sa" data-iast="jñānam" data-cyr="джн̃а̄нам">ज्ञानम्</span> (<i>jñānam</i>) «знание»</td></tr>
<tr><td><span lang="sa" data-iast="√vad" data-cyr="√вад">√वद्</span> (<i>√vad</i>) «говорить»</td><td><span lang="sa" data-iast="vadati" data-cyr="вадати">वदति</span> (<i>vadati</i>) «говорит»</td></tr>
<tr><td><span lang="sa" data-iast="√bhū" data-cyr="√бхӯ">√भू</span> (<i>√bhū</i>) «быть, становиться»</td><td><span lang="sa" data-iast="bhavati" data-cyr="бхавати">भवति</span> (<i>bhavati</i>) «становится, бывает», <span lang="sa" data-iast="bhūmiḥ" data-cyr="бхӯмих̣">भूमिः</span> (<i>bhūmiḥ</i>) «земля»</td></tr>
<tr><td><span lang="sa" data-iast="√gam" data-cyr="√гам">√गम्</span> (<i>√gam</i>) «идти»</td><td><span lang="sa" data-iast="gacchati" data-cyr="гаччхати">गच्छति</span> (<i>gacchati</i>) «идёт», <span lang="sa" data-iast="gamanam" data-cyr="гаманам">गमनम्</span> (<i>gamanam</i>) «ход, хождение»</td></tr>
</table>
<p>Из корня с помощью суффиксов получается <b>основа</b>, а к основе прибавляется <b>окончание</b>. В слове <span lang="sa" data-iast="devaḥ" data-cyr="девах̣">देवः</span> (<i>devaḥ</i>) основа <span lang="sa" data-iast="deva" data-cyr="дева">देव</span> (<i>deva</i>), а окончание — висарга. В глаголе <span lang="sa" data-iast="vadati" data-cyr="вадати">वदति</span> (<i>vadati</i>) основа <span lang="sa" data-iast="vada" data-cyr="вада">वद</span> (<i>vada</i>), а окончание <span lang="sa" data-iast="ti" data-cyr="ти">ति</span> (<i>ti</i>). Окончание говорит, кто действует, сколько их и какую роль слово играет в предложении.</p>
<div class="exercise">
<p>Узнайте корень. Каждое слово принадлежит одному из семейств таблицы: <span lang="sa" data-iast="bhavanam" data-cyr="бхаванам">भवनम्</span> (<i>bhavanam</i>) «дом, жилище», <span lang="sa" data-iast="jñeyam" data-cyr="джн̃ейам">ज्ञेयम्</span> (<i>jñeyam</i>) «то, что следует знать», <span lang="sa" data-iast="gataḥ" data-cyr="гатах̣">गतः</span> (<i>gataḥ</i>) «ушедший», <span lang="sa" data-iast="vidvān" data-cyr="видва̄н">विद्वान्</span> (<i>vidvān</i>) «знающий, учёный».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="bhavanam" data-cyr="бхаванам">भवनम्</span> (<i>bhavanam</i>) — от <span lang="sa" data-iast="√bhū" data-cyr="√бхӯ">√भू</span> (<i>√bhū</i>); <span lang="sa" data-iast="jñeyam" data-cyr="джн̃ейам">ज्ञेयम्</span> (<i>jñeyam</i>) — от <span lang="sa" data-iast="√jñā" data-cyr="√джн̃а̄">√ज्ञा</span> (<i>√jñā</i>); <span lang="sa" data-iast="gataḥ" data-cyr="гатах̣">गतः</span> (<i>gataḥ</i>) — от <span lang="sa" data-iast="√gam" data-cyr="√гам">√गम्</span> (<i>√gam</i>); <span lang="sa" data-iast="vidvān" data-cyr="видва̄н">विद्वान्</span> (<i>vidvān</i>) — от <span lang="sa" data-iast="√vid" data-cyr="√вид">√विद्</span> (<i>√vid</i>).</p></details>
</div>
</main>
</body>
</html>
