<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Читаем: «Бхагавад-гита», 1.1</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Читаем: «Бхагавад-гита», 1.1</h1>
<p>«Бхагавад-гита» начинается с вопроса слепого царя Дхритараштры к его советнику Санджае: что происходит на поле битвы? Прочтём этот первый стих.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="dharmakṣetre kurukṣetre samavetā yuyutsavaḥ ।" data-cyr="дхармакш̣етре курукш̣етре самавета̄ йуйутсавах̣ |">धर्मक्षेत्रे कुरुक्षेत्रे समवेता युयुत्सवः ।</span><br/><span lang="sa" data-iast="māmakāḥ pāṇḍavāścaiva kimakurvata sañjaya ॥ 1 ॥" data-cyr="ма̄мака̄х̣ па̄н̣д̣ава̄ш́чаива кимакурвата сан̃джайа || 1 ||">मामकाः पाण्डवाश्चैव किमकुर्वत सञ्जय ॥ १ ॥</span></p>
<p class="translit">dharmakṣetre kurukṣetre samavetā yuyutsavaḥ |<br/>māmakāḥ pāṇḍavāścaiva kimakurvata sañjaya || 1 ||</p>
<p class="translation">На поле дхармы, на поле Куру, собравшись, желая сражаться, — мои (сыновья) и сыновья Панду, что они сделали, о Санджая?</p>
<cite>«Бхагавад-гита», глава 1, стих 1</cite>
</blockquote>
<table>
<tr><th>Слово</th><th>Значение</th><th>Что мы о нём знаем</th></tr>
<tr><td><span lang="sa" data-iast="dharmakṣetre" data-cyr="дхармакш̣етре">धर्मक्षेत्रे</span> (<i>dharmakṣetre</i>)</td><td>на поле дхармы</td><td>сложное слово (урок 80), 7-й падеж (урок 56)</td></tr>
<tr><td><span lang="sa" data-iast="kurukṣetre" data-cyr="курукш̣етре">कुरुक्षेत्रे</span> (<i>kurukṣetre</i>)</td><td>на поле Куру</td><td>так же</td></tr>
<tr><td><span lang="sa" data-iast="samavetāḥ" data-cyr="самавета̄х̣">समवेताः</span> (<i>samavetāḥ</i>)</td><td>собравшиеся</td><td>причастие на <span lang="sa" data-iast="ta" data-cyr="та">त</span> (<i>ta</i>) (урок 75); висарга после <i>ā</i> перед <i>y</i> исчезла (урок 29)</td></tr>
<tr><td><span lang="sa" data-iast="yuyutsavaḥ" data-cyr="йуйутсавах̣">युयुत्सवः</span> (<i>yuyutsavaḥ</i>)</td><td>желающие сражаться</td><td>1-й падеж, мн. число</td></tr>
<tr><td><span lang="sa" data-iast="māmakāḥ" data-cyr="ма̄мака̄х̣">मामकाः</span> (<i>māmakāḥ</i>)</td><td>мои (люди)</td><td>от <span lang="sa" data-iast="mama" data-cyr="мама">मम</span> (<i>mama</i>) «мой» (урок 63)</td></tr>
<tr><td><span lang="sa" data-iast="pāṇḍavāḥ" data-cyr="па̄н̣д̣ава̄х̣">पाण्डवाः</span> (<i>pāṇḍavāḥ</i>)</td><td>сыновья Панду</td><td>вриддхи (урок 79); перед <span lang="sa" data-iast="ca" data-cyr="ча">च</span> (<i>ca</i>) висарга → <i>ś</i> (урок 25)</td></tr>
<tr><td><span lang="sa" data-iast="ca eva" data-cyr="ча эва">च एव</span> (<i>ca eva</i>)</td><td>и также</td><td><span lang="sa" data-iast="caiva" data-cyr="чаива">चैव</span> (<i>caiva</i>) (урок 66)</td></tr>
<tr><td><span lang="sa" data-iast="kim" data-cyr="ким">किम्</span> (<i>kim</i>)</td><td>что?</td><td>урок 65</td></tr>
<tr><td><span lang="sa" data-iast="akurvata" data-cyr="акурвата">अकुर्वत</span> (<i>akurvata</i>)</td><td>сделали</td><td>прошедшее время от <span lang="sa" data-iast="kṛ" data-cyr="кр̣">कृ</span> «делать»</td></tr>
<tr><td><span lang="sa" data-iast="sañjaya" data-cyr="сан̃джайа">सञ्जय</span> (<i>sañjaya</i>)</td><td>о Санджая!</td><td>8-й падеж (урок 56)</td></tr>
</table>
<div class="exercise">
<p>Найдите в стихе все слова в 7-м падеже и все слова во множественном числе.</p>
<details class="answer"><summary>Показать ответ</summary><p>7-й падеж: <span lang="sa" data-iast="dharmakṣetre" data-cyr="дхармакш̣етре">धर्मक्षेत्रे</span> (<i>dharmakṣetre</i>), <span lang="sa" data-iast="kurukṣetre" data-cyr="курукш̣етре">कुरुक्षेत्रे</span> (<i>kurukṣetre</i>). Множественное число: <span lang="sa" data-iast="samavetāḥ" data-cyr="самавета̄х̣">समवेताः</span> (<i>samavetāḥ</i>), <span lang="sa" data-iast="yuyutsavaḥ" data-cyr="йуйутсавах̣">युयुत्सवः</span> (<i>yuyutsavaḥ</i>), <span lang="sa" data-iast="māmakāḥ" data-cyr="ма̄мака̄х̣">मामकाः</span> (<i>māmakāḥ</i>), <span lang="sa" data-iast="pāṇḍavāḥ" data-cyr="па̄н̣д̣ава̄х̣">पाण्डवाः</span> (<i>pāṇḍavāḥ</i>) и глагол <span lang="sa" data-iast="akurvata" data-cyr="акурвата">अकुर्वत</span> (<i>akurvata</i>) «они сделали».</p></details>
</div>
</main>
</body>
</html>
