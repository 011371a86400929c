<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Когда и как: यदा — तदा, यथा — तथा</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Когда и как: <span lang="sa" data-iast="yadā" data-cyr="йада̄">यदा</span> — <span lang="sa" data-iast="tadā" data-cyr="тада̄">तदा</span>, <span lang="sa" data-iast="yathā" data-cyr="йатха̄">यथा</span> — <span lang="sa" data-iast="tathā" data-cyr="татха̄">तथा</span></h1>
<p>Санскрит любит пары слов: одно открывает придаточное, другое ему отвечает.</p>
<table class="words">
<tr><th>Вопрос</th><th>Относительное</th><th>Указательное</th></tr>
<tr><td><span lang="sa" data-iast="kadā" data-cyr="када̄">कदा</span> (<i>kadā</i>) «когда?»</td><td><span lang="sa" data-iast="yadā" data-cyr="йада̄">यदा</span> (<i>yadā</i>) «когда»</td><td><span lang="sa" data-iast="tadā" data-cyr="тада̄">तदा</span> (<i>tadā</i>) «тогда»</td></tr>
<tr><td><span lang="sa" data-iast="katham" data-cyr="катхам">कथम्</span> (<i>katham</i>) «как?»</td><td><span lang="sa" data-iast="yathā" data-cyr="йатха̄">यथा</span> (<i>yathā</i>) «как»</td><td><span lang="sa" data-iast="tathā" data-cyr="татха̄">तथा</span> (<i>tathā</i>) «так»</td></tr>
<tr><td><span lang="sa" data-iast="kutra" data-cyr="кутра">कुत्र</span> (<i>kutra</i>) «где?»</td><td><span lang="sa" data-iast="yatra" data-cyr="йатра">यत्र</span> (<i>yatra</i>) «где»</td><td><span lang="sa" data-iast="tatra" data-cyr="татра">तत्र</span> (<i>tatra</i>) «там»</td></tr>
</table>
<p>Русские «когда… тогда», «как… так» устроены так же. Первое слово на <i>y</i> и второе на <i>t</i> легко найти в тексте, и предложение само делится на две части.</p>
<p><span lang="sa" data-iast="yadā yadā" data-cyr="йада̄ йада̄">यदा यदा</span> (<i>yadā yadā</i>) значит «всякий раз, когда». Так начинается знаменитый стих «Гиты», 4.7 (урок 87).</p>
<div class="exercise">
<p>Переведите: <span lang="sa" data-iast="yathā gururvadati tathā paṭhāmaḥ" data-cyr="йатха̄ гурурвадати татха̄ пат̣ха̄мах̣">यथा गुरुर्वदति तथा पठामः</span> (<i>yathā gururvadati tathā paṭhāmaḥ</i>). (<span lang="sa" data-iast="guruḥ" data-cyr="гурух̣">गुरुः</span> (<i>guruḥ</i>) — учитель.)</p>
<details class="answer"><summary>Показать ответ</summary><p>«Как говорит учитель, так мы и читаем». <span lang="sa" data-iast="guruḥ" data-cyr="гурух̣">गुरुः</span> (<i>guruḥ</i>) перед звонкой <i>v</i> → <span lang="sa" data-iast="gurur" data-cyr="гурур">गुरुर्</span> (<i>gurur</i>) (урок 30).</p></details>
</div>
</main>
</body>
</html>
