<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Гита: «из века в век»</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Гита: «из века в век»</h1>
<p>В четвёртой главе Гиты Кришна открывает Арджуне, что он не просто его друг и возничий. Он жил прежде, и не один раз, и приходит в мир снова и снова. Когда, говорит Кришна, дхарма приходит в упадок и берёт верх беззаконие, тогда он является сам. А зачем, объясняет следующий стих.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="paritrāṇāya sādhūnāṃ vināśāya ca duṣkṛtām ।" data-cyr="паритра̄н̣а̄йа са̄дхӯна̄м̣ вина̄ш́а̄йа ча душ̣кр̣та̄м |">परित्राणाय साधूनां विनाशाय च दुष्कृताम् ।</span><br/><span lang="sa" data-iast="dharmasaṃsthāpanārthāya sambhavāmi yuge yuge ॥ 8 ॥" data-cyr="дхармасам̣стха̄пана̄ртха̄йа самбхава̄ми йуге йуге || 8 ||">धर्मसंस्थापनार्थाय सम्भवामि युगे युगे ॥ ८ ॥</span></p>
<p class="translit">paritrāṇāya sādhūnāṃ vināśāya ca duṣkṛtām<br/>dharmasaṃsthāpanārthāya sambhavāmi yuge yuge</p>
<p class="translation">Чтобы защитить добрых, сокрушить творящих зло и вновь утвердить дхарму, я прихожу из века в век.</p>
<cite>«Бхагавад-гита», глава 4, стих 8</cite>
</blockquote>
<p>Слово <span lang="sa" data-iast="yuga" data-cyr="йуга">युग</span> (<em>yuga</em>) значит «век, эпоха». Индийская традиция насчитывает четыре века, которые сменяют друг друга по кругу: <span lang="sa" data-iast="kṛta" data-cyr="кр̣та">कृत</span> (или <span lang="sa" data-iast="satya" data-cyr="сатйа">सत्य</span>), <span lang="sa" data-iast="tretā" data-cyr="трета̄">त्रेता</span>, <span lang="sa" data-iast="dvāpara" data-cyr="два̄пара">द्वापर</span> и <span lang="sa" data-iast="kali" data-cyr="кали">कलि</span>. Их имена взяты из игры в кости: так назывались броски, от лучшего к худшему. А в <em>tretā</em> и <em>dvāpara</em> слышны числа «три» и «два»&#160;— о числах мы ещё поговорим в уроке 51.</p>
<p>Повтор <em>yuge yuge</em>, «в веке, в веке», означает «в каждом веке». Санскрит любит такие удвоения: <em>dine dine</em>&#160;— «изо дня в день», <em>gṛhe gṛhe</em>&#160;— «в каждом доме».</p>
<p class="note">Слово <em>yuga</em> родственно русскому «иго» и латинскому <em>iugum</em>: первое его значение&#160;— «ярмо, упряжка», то, что соединяет. Тот же корень <em>yuj</em>, «запрягать, соединять», дал и слово «йога».</p>
</main>
</body>
</html>
