<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Священный звук ॐ - «Ом» в деванагари</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Священный звук <span lang="sa" data-iast="oṁ" data-cyr="ом̇">ॐ</span> - «Ом» в деванагари</h1>
<p>Слог «ом» — самый известный звук санскрита. Им начинают и заканчивают чтение священных текстов и мантр, и для него в деванагари есть особый знак.</p>
<!-- generated: letter oṁ -->
<div class="letter alone">
<div class="face">
<span class="big" lang="sa" data-iast="oṁ" data-cyr="ом̇">ॐ</span>
<p class="readings">IAST <b>oṁ</b> · кириллица <b>ом̇</b></p>
</div>
</div>
<!-- end of generated -->
<p>Знак <span lang="sa" data-iast="oṁ" data-cyr="ом̇">ॐ</span> — особое начертание одного слога: наверху у него полумесяц с точкой, знак носового звука. Тот же слог можно записать и обычными буквами: <span class="term" lang="sa" data-iast="om" data-cyr="ом">ओम्</span>.</p>
<h2>Как произносится</h2>
<p>Долгое «о», которое переходит в носовое «м». «О» здесь — двугласный звук, поэтому традиция разбирает слог на три звука: «а», «у» и «м». Так его разбирает, например, «Мандукья-упанишада».</p>
<h2>Из каких знаков он состоит</h2>
<p>Вы знаете всё, из чего он сложен: <span lang="sa" data-iast="a" data-cyr="а">अ</span> и <span lang="sa" data-iast="u" data-cyr="у">उ</span> дают <span lang="sa" data-iast="o" data-cyr="о">ओ</span>, а <span lang="sa" data-iast="ma" data-cyr="ма">म</span> без гласной — <span lang="sa" data-iast="m" data-cyr="м">म्</span>.</p>
<h2>Упражнение</h2>
<div class="exercise">
<p>Чем различаются записи <span lang="sa" data-iast="oṁ" data-cyr="ом̇">ॐ</span> и <span lang="sa" data-iast="om" data-cyr="ом">ओम्</span>?</p>
<details class="answer"><summary>Показать ответ</summary><p>Читаются они одинаково; <span lang="sa" data-iast="oṁ" data-cyr="ом̇">ॐ</span> — особый знак, <span lang="sa" data-iast="om" data-cyr="ом">ओम्</span> — то же слово, записанное буквами.</p></details>
</div>
</main>
</body>
</html>
