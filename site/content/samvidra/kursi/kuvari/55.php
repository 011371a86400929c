<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Родительный падеж: देवस्य</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Родительный падеж: <span lang="sa" data-iast="devasya" data-cyr="девасйа">देवस्य</span></h1>
<p>Шестой падеж отвечает на вопрос «чей?». Окончание <i>asya</i>: <span lang="sa" data-iast="devasya" data-cyr="девасйа">देवस्य</span> (<i>devasya</i>) «бога, божий». Он стоит обычно перед тем словом, к которому относится.</p>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="rāmasya putraḥ" data-cyr="ра̄масйа путрах̣">रामस्य पुत्रः</span></td><td><i>rāmasya putraḥ</i></td><td>ра̄масйа путрах̣</td><td>сын Рамы</td></tr>
<tr><td><span lang="sa" data-iast="vṛkṣasya phalam" data-cyr="вр̣кш̣асйа пхалам">वृक्षस्य फलम्</span></td><td><i>vṛkṣasya phalam</i></td><td>вр̣кш̣асйа пхалам</td><td>плод дерева</td></tr>
<tr><td><span lang="sa" data-iast="dharmasya mārgaḥ" data-cyr="дхармасйа ма̄ргах̣">धर्मस्य मार्गः</span></td><td><i>dharmasya mārgaḥ</i></td><td>дхармасйа ма̄ргах̣</td><td>путь дхармы</td></tr>
<tr><td><span lang="sa" data-iast="devasya gṛham" data-cyr="девасйа гр̣хам">देवस्य गृहम्</span></td><td><i>devasya gṛham</i></td><td>девасйа гр̣хам</td><td>дом бога</td></tr>
</table>
<p>Это окончание встретится нам во многих стихах: <span lang="sa" data-iast="dharmasya" data-cyr="дхармасйа">धर्मस्य</span> (<i>dharmasya</i>) «дхармы», <span lang="sa" data-iast="yajñasya" data-cyr="йаджн̃асйа">यज्ञस्य</span> (<i>yajñasya</i>) «жертвоприношения», <span lang="sa" data-iast="devasya" data-cyr="девасйа">देवस्य</span> (<i>devasya</i>) «бога».</p>
<div class="exercise">
<p>Переведите: «конь царя» (царь — <span lang="sa" data-iast="nṛpaḥ" data-cyr="нр̣пах̣">नृपः</span> (<i>nṛpaḥ</i>)), «колесница Рамы».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="nṛpasya aśvaḥ" data-cyr="нр̣пасйа аш́вах̣">नृपस्य अश्वः</span> (<i>nṛpasya aśvaḥ</i>) (в живом тексте <span lang="sa" data-iast="nṛpasyāśvaḥ" data-cyr="нр̣пасйа̄ш́вах̣">नृपस्याश्वः</span> (<i>nṛpasyāśvaḥ</i>), урок 10) и <span lang="sa" data-iast="rāmasya rathaḥ" data-cyr="ра̄масйа ратхах̣">रामस्य रथः</span> (<i>rāmasya rathaḥ</i>).</p></details>
</div>
</main>
</body>
</html>
