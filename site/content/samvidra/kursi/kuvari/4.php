<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Слова с лигатурами</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Слова с лигатурами</h1>
<p>Настоящие тексты полны лигатур — сросшихся согласных. Вспомним самые частые на знакомых словах. Звук <span lang="sa" data-iast="r" data-cyr="р">र्</span> перед согласной пишется крючком над следующей буквой (<span lang="sa" data-iast="dharmaḥ" data-cyr="дхармах̣">धर्मः</span>, <span lang="sa" data-iast="sūryaḥ" data-cyr="сӯрйах̣">सूर्यः</span>), после согласной — косым штрихом внизу (<span lang="sa" data-iast="putraḥ" data-cyr="путрах̣">पुत्रः</span>, <span lang="sa" data-iast="candraḥ" data-cyr="чандрах̣">चन्द्रः</span>); <span lang="sa" data-iast="kṣa" data-cyr="кш̣а">क्ष</span> и <span lang="sa" data-iast="jña" data-cyr="джн̃а">ज्ञ</span> — особые лигатуры, их надо просто узнавать.</p>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="dharmaḥ" data-cyr="дхармах̣">धर्मः</span></td><td><i>dharmaḥ</i></td><td>дхармах̣</td><td>дхарма: закон, долг, праведность</td></tr>
<tr><td><span lang="sa" data-iast="putraḥ" data-cyr="путрах̣">पुत्रः</span></td><td><i>putraḥ</i></td><td>путрах̣</td><td>сын</td></tr>
<tr><td><span lang="sa" data-iast="śiṣyaḥ" data-cyr="ш́иш̣йах̣">शिष्यः</span></td><td><i>śiṣyaḥ</i></td><td>ш́иш̣йах̣</td><td>ученик</td></tr>
<tr><td><span lang="sa" data-iast="vṛkṣaḥ" data-cyr="вр̣кш̣ах̣">वृक्षः</span></td><td><i>vṛkṣaḥ</i></td><td>вр̣кш̣ах̣</td><td>дерево</td></tr>
<tr><td><span lang="sa" data-iast="sūryaḥ" data-cyr="сӯрйах̣">सूर्यः</span></td><td><i>sūryaḥ</i></td><td>сӯрйах̣</td><td>солнце</td></tr>
<tr><td><span lang="sa" data-iast="candraḥ" data-cyr="чандрах̣">चन्द्रः</span></td><td><i>candraḥ</i></td><td>чандрах̣</td><td>луна</td></tr>
<tr><td><span lang="sa" data-iast="mārgaḥ" data-cyr="ма̄ргах̣">मार्गः</span></td><td><i>mārgaḥ</i></td><td>ма̄ргах̣</td><td>путь</td></tr>
<tr><td><span lang="sa" data-iast="satyam" data-cyr="сатйам">सत्यम्</span></td><td><i>satyam</i></td><td>сатйам</td><td>истина</td></tr>
<tr><td><span lang="sa" data-iast="jñānam" data-cyr="джн̃а̄нам">ज्ञानम्</span></td><td><i>jñānam</i></td><td>джн̃а̄нам</td><td>знание</td></tr>
<tr><td><span lang="sa" data-iast="kṣetram" data-cyr="кш̣етрам">क्षेत्रम्</span></td><td><i>kṣetram</i></td><td>кш̣етрам</td><td>поле</td></tr>
</table>
<p>Если лигатура не узнаётся, разберите её по частям: все согласные, кроме последней, стоят без гласной, а гласная относится к последней.</p>
<div class="exercise">
<p>Из каких букв состоят лигатуры в словах <span lang="sa" data-iast="putraḥ" data-cyr="путрах̣">पुत्रः</span>, <span lang="sa" data-iast="vṛkṣaḥ" data-cyr="вр̣кш̣ах̣">वृक्षः</span>, <span lang="sa" data-iast="satyam" data-cyr="сатйам">सत्यम्</span>, <span lang="sa" data-iast="dharmaḥ" data-cyr="дхармах̣">धर्मः</span>?</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="tra" data-cyr="тра">त्र</span> = <span lang="sa" data-iast="t" data-cyr="т">त्</span> + <span lang="sa" data-iast="ra" data-cyr="ра">र</span>; <span lang="sa" data-iast="kṣa" data-cyr="кш̣а">क्ष</span> = <span lang="sa" data-iast="k" data-cyr="к">क्</span> + <span lang="sa" data-iast="ṣa" data-cyr="ш̣а">ष</span>; <span lang="sa" data-iast="tya" data-cyr="тйа">त्य</span> = <span lang="sa" data-iast="t" data-cyr="т">त्</span> + <span lang="sa" data-iast="ya" data-cyr="йа">य</span>; <span lang="sa" data-iast="rma" data-cyr="рма">र्म</span> = <span lang="sa" data-iast="r" data-cyr="р">र्</span> + <span lang="sa" data-iast="ma" data-cyr="ма">म</span>.</p></details>
</div>
</main>
</body>
</html>
