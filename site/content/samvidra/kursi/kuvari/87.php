<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Читаем: «Бхагавад-гита», 4.7–8</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Читаем: «Бхагавад-гита», 4.7–8</h1>
<p>Два стиха, которые читают вместе: Кришна говорит, зачем Он приходит в мир.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="yadā yadā hi dharmasya glānirbhavati bhārata ।" data-cyr="йада̄ йада̄ хи дхармасйа гла̄нирбхавати бха̄рата |">यदा यदा हि धर्मस्य ग्लानिर्भवति भारत ।</span><br/><span lang="sa" data-iast="abhyutthānamadharmasya tadātmānaṃ sṛjāmyaham ॥ 7 ॥" data-cyr="абхйуттха̄намадхармасйа тада̄тма̄нам̣ ср̣джа̄мйахам || 7 ||">अभ्युत्थानमधर्मस्य तदात्मानं सृजाम्यहम् ॥ ७ ॥</span></p>
<p class="translit">yadā yadā hi dharmasya glānirbhavati bhārata |<br/>abhyutthānamadharmasya tadātmānaṃ sṛjāmyaham || 7 ||</p>
<p class="translation">Всякий раз, когда приходит в упадок дхарма, о потомок Бхараты, и поднимается беззаконие, — тогда Я творю Себя.</p>
<cite>«Бхагавад-гита», глава 4, стих 7</cite>
</blockquote>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="paritrāṇāya sādhūnāṃ vināśāya ca duṣkṛtām ।" data-cyr="паритра̄н̣а̄йа са̄дхӯна̄м̣ вина̄ш́а̄йа ча душ̣кр̣та̄м |">परित्राणाय साधूनां विनाशाय च दुष्कृताम् ।</span><br/><span lang="sa" data-iast="dharmasaṃsthāpanārthāya sambhavāmi yuge yuge ॥ 8 ॥" data-cyr="дхармасам̣стха̄пана̄ртха̄йа самбхава̄ми йуге йуге || 8 ||">धर्मसंस्थापनार्थाय सम्भवामि युगे युगे ॥ ८ ॥</span></p>
<p class="translit">paritrāṇāya sādhūnāṃ vināśāya ca duṣkṛtām |<br/>dharmasaṃsthāpanārthāya sambhavāmi yuge yuge || 8 ||</p>
<p class="translation">Ради защиты добрых, ради уничтожения творящих зло, ради утверждения дхармы Я рождаюсь из века в век.</p>
<cite>«Бхагавад-гита», глава 4, стих 8</cite>
</blockquote>
<table>
<tr><th>Слово</th><th>Значение</th><th>Что мы о нём знаем</th></tr>
<tr><td><span lang="sa" data-iast="yadā yadā" data-cyr="йада̄ йада̄">यदा यदा</span> (<i>yadā yadā</i>) … <span lang="sa" data-iast="tadā" data-cyr="тада̄">तदा</span> (<i>tadā</i>)</td><td>всякий раз, когда… тогда</td><td>урок 69</td></tr>
<tr><td><span lang="sa" data-iast="dharmasya" data-cyr="дхармасйа">धर्मस्य</span> (<i>dharmasya</i>), <span lang="sa" data-iast="adharmasya" data-cyr="адхармасйа">अधर्मस्य</span> (<i>adharmasya</i>)</td><td>дхармы, беззакония</td><td>6-й падеж (урок 55), отрицание (урок 74)</td></tr>
<tr><td><span lang="sa" data-iast="glāniḥ" data-cyr="гла̄них̣">ग्लानिः</span> (<i>glāniḥ</i>)</td><td>упадок</td><td>перед <span lang="sa" data-iast="bha" data-cyr="бха">भ</span> (<i>bha</i>) → <span lang="sa" data-iast="glānir" data-cyr="гла̄нир">ग्लानिर्</span> (<i>glānir</i>) (урок 30)</td></tr>
<tr><td><span lang="sa" data-iast="bhārata" data-cyr="бха̄рата">भारत</span> (<i>bhārata</i>)</td><td>о потомок Бхараты</td><td>8-й падеж, вриддхи (урок 79)</td></tr>
<tr><td><span lang="sa" data-iast="abhyutthānam" data-cyr="абхйуттха̄нам">अभ्युत्थानम्</span> (<i>abhyutthānam</i>)</td><td>подъём</td><td></td></tr>
<tr><td><span lang="sa" data-iast="ātmānam" data-cyr="а̄тма̄нам">आत्मानम्</span> (<i>ātmānam</i>)</td><td>себя</td><td><span lang="sa" data-iast="tadā" data-cyr="тада̄">तदा</span> (<i>tadā</i>) + <span lang="sa" data-iast="ātmānam" data-cyr="а̄тма̄нам">आत्मानम्</span> (<i>ātmānam</i>) (урок 10)</td></tr>
<tr><td><span lang="sa" data-iast="sṛjāmi" data-cyr="ср̣джа̄ми">सृजामि</span> (<i>sṛjāmi</i>) <span lang="sa" data-iast="aham" data-cyr="ахам">अहम्</span> (<i>aham</i>)</td><td>я творю</td><td><span lang="sa" data-iast="sṛjāmyaham" data-cyr="ср̣джа̄мйахам">सृजाम्यहम्</span> (<i>sṛjāmyaham</i>) (урок 20)</td></tr>
<tr><td><span lang="sa" data-iast="paritrāṇāya" data-cyr="паритра̄н̣а̄йа">परित्राणाय</span> (<i>paritrāṇāya</i>), <span lang="sa" data-iast="vināśāya" data-cyr="вина̄ш́а̄йа">विनाशाय</span> (<i>vināśāya</i>)</td><td>ради защиты, ради уничтожения</td><td>4-й падеж цели (урок 54)</td></tr>
<tr><td><span lang="sa" data-iast="sādhūnām" data-cyr="са̄дхӯна̄м">साधूनाम्</span> (<i>sādhūnām</i>), <span lang="sa" data-iast="duṣkṛtām" data-cyr="душ̣кр̣та̄м">दुष्कृताम्</span> (<i>duṣkṛtām</i>)</td><td>добрых, злодеев</td><td>6-й падеж мн. числа</td></tr>
<tr><td><span lang="sa" data-iast="dharmasaṃsthāpanārthāya" data-cyr="дхармасам̣стха̄пана̄ртха̄йа">धर्मसंस्थापनार्थाय</span> (<i>dharmasaṃsthāpanārthāya</i>)</td><td>ради утверждения дхармы</td><td>сложное слово, 4-й падеж</td></tr>
<tr><td><span lang="sa" data-iast="sambhavāmi" data-cyr="самбхава̄ми">सम्भवामि</span> (<i>sambhavāmi</i>)</td><td>я рождаюсь</td><td>приставка <span lang="sa" data-iast="sam" data-cyr="сам">सम्</span> (<i>sam</i>) (урок 73)</td></tr>
<tr><td><span lang="sa" data-iast="yuge yuge" data-cyr="йуге йуге">युगे युगे</span> (<i>yuge yuge</i>)</td><td>в каждую эпоху</td><td>7-й падеж</td></tr>
</table>
<div class="exercise">
<p>Найдите в двух стихах все глаголы и определите лицо и число.</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="bhavati" data-cyr="бхавати">भवति</span> (<i>bhavati</i>) — 3-е лицо ед. числа; <span lang="sa" data-iast="sṛjāmi" data-cyr="ср̣джа̄ми">सृजामि</span> (<i>sṛjāmi</i>) и <span lang="sa" data-iast="sambhavāmi" data-cyr="самбхава̄ми">सम्भवामि</span> (<i>sambhavāmi</i>) — 1-е лицо ед. числа.</p></details>
</div>
</main>
</body>
</html>
