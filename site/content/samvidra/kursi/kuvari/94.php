<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Итоговое упражнение</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Итоговое упражнение</h1>
<p>Последний урок — проверка всего курса. Решите задания по порядку; к каждому есть ответ. Если где-то ошиблись, вернитесь к уроку, номер которого указан в ответе.</p>
<div class="exercise">
<p>1. Соедините по правилам сандхи: <span lang="sa" data-iast="deva" data-cyr="дева">देव</span> (<i>deva</i>) + <span lang="sa" data-iast="ālayaḥ" data-cyr="а̄лайах̣">आलयः</span> (<i>ālayaḥ</i>); <span lang="sa" data-iast="rāmaḥ" data-cyr="ра̄мах̣">रामः</span> (<i>rāmaḥ</i>) + <span lang="sa" data-iast="ca" data-cyr="ча">च</span> (<i>ca</i>); <span lang="sa" data-iast="saḥ" data-cyr="сах̣">सः</span> (<i>saḥ</i>) + <span lang="sa" data-iast="gacchati" data-cyr="гаччхати">गच्छति</span> (<i>gacchati</i>); <span lang="sa" data-iast="tat" data-cyr="тат">तत्</span> (<i>tat</i>) + <span lang="sa" data-iast="eva" data-cyr="эва">एव</span> (<i>eva</i>); <span lang="sa" data-iast="naraḥ" data-cyr="нарах̣">नरः</span> (<i>naraḥ</i>) + <span lang="sa" data-iast="ayam" data-cyr="айам">अयम्</span> (<i>ayam</i>).</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="devālayaḥ" data-cyr="дева̄лайах̣">देवालयः</span> (<i>devālayaḥ</i>) (урок 10), <span lang="sa" data-iast="rāmaśca" data-cyr="ра̄маш́ча">रामश्च</span> (<i>rāmaśca</i>) (урок 25), <span lang="sa" data-iast="sa gacchati" data-cyr="са гаччхати">स गच्छति</span> (<i>sa gacchati</i>) (урок 31), <span lang="sa" data-iast="tadeva" data-cyr="тадева">तदेव</span> (<i>tadeva</i>) (урок 35), <span lang="sa" data-iast="naro&#x27;yam" data-cyr="наро&#x27;йам">नरोऽयम्</span> (<i>naro'yam</i>) (урок 27).</p></details>
</div>
<div class="exercise">
<p>2. Просклоняйте в единственном числе <span lang="sa" data-iast="dharma" data-cyr="дхарма">धर्म</span> (<i>dharma</i>) в 3-м, 4-м и 6-м падежах.</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="dharmeṇa" data-cyr="дхармен̣а">धर्मेण</span> (<i>dharmeṇa</i>) (с <i>ṇ</i> после <i>r</i>, уроки 39 и 53), <span lang="sa" data-iast="dharmāya" data-cyr="дхарма̄йа">धर्माय</span> (<i>dharmāya</i>) (урок 54), <span lang="sa" data-iast="dharmasya" data-cyr="дхармасйа">धर्मस्य</span> (<i>dharmasya</i>) (урок 55).</p></details>
</div>
<div class="exercise">
<p>3. Образуйте от корня <span lang="sa" data-iast="nī" data-cyr="нӣ">नी</span> «вести»: «я веду», «они ведут», «они двое ведут».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="nayāmi" data-cyr="найа̄ми">नयामि</span> (<i>nayāmi</i>), <span lang="sa" data-iast="nayanti" data-cyr="найанти">नयन्ति</span> (<i>nayanti</i>), <span lang="sa" data-iast="nayataḥ" data-cyr="найатах̣">नयतः</span> (<i>nayataḥ</i>) (уроки 44–48).</p></details>
</div>
<div class="exercise">
<p>4. Какого вида сложные слова: <span lang="sa" data-iast="rājaputraḥ" data-cyr="ра̄джапутрах̣">राजपुत्रः</span> (<i>rājaputraḥ</i>), <span lang="sa" data-iast="sukhaduḥkhe" data-cyr="сукхадух̣кхе">सुखदुःखे</span> (<i>sukhaduḥkhe</i>), <span lang="sa" data-iast="mahātmā" data-cyr="маха̄тма̄">महात्मा</span> (<i>mahātmā</i>)?</p>
<details class="answer"><summary>Показать ответ</summary><p>Таттпуруша «сын царя» (урок 80), двандва «счастье и страдание» (урок 81), бахуврихи «тот, у кого великая душа» (урок 81).</p></details>
</div>
<div class="exercise">
<p>5. Переведите: <span lang="sa" data-iast="yadā gururāgacchati tadā śiṣyāḥ paṭhanti" data-cyr="йада̄ гурура̄гаччхати тада̄ ш́иш̣йа̄х̣ пат̣ханти">यदा गुरुरागच्छति तदा शिष्याः पठन्ति</span> (<i>yadā gururāgacchati tadā śiṣyāḥ paṭhanti</i>).</p>
<details class="answer"><summary>Показать ответ</summary><p>«Когда приходит учитель, тогда ученики читают» (уроки 69 и 73; <span lang="sa" data-iast="guruḥ" data-cyr="гурух̣">गुरुः</span> (<i>guruḥ</i>) перед гласной → <span lang="sa" data-iast="gurur" data-cyr="гурур">गुरुर्</span> (<i>gurur</i>), урок 30).</p></details>
</div>
<div class="exercise">
<p>6. Разделите на слова и переведите строку «Гиты» (2.47): <span lang="sa" data-iast="mā phaleṣu kadācana" data-cyr="ма̄ пхалеш̣у када̄чана">मा फलेषु कदाचन</span> (<i>mā phaleṣu kadācana</i>).</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="mā" data-cyr="ма̄">मा</span> (<i>mā</i>) «не», <span lang="sa" data-iast="phaleṣu" data-cyr="пхалеш̣у">फलेषु</span> (<i>phaleṣu</i>) «на плоды», <span lang="sa" data-iast="kadācana" data-cyr="када̄чана">कदाचन</span> (<i>kadācana</i>) «когда-либо»: «никогда — на плоды» (урок 84).</p></details>
</div>
<div class="exercise">
<p>7. Переведите: <span lang="sa" data-iast="rāmaṃ dṛṣṭvā sītā gṛhaṃ gatā" data-cyr="ра̄мам̣ др̣ш̣т̣ва̄ сӣта̄ гр̣хам̣ гата̄">रामं दृष्ट्वा सीता गृहं गता</span> (<i>rāmaṃ dṛṣṭvā sītā gṛhaṃ gatā</i>).</p>
<details class="answer"><summary>Показать ответ</summary><p>«Увидев Раму, Сита ушла домой» (уроки 75 и 76).</p></details>
</div>
</main>
</body>
</html>
