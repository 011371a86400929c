<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Вриддхи в производных словах</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Вриддхи в производных словах</h1>
<p>Помните вриддхи — самую «сильную» ступень гласной (урок 13)? Она служит не только сандхи, но и словообразованию. Если первую гласную слова поднять до вриддхи и прибавить суффикс <span lang="sa" data-iast="a" data-cyr="а">अ</span> (<i>a</i>), получится «относящийся к…», «потомок…».</p>
<table class="words">
<tr><th>Исходное слово</th><th>Производное</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="śiva" data-cyr="ш́ива">शिव</span> (<i>śiva</i>)</td><td><span lang="sa" data-iast="śaiva" data-cyr="ш́аива">शैव</span> (<i>śaiva</i>)</td><td>почитатель Шивы</td></tr>
<tr><td><span lang="sa" data-iast="viṣṇu" data-cyr="виш̣н̣у">विष्णु</span> (<i>viṣṇu</i>)</td><td><span lang="sa" data-iast="vaiṣṇava" data-cyr="ваиш̣н̣ава">वैष्णव</span> (<i>vaiṣṇava</i>)</td><td>почитатель Вишну</td></tr>
<tr><td><span lang="sa" data-iast="pāṇḍu" data-cyr="па̄н̣д̣у">पाण्डु</span> (<i>pāṇḍu</i>)</td><td><span lang="sa" data-iast="pāṇḍava" data-cyr="па̄н̣д̣ава">पाण्डव</span> (<i>pāṇḍava</i>)</td><td>сын Панду</td></tr>
<tr><td><span lang="sa" data-iast="kuru" data-cyr="куру">कुरु</span> (<i>kuru</i>)</td><td><span lang="sa" data-iast="kaurava" data-cyr="каурава">कौरव</span> (<i>kaurava</i>)</td><td>потомок Куру</td></tr>
<tr><td><span lang="sa" data-iast="yadu" data-cyr="йаду">यदु</span> (<i>yadu</i>)</td><td><span lang="sa" data-iast="yādava" data-cyr="йа̄дава">यादव</span> (<i>yādava</i>)</td><td>потомок Яду</td></tr>
<tr><td><span lang="sa" data-iast="bharata" data-cyr="бхарата">भरत</span> (<i>bharata</i>)</td><td><span lang="sa" data-iast="bhārata" data-cyr="бха̄рата">भारत</span> (<i>bhārata</i>)</td><td>потомок Бхараты</td></tr>
</table>
<p>Смотрите, как меняется первая гласная: <i>i</i> → <i>ai</i>, <i>u</i> → <i>au</i>, <i>a</i> → <i>ā</i>; а <i>u</i> на конце основы перед суффиксом даёт <i>av</i>. В «Гите» Арджуну часто зовут <span lang="sa" data-iast="bhārata" data-cyr="бха̄рата">भारत</span> (<i>bhārata</i>) — «потомок Бхараты» (урок 87).</p>
<p>С суффиксом <span lang="sa" data-iast="ika" data-cyr="ика">इक</span> (<i>ika</i>) так же: <span lang="sa" data-iast="veda" data-cyr="веда">वेद</span> (<i>veda</i>) → <span lang="sa" data-iast="vaidika" data-cyr="ваидика">वैदिक</span> (<i>vaidika</i>) «ведийский», <span lang="sa" data-iast="dharma" data-cyr="дхарма">धर्म</span> (<i>dharma</i>) → <span lang="sa" data-iast="dhārmika" data-cyr="дха̄рмика">धार्मिक</span> (<i>dhārmika</i>) «праведный».</p>
<div class="exercise">
<p>От имени <span lang="sa" data-iast="daśaratha" data-cyr="даш́аратха">दशरथ</span> (<i>daśaratha</i>) производное с суффиксом <span lang="sa" data-iast="i" data-cyr="и">इ</span> (<i>i</i>) значит «сын Дашаратхи», то есть Рама. Как оно выглядит?</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="dāśarathi" data-cyr="да̄ш́аратхи">दाशरथि</span> (<i>dāśarathi</i>): первая гласная <i>a</i> → <i>ā</i>, конечное <i>a</i> основы заменилось суффиксом <i>i</i>.</p></details>
</div>
</main>
</body>
</html>
