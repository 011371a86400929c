<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Кто это? Именительный падеж</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Кто это? Именительный падеж</h1>
<p>В санскрите три рода (мужской, женский, средний), три числа (единственное, двойственное и множественное) и восемь падежей. Начнём с главного — именительного: он отвечает на вопрос «кто?» или «что?» и называет подлежащее.</p>
<p>У слов мужского рода на <i>a</i> окончание именительного падежа единственного числа — висарга: основа <span lang="sa" data-iast="deva" data-cyr="дева">देव</span> → <span lang="sa" data-iast="devaḥ" data-cyr="девах̣">देवः</span> (<i>devaḥ</i>) «бог».</p>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="devaḥ" data-cyr="девах̣">देवः</span></td><td><i>devaḥ</i></td><td>девах̣</td><td>бог</td></tr>
<tr><td><span lang="sa" data-iast="naraḥ" data-cyr="нарах̣">नरः</span></td><td><i>naraḥ</i></td><td>нарах̣</td><td>человек</td></tr>
<tr><td><span lang="sa" data-iast="bālakaḥ" data-cyr="ба̄лаках̣">बालकः</span></td><td><i>bālakaḥ</i></td><td>ба̄лаках̣</td><td>мальчик</td></tr>
<tr><td><span lang="sa" data-iast="śiṣyaḥ" data-cyr="ш́иш̣йах̣">शिष्यः</span></td><td><i>śiṣyaḥ</i></td><td>ш́иш̣йах̣</td><td>ученик</td></tr>
<tr><td><span lang="sa" data-iast="aśvaḥ" data-cyr="аш́вах̣">अश्वः</span></td><td><i>aśvaḥ</i></td><td>аш́вах̣</td><td>конь</td></tr>
<tr><td><span lang="sa" data-iast="rāmaḥ" data-cyr="ра̄мах̣">रामः</span></td><td><i>rāmaḥ</i></td><td>ра̄мах̣</td><td>Рама</td></tr>
</table>
<p>У слов среднего рода на <i>a</i> вместо висарги <span lang="sa" data-iast="m" data-cyr="м">म्</span>: <span lang="sa" data-iast="phala" data-cyr="пхала">फल</span> → <span lang="sa" data-iast="phalam" data-cyr="пхалам">फलम्</span> (<i>phalam</i>) «плод», <span lang="sa" data-iast="vana" data-cyr="вана">वन</span> → <span lang="sa" data-iast="vanam" data-cyr="ванам">वनम्</span> (<i>vanam</i>) «лес». Вы уже видели такие слова в уроке 3. О женском роде поговорим позже.</p>
<div class="exercise">
<p>Образуйте именительный падеж единственного числа: <span lang="sa" data-iast="putra" data-cyr="путра">पुत्र</span> «сын», <span lang="sa" data-iast="vṛkṣa" data-cyr="вр̣кш̣а">वृक्ष</span> «дерево», <span lang="sa" data-iast="sūrya" data-cyr="сӯрйа">सूर्य</span> «солнце», <span lang="sa" data-iast="jala" data-cyr="джала">जल</span> «вода» (средний род).</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="putraḥ" data-cyr="путрах̣">पुत्रः</span> (<i>putraḥ</i>), <span lang="sa" data-iast="vṛkṣaḥ" data-cyr="вр̣кш̣ах̣">वृक्षः</span> (<i>vṛkṣaḥ</i>), <span lang="sa" data-iast="sūryaḥ" data-cyr="сӯрйах̣">सूर्यः</span> (<i>sūryaḥ</i>), <span lang="sa" data-iast="jalam" data-cyr="джалам">जलम्</span> (<i>jalam</i>).</p></details>
</div>
</main>
</body>
</html>
