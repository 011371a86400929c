<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Частое слово इति</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Частое слово <span lang="sa" data-iast="iti" data-cyr="ити">इति</span></h1>
<p><span lang="sa" data-iast="iti" data-cyr="ити">इति</span> (<i>iti</i>) — «так» — ставится после чужих слов или мыслей, как кавычки. Русское «он сказал, что…» санскрит выражает так: «„…“ — так он сказал».</p>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Перевод</th></tr>
<tr><td><span lang="sa" data-iast="gacchāmīti vadati" data-cyr="гаччха̄мӣти вадати">गच्छामीति वदति</span></td><td><i>gacchāmīti vadati</i></td><td>гаччха̄мӣти вадати</td><td>«Иду», — говорит он.</td></tr>
<tr><td><span lang="sa" data-iast="rāma iti" data-cyr="ра̄ма ити">राम इति</span></td><td><i>rāma iti</i></td><td>ра̄ма ити</td><td>«Рама» — так (зовут)</td></tr>
</table>
<p>Посмотрите на сандхи: <span lang="sa" data-iast="gacchāmi" data-cyr="гаччха̄ми">गच्छामि</span> (<i>gacchāmi</i>) + <span lang="sa" data-iast="iti" data-cyr="ити">इति</span> (<i>iti</i>) = <span lang="sa" data-iast="gacchāmīti" data-cyr="гаччха̄мӣти">गच्छामीति</span> (<i>gacchāmīti</i>) (урок 12), <span lang="sa" data-iast="rāmaḥ" data-cyr="ра̄мах̣">रामः</span> (<i>rāmaḥ</i>) + <span lang="sa" data-iast="iti" data-cyr="ити">इति</span> (<i>iti</i>) = <span lang="sa" data-iast="rāma iti" data-cyr="ра̄ма ити">राम इति</span> (<i>rāma iti</i>) (урок 28).</p>
<p><span lang="sa" data-iast="iti" data-cyr="ити">इति</span> (<i>iti</i>) стоит и в конце книг и глав: <span lang="sa" data-iast="iti" data-cyr="ити">इति</span> (<i>iti</i>) значит там «здесь кончается…».</p>
<div class="exercise">
<p>Переведите: <span lang="sa" data-iast="ko&#x27;sīti pṛcchati" data-cyr="ко&#x27;сӣти пр̣ччхати">कोऽसीति पृच्छति</span> (<i>ko'sīti pṛcchati</i>). (<span lang="sa" data-iast="pṛcchati" data-cyr="пр̣ччхати">पृच्छति</span> (<i>pṛcchati</i>) — спрашивает, <span lang="sa" data-iast="asi" data-cyr="аси">असि</span> (<i>asi</i>) — ты есть.)</p>
<details class="answer"><summary>Показать ответ</summary><p>«„Кто ты?“ — спрашивает он». Слова: <span lang="sa" data-iast="kaḥ" data-cyr="ках̣">कः</span> (<i>kaḥ</i>) + <span lang="sa" data-iast="asi" data-cyr="аси">असि</span> (<i>asi</i>) = <span lang="sa" data-iast="ko&#x27;si" data-cyr="ко&#x27;си">कोऽसि</span> (<i>ko'si</i>) (урок 27), <span lang="sa" data-iast="asi" data-cyr="аси">असि</span> (<i>asi</i>) + <span lang="sa" data-iast="iti" data-cyr="ити">इति</span> (<i>iti</i>) = <span lang="sa" data-iast="asīti" data-cyr="асӣти">असीति</span> (<i>asīti</i>).</p></details>
</div>
</main>
</body>
</html>
