<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Падежи: восемь вопросов</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Падежи: восемь вопросов</h1>
<p>В русском шесть падежей, в санскрите — восемь. Падеж показывает, какую роль играет имя в предложении: кто действует, на кого направлено действие, чем, для кого, откуда, чьё, где — и к кому мы обращаемся.</p>
<table>
<tr><th>№</th><th>Падеж</th><th>Вопрос</th><th>Пример со словом <span lang="sa" data-iast="deva" data-cyr="дева">देव</span> (<i>deva</i>) «бог»</th></tr>
<tr><td>1</td><td>именительный</td><td>кто? что?</td><td><span lang="sa" data-iast="devaḥ" data-cyr="девах̣">देवः</span> (<i>devaḥ</i>) — бог (делает)</td></tr>
<tr><td>2</td><td>винительный</td><td>кого? что? куда?</td><td><span lang="sa" data-iast="devam" data-cyr="девам">देवम्</span> (<i>devam</i>) — бога (вижу)</td></tr>
<tr><td>3</td><td>творительный</td><td>кем? чем? с кем?</td><td><span lang="sa" data-iast="devena" data-cyr="девена">देवेन</span> (<i>devena</i>) — богом, с богом</td></tr>
<tr><td>4</td><td>дательный</td><td>кому? для чего?</td><td><span lang="sa" data-iast="devāya" data-cyr="дева̄йа">देवाय</span> (<i>devāya</i>) — богу, для бога</td></tr>
<tr><td>5</td><td>отложительный</td><td>откуда? от кого? почему?</td><td><span lang="sa" data-iast="devāt" data-cyr="дева̄т">देवात्</span> (<i>devāt</i>) — от бога</td></tr>
<tr><td>6</td><td>родительный</td><td>чей? кого?</td><td><span lang="sa" data-iast="devasya" data-cyr="девасйа">देवस्य</span> (<i>devasya</i>) — бога, божий</td></tr>
<tr><td>7</td><td>местный</td><td>где? в ком?</td><td><span lang="sa" data-iast="deve" data-cyr="деве">देवे</span> (<i>deve</i>) — в боге</td></tr>
<tr><td>8</td><td>звательный</td><td>обращение</td><td><span lang="sa" data-iast="deva" data-cyr="дева">देव</span> (<i>deva</i>) — о бог!</td></tr>
</table>
<p>Санскритские грамматисты называют падежи не именами, а номерами: «первый», «второй» и так далее. Этой нумерацией пользуемся и мы. Звательный падеж считается разновидностью первого.</p>
<p>Порядок слов в санскрите свободный: роль слова видна по окончанию. <span lang="sa" data-iast="devaṃ paśyāmi" data-cyr="девам̣ паш́йа̄ми">देवं पश्यामि</span> (<i>devaṃ paśyāmi</i>) и <span lang="sa" data-iast="paśyāmi devam" data-cyr="паш́йа̄ми девам">पश्यामि देवम्</span> (<i>paśyāmi devam</i>) значат одно: «я вижу бога».</p>
<p>В следующих уроках разберём каждый падеж на словах мужского рода на <i>a</i>.</p>
<div class="exercise">
<p>Какие падежи у подчёркнутых слов: «дал <u>книгу</u> <u>учителю</u>», «пришёл <u>из леса</u>»?</p>
<details class="answer"><summary>Показать ответ</summary><p>«Книгу» — 2-й (винительный), «учителю» — 4-й (дательный), «из леса» — 5-й (отложительный).</p></details>
</div>
</main>
</body>
</html>
