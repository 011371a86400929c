<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Как соединять буквы?</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Как соединять буквы?</h1>
<p>Буквы деванагари в слове не стоят порознь, как русские печатные буквы: их верхние черты сливаются в одну общую черту, и слово висит на ней, как бельё на верёвке. Эта черта называется <span class="term" lang="sa" data-iast="śirorekhā" data-cyr="ш́ирорекха̄">शिरोरेखा</span> — «головная черта».</p>
<h2>Как пишется слово</h2>
<ol>
<li>Сначала пишут сами буквы, без верхних черт, слева направо.</li>
<li>Потом одной линией проводят общую черту над всем словом.</li>
</ol>
<p>Например, <span lang="sa" data-iast="ma" data-cyr="ма">म</span> и <span lang="sa" data-iast="ma" data-cyr="ма">म</span> вместе дают <span lang="sa" data-iast="mama" data-cyr="мама">मम</span> — «мой», а <span lang="sa" data-iast="ra" data-cyr="ра">र</span> и <span lang="sa" data-iast="ma" data-cyr="ма">म</span> — <span lang="sa" data-iast="rama" data-cyr="рама">रम</span>, «радующий, радость». Черта над словом сплошная.</p>
<h2>Каждая согласная — со своей «а»</h2>
<p>Слово <span lang="sa" data-iast="rama" data-cyr="рама">रम</span> состоит из двух слогов: «ра» и «ма». Каждая согласная несёт свою краткую «а», поэтому в слове из двух согласных — две гласные, хотя ни одна из них не написана. Так читаются все слова, пока мы не узнаем значки других гласных.</p>
<p>Пробел в деванагари ставится между словами, а не между буквами одного слова: если черта прерывается, значит, начинается новое слово.</p>
<h2>Буквы порознь и вместе</h2>
<table class="syllables">
<tr><td><span lang="sa" data-iast="ma" data-cyr="ма">म</span> <span lang="sa" data-iast="ma" data-cyr="ма">म</span></td><td>→</td><td><span class="read" lang="sa" data-iast="mama" data-cyr="мама">मम</span></td></tr>
<tr><td><span lang="sa" data-iast="ra" data-cyr="ра">र</span> <span lang="sa" data-iast="ma" data-cyr="ма">म</span></td><td>→</td><td><span class="read" lang="sa" data-iast="rama" data-cyr="рама">रम</span></td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Прочтите вслух, слог за слогом: <span lang="sa" data-iast="mama" data-cyr="мама">मम</span>, <span lang="sa" data-iast="rama" data-cyr="рама">रम</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="mama" data-cyr="мама">मम</span> <span class="read" lang="sa" data-iast="rama" data-cyr="рама">रम</span></p></details>
</div>
<div class="exercise">
<p>Как написать деванагари то, что по-русски читается «мама»? И что это значит по-санскритски?</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="mama" data-cyr="мама">मम</span> — «мой, моё».</p></details>
</div>
</main>
</body>
</html>
