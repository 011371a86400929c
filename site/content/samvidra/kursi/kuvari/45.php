<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Я и ты: 1-е и 2-е лицо</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Я и ты: 1-е и 2-е лицо</h1>
<p>Шрила Тиламан говорит: «Поговорим друг с другом. Я скажу: <span lang="sa" data-iast="ahaṃ paṭhāmi" data-cyr="ахам̣ пат̣ха̄ми">अहं पठामि</span> (<i>ahaṃ paṭhāmi</i>) — „я читаю“. А вы ответите: <span lang="sa" data-iast="tvaṃ paṭhasi" data-cyr="твам̣ пат̣хаси">त्वं पठसि</span> (<i>tvaṃ paṭhasi</i>) — „ты читаешь“.»</p>
<p><span lang="sa" data-iast="aham" data-cyr="ахам">अहम्</span> (<i>aham</i>) — «я», <span lang="sa" data-iast="tvam" data-cyr="твам">त्वम्</span> (<i>tvam</i>) — «ты». Перед согласной конечное <span lang="sa" data-iast="m" data-cyr="м">म्</span> становится анусварой (урок 33): <span lang="sa" data-iast="ahaṃ paṭhāmi" data-cyr="ахам̣ пат̣ха̄ми">अहं पठामि</span> (<i>ahaṃ paṭhāmi</i>). Эти слова можно и опустить: окончание и так говорит, кто действует. <span lang="sa" data-iast="paṭhāmi" data-cyr="пат̣ха̄ми">पठामि</span> (<i>paṭhāmi</i>) уже значит «я читаю».</p>
<table class="words">
<tr><th>Лицо</th><th>Окончание</th><th>Пример</th><th>Перевод</th></tr>
<tr><td>1-е, «я»</td><td><i>-āmi</i></td><td><span lang="sa" data-iast="vadāmi" data-cyr="вада̄ми">वदामि</span> (<i>vadāmi</i>)</td><td>я говорю</td></tr>
<tr><td>2-е, «ты»</td><td><i>-si</i></td><td><span lang="sa" data-iast="vadasi" data-cyr="вадаси">वदसि</span> (<i>vadasi</i>)</td><td>ты говоришь</td></tr>
<tr><td>3-е, «он, она»</td><td><i>-ti</i></td><td><span lang="sa" data-iast="vadati" data-cyr="вадати">वदति</span> (<i>vadati</i>)</td><td>он говорит</td></tr>
</table>
<p>Обратите внимание: перед окончанием <i>mi</i> гласная основы долгая — <span lang="sa" data-iast="vadāmi" data-cyr="вада̄ми">वदामि</span> (<i>vadāmi</i>), а не «вадами».</p>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Перевод</th></tr>
<tr><td><span lang="sa" data-iast="ahaṃ gacchāmi" data-cyr="ахам̣ гаччха̄ми">अहं गच्छामि</span></td><td><i>ahaṃ gacchāmi</i></td><td>ахам̣ гаччха̄ми</td><td>я иду</td></tr>
<tr><td><span lang="sa" data-iast="tvaṃ gacchasi" data-cyr="твам̣ гаччхаси">त्वं गच्छसि</span></td><td><i>tvaṃ gacchasi</i></td><td>твам̣ гаччхаси</td><td>ты идёшь</td></tr>
<tr><td><span lang="sa" data-iast="ahaṃ paśyāmi" data-cyr="ахам̣ паш́йа̄ми">अहं पश्यामि</span></td><td><i>ahaṃ paśyāmi</i></td><td>ахам̣ паш́йа̄ми</td><td>я вижу</td></tr>
<tr><td><span lang="sa" data-iast="tvaṃ vasasi" data-cyr="твам̣ васаси">त्वं वससि</span></td><td><i>tvaṃ vasasi</i></td><td>твам̣ васаси</td><td>ты живёшь</td></tr>
</table>
<div class="exercise">
<p>Переведите: «я ем», «ты ходишь», «я готовлю». Слова: <span lang="sa" data-iast="khādati" data-cyr="кха̄дати">खादति</span> (<i>khādati</i>) «ест», <span lang="sa" data-iast="carati" data-cyr="чарати">चरति</span> (<i>carati</i>) «ходит», <span lang="sa" data-iast="pacati" data-cyr="пачати">पचति</span> (<i>pacati</i>) «готовит».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="ahaṃ khādāmi" data-cyr="ахам̣ кха̄да̄ми">अहं खादामि</span> (<i>ahaṃ khādāmi</i>), <span lang="sa" data-iast="tvaṃ carasi" data-cyr="твам̣ чараси">त्वं चरसि</span> (<i>tvaṃ carasi</i>), <span lang="sa" data-iast="ahaṃ pacāmi" data-cyr="ахам̣ пача̄ми">अहं पचामि</span> (<i>ahaṃ pacāmi</i>) (можно и без местоимений: <span lang="sa" data-iast="khādāmi" data-cyr="кха̄да̄ми">खादामि</span> (<i>khādāmi</i>), <span lang="sa" data-iast="carasi" data-cyr="чараси">चरसि</span> (<i>carasi</i>), <span lang="sa" data-iast="pacāmi" data-cyr="пача̄ми">पचामि</span> (<i>pacāmi</i>)).</p></details>
</div>
</main>
</body>
</html>
