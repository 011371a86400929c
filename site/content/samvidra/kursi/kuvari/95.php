<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Курс пройден!</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Курс пройден!</h1>
<p>Шрила Тиламан говорит: «Поздравляю! Вы прошли все 94 шага. Когда-то вы читали буквы по одной — а теперь разбираете стихи „Гиты“, Упанишад и Ригведы. Это большая работа, и она ваша.»</p>
<h2>Что вы теперь умеете</h2>
<ul>
<li>читать слова с висаргой, анусварой и лигатурами;</li>
<li>узнавать и снимать сандхи гласных, висарги и согласных;</li>
<li>спрягать глаголы первого класса в настоящем времени — во всех трёх лицах и трёх числах;</li>
<li>склонять имена на <i>a</i> и <i>ā</i> во всех восьми падежах, узнавать местоимения <span lang="sa" data-iast="aham" data-cyr="ахам">अहम्</span> (<i>aham</i>), <span lang="sa" data-iast="tvam" data-cyr="твам">त्वम्</span> (<i>tvam</i>), <span lang="sa" data-iast="saḥ" data-cyr="сах̣">सः</span> (<i>saḥ</i>), <span lang="sa" data-iast="yaḥ" data-cyr="йах̣">यः</span> (<i>yaḥ</i>), <span lang="sa" data-iast="kaḥ" data-cyr="ках̣">कः</span> (<i>kaḥ</i>);</li>
<li>понимать приставки, причастия на <span lang="sa" data-iast="ta" data-cyr="та">त</span> (<i>ta</i>), деепричастия на <span lang="sa" data-iast="tvā" data-cyr="тва̄">त्वा</span> (<i>tvā</i>), инфинитив на <span lang="sa" data-iast="tum" data-cyr="тум">तुम्</span> (<i>tum</i>), сложные слова;</li>
<li>узнавать самые частые слова: <span lang="sa" data-iast="ca" data-cyr="ча">च</span> (<i>ca</i>), <span lang="sa" data-iast="na" data-cyr="на">न</span> (<i>na</i>), <span lang="sa" data-iast="eva" data-cyr="эва">एव</span> (<i>eva</i>), <span lang="sa" data-iast="api" data-cyr="апи">अपि</span> (<i>api</i>), <span lang="sa" data-iast="iti" data-cyr="ити">इति</span> (<i>iti</i>), <span lang="sa" data-iast="yadā" data-cyr="йада̄">यदा</span> (<i>yadā</i>) — <span lang="sa" data-iast="tadā" data-cyr="тада̄">तदा</span> (<i>tadā</i>), <span lang="sa" data-iast="yathā" data-cyr="йатха̄">यथा</span> (<i>yathā</i>) — <span lang="sa" data-iast="tathā" data-cyr="татха̄">तथा</span> (<i>tathā</i>);</li>
<li>разбирать стих по шагам (урок 93).</li>
</ul>
<h2>Что дальше</h2>
<ul>
<li>Возвращайтесь к разобранным стихам (уроки 41–43 и 83–93) и читайте их вслух, пока они не станут звучать легко. Хорошо бы выучить один-два наизусть.</li>
<li>На вкладке «Тренировки» есть тренажёры, которые закрепят чтение: «Чтение текстов на деванагари „Заменялка“», «Лигатуры», «С деванагари на кириллицу и другие системы».</li>
<li>Если вы ещё не проходили курс «Цифры деванагари», он короткий: десять уроков, после которых вы прочтёте номера стихов в любой книге.</li>
<li>В курсе «Сборник вдохновляющих цитат, аудио и видео о санскрите» — рассказы о языке, его грамматистах и литературе, с короткими отрывками классических текстов.</li>
</ul>
<p>Все курсы открываются на вкладке «Курсы». А к любому уроку этого курса можно вернуться через «Быструю навигацию по урокам».</p>
<p>Шрила Тиламан говорит: «<span lang="sa" data-iast="śubhamastu" data-cyr="ш́убхамасту">शुभमस्तु</span> (<i>śubhamastu</i>) — пусть будет благо! До новых встреч.»</p>
</main>
</body>
</html>
