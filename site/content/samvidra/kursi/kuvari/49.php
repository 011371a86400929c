<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Особые основы: गच्छ, तिष्ठ, पश्य, पिब</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Особые основы: <span lang="sa" data-iast="gaccha" data-cyr="гаччха">गच्छ</span>, <span lang="sa" data-iast="tiṣṭha" data-cyr="тиш̣т̣ха">तिष्ठ</span>, <span lang="sa" data-iast="paśya" data-cyr="паш́йа">पश्य</span>, <span lang="sa" data-iast="piba" data-cyr="пиба">पिब</span></h1>
<p>Несколько очень частых корней строят основу по-своему. Правил для них искать не надо: их запоминают как слова.</p>
<table class="words">
<tr><th>Корень</th><th>Значение</th><th>Основа</th><th>Глагол</th></tr>
<tr><td><span lang="sa" data-iast="gam" data-cyr="гам">गम्</span> (<i>gam</i>)</td><td>идти</td><td><span lang="sa" data-iast="gaccha" data-cyr="гаччха">गच्छ</span></td><td><span lang="sa" data-iast="gacchati" data-cyr="гаччхати">गच्छति</span> (<i>gacchati</i>)</td></tr>
<tr><td><span lang="sa" data-iast="sthā" data-cyr="стха̄">स्था</span> (<i>sthā</i>)</td><td>стоять</td><td><span lang="sa" data-iast="tiṣṭha" data-cyr="тиш̣т̣ха">तिष्ठ</span></td><td><span lang="sa" data-iast="tiṣṭhati" data-cyr="тиш̣т̣хати">तिष्ठति</span> (<i>tiṣṭhati</i>)</td></tr>
<tr><td><span lang="sa" data-iast="dṛś" data-cyr="др̣ш́">दृश्</span> (<i>dṛś</i>)</td><td>видеть</td><td><span lang="sa" data-iast="paśya" data-cyr="паш́йа">पश्य</span></td><td><span lang="sa" data-iast="paśyati" data-cyr="паш́йати">पश्यति</span> (<i>paśyati</i>)</td></tr>
<tr><td><span lang="sa" data-iast="pā" data-cyr="па̄">पा</span> (<i>pā</i>)</td><td>пить</td><td><span lang="sa" data-iast="piba" data-cyr="пиба">पिब</span></td><td><span lang="sa" data-iast="pibati" data-cyr="пибати">पिबति</span> (<i>pibati</i>)</td></tr>
<tr><td><span lang="sa" data-iast="sad" data-cyr="сад">सद्</span> (<i>sad</i>)</td><td>сидеть, опускаться</td><td><span lang="sa" data-iast="sīda" data-cyr="сӣда">सीद</span></td><td><span lang="sa" data-iast="sīdati" data-cyr="сӣдати">सीदति</span> (<i>sīdati</i>)</td></tr>
<tr><td><span lang="sa" data-iast="yam" data-cyr="йам">यम्</span> (<i>yam</i>)</td><td>удерживать, давать</td><td><span lang="sa" data-iast="yaccha" data-cyr="йаччха">यच्छ</span></td><td><span lang="sa" data-iast="yacchati" data-cyr="йаччхати">यच्छति</span> (<i>yacchati</i>)</td></tr>
</table>
<p>Корень при этом остаётся прежним, и в других формах он проступает снова: от <span lang="sa" data-iast="gam" data-cyr="гам">गम्</span> — <span lang="sa" data-iast="gantum" data-cyr="гантум">गन्तुम्</span> (<i>gantum</i>) «идти» (урок 77), от <span lang="sa" data-iast="dṛś" data-cyr="др̣ш́">दृश्</span> — <span lang="sa" data-iast="dṛṣṭaḥ" data-cyr="др̣ш̣т̣ах̣">दृष्टः</span> (<i>dṛṣṭaḥ</i>) «увиденный» (урок 75). Поэтому в словаре <span lang="sa" data-iast="paśyati" data-cyr="паш́йати">पश्यति</span> (<i>paśyati</i>) ищут на <span lang="sa" data-iast="dṛś" data-cyr="др̣ш́">दृश्</span>.</p>
<p>Окончания же у этих глаголов самые обычные: <span lang="sa" data-iast="tiṣṭhāmi" data-cyr="тиш̣т̣ха̄ми">तिष्ठामि</span> (<i>tiṣṭhāmi</i>) «я стою», <span lang="sa" data-iast="pibasi" data-cyr="пибаси">पिबसि</span> (<i>pibasi</i>) «ты пьёшь», <span lang="sa" data-iast="paśyanti" data-cyr="паш́йанти">पश्यन्ति</span> (<i>paśyanti</i>) «они видят».</p>
<div class="exercise">
<p>Переведите: <span lang="sa" data-iast="jalaṃ pibāmi" data-cyr="джалам̣ пиба̄ми">जलं पिबामि</span> (<i>jalaṃ pibāmi</i>), <span lang="sa" data-iast="bālaḥ tiṣṭhati" data-cyr="ба̄лах̣ тиш̣т̣хати">बालः तिष्ठति</span> (<i>bālaḥ tiṣṭhati</i>), <span lang="sa" data-iast="gajāḥ gacchanti" data-cyr="гаджа̄х̣ гаччханти">गजाः गच्छन्ति</span> (<i>gajāḥ gacchanti</i>). (<span lang="sa" data-iast="jalam" data-cyr="джалам">जलम्</span> (<i>jalam</i>) — вода, <span lang="sa" data-iast="bālaḥ" data-cyr="ба̄лах̣">बालः</span> (<i>bālaḥ</i>) — мальчик, <span lang="sa" data-iast="gajaḥ" data-cyr="гаджах̣">गजः</span> (<i>gajaḥ</i>) — слон.)</p>
<details class="answer"><summary>Показать ответ</summary><p>«Я пью воду», «мальчик стоит», «слоны идут». Заметьте: в живом тексте <span lang="sa" data-iast="bālaḥ tiṣṭhati" data-cyr="ба̄лах̣ тиш̣т̣хати">बालः तिष्ठति</span> (<i>bālaḥ tiṣṭhati</i>) пишется <span lang="sa" data-iast="bālastiṣṭhati" data-cyr="ба̄ластиш̣т̣хати">बालस्तिष्ठति</span> (<i>bālastiṣṭhati</i>) (урок 25).</p></details>
</div>
</main>
</body>
</html>
