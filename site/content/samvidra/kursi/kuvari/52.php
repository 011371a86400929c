<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Винительный падеж: देवम्</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Винительный падеж: <span lang="sa" data-iast="devam" data-cyr="девам">देवम्</span></h1>
<p>Второй падеж отвечает на вопросы «кого? что?» и «куда?». У слов на <i>a</i> мужского рода он кончается на <i>am</i>: <span lang="sa" data-iast="rāmaḥ" data-cyr="ра̄мах̣">रामः</span> (<i>rāmaḥ</i>) → <span lang="sa" data-iast="rāmam" data-cyr="ра̄мам">रामम्</span> (<i>rāmam</i>).</p>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="rāmaḥ paśyati" data-cyr="ра̄мах̣ паш́йати">रामः पश्यति</span></td><td><i>rāmaḥ paśyati</i></td><td>ра̄мах̣ паш́йати</td><td>Рама видит</td></tr>
<tr><td><span lang="sa" data-iast="rāmaṃ paśyati" data-cyr="ра̄мам̣ паш́йати">रामं पश्यति</span></td><td><i>rāmaṃ paśyati</i></td><td>ра̄мам̣ паш́йати</td><td>(он) видит Раму</td></tr>
<tr><td><span lang="sa" data-iast="grāmaṃ gacchati" data-cyr="гра̄мам̣ гаччхати">ग्रामं गच्छति</span></td><td><i>grāmaṃ gacchati</i></td><td>гра̄мам̣ гаччхати</td><td>идёт в деревню</td></tr>
</table>
<p>Во второй строке — винительный: Раму видят. А в третьей винительный показывает направление: «в деревню», куда идут. Перед согласной конечное <span lang="sa" data-iast="m" data-cyr="м">म्</span> пишется анусварой (урок 33).</p>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="janaḥ" data-cyr="джанах̣">जनः</span></td><td><i>janaḥ</i></td><td>джанах̣</td><td>человек</td></tr>
<tr><td><span lang="sa" data-iast="grāmaḥ" data-cyr="гра̄мах̣">ग्रामः</span></td><td><i>grāmaḥ</i></td><td>гра̄мах̣</td><td>деревня</td></tr>
<tr><td><span lang="sa" data-iast="vṛkṣaḥ" data-cyr="вр̣кш̣ах̣">वृक्षः</span></td><td><i>vṛkṣaḥ</i></td><td>вр̣кш̣ах̣</td><td>дерево</td></tr>
<tr><td><span lang="sa" data-iast="aśvaḥ" data-cyr="аш́вах̣">अश्वः</span></td><td><i>aśvaḥ</i></td><td>аш́вах̣</td><td>конь</td></tr>
<tr><td><span lang="sa" data-iast="rathaḥ" data-cyr="ратхах̣">रथः</span></td><td><i>rathaḥ</i></td><td>ратхах̣</td><td>колесница</td></tr>
</table>
<div class="exercise">
<p>Переведите: «Человек видит коня». «Конь идёт в деревню».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="janaḥ aśvaṃ paśyati" data-cyr="джанах̣ аш́вам̣ паш́йати">जनः अश्वं पश्यति</span> (<i>janaḥ aśvaṃ paśyati</i>) — в живом тексте <span lang="sa" data-iast="jano&#x27;śvaṃ paśyati" data-cyr="джано&#x27;ш́вам̣ паш́йати">जनोऽश्वं पश्यति</span> (<i>jano'śvaṃ paśyati</i>) (урок 27). <span lang="sa" data-iast="aśvaḥ grāmaṃ gacchati" data-cyr="аш́вах̣ гра̄мам̣ гаччхати">अश्वः ग्रामं गच्छति</span> (<i>aśvaḥ grāmaṃ gacchati</i>) — в живом тексте <span lang="sa" data-iast="aśvo grāmaṃ gacchati" data-cyr="аш́во гра̄мам̣ гаччхати">अश्वो ग्रामं गच्छति</span> (<i>aśvo grāmaṃ gacchati</i>) (урок 26).</p></details>
</div>
</main>
</body>
</html>
