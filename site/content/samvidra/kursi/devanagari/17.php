<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Дифтонг «аи» в слоге</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Дифтонг «аи» в слоге</h1>
<p>Дифтонг «аи» пишется двумя чёрточками над верхней чертой: <span lang="sa" data-iast="ke" data-cyr="ке">के</span> → <span lang="sa" data-iast="kai" data-cyr="каи">कै</span>. Одна чёрточка — «е», две — «аи».</p>
<!-- generated: sign ai -->
<p class="signs"><span class="big" lang="sa" data-iast="◌ai" data-cyr="◌аи">◌ै</span></p>
<table class="syllables">
<tr><th>a</th><td><span class="read" lang="sa" data-iast="ra" data-cyr="ра">र</span></td><td><span class="read" lang="sa" data-iast="ma" data-cyr="ма">म</span></td><td><span class="read" lang="sa" data-iast="ka" data-cyr="ка">क</span></td><td><span class="read" lang="sa" data-iast="na" data-cyr="на">न</span></td><td><span class="read" lang="sa" data-iast="va" data-cyr="ва">व</span></td><td><span class="read" lang="sa" data-iast="la" data-cyr="ла">ल</span></td></tr>
<tr><th>ai</th><td><span class="read" lang="sa" data-iast="rai" data-cyr="раи">रै</span></td><td><span class="read" lang="sa" data-iast="mai" data-cyr="маи">मै</span></td><td><span class="read" lang="sa" data-iast="kai" data-cyr="каи">कै</span></td><td><span class="read" lang="sa" data-iast="nai" data-cyr="наи">नै</span></td><td><span class="read" lang="sa" data-iast="vai" data-cyr="ваи">वै</span></td><td><span class="read" lang="sa" data-iast="lai" data-cyr="лаи">लै</span></td></tr>
</table>
<table class="syllables">
<tr><th>a</th><td><span class="read" lang="sa" data-iast="sa" data-cyr="са">स</span></td><td><span class="read" lang="sa" data-iast="pa" data-cyr="па">प</span></td><td><span class="read" lang="sa" data-iast="ta" data-cyr="та">त</span></td><td><span class="read" lang="sa" data-iast="ba" data-cyr="ба">ब</span></td><td><span class="read" lang="sa" data-iast="ha" data-cyr="ха">ह</span></td></tr>
<tr><th>ai</th><td><span class="read" lang="sa" data-iast="sai" data-cyr="саи">सै</span></td><td><span class="read" lang="sa" data-iast="pai" data-cyr="паи">पै</span></td><td><span class="read" lang="sa" data-iast="tai" data-cyr="таи">तै</span></td><td><span class="read" lang="sa" data-iast="bai" data-cyr="баи">बै</span></td><td><span class="read" lang="sa" data-iast="hai" data-cyr="хаи">है</span></td></tr>
</table>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Это один слог, два звука, слитых вместе: «а» плавно переходит в «и», как «ай» в слове «май», только в конце звучит ясное «и». Дифтонг всегда долгий.</p>
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="vaira" data-cyr="ваира">वैर</span></td><td>вражда</td></tr>
<tr><td><span class="read" lang="sa" data-iast="taila" data-cyr="таила">तैल</span></td><td>масло</td></tr>
<tr><td><span class="read" lang="sa" data-iast="kailāsa" data-cyr="каила̄са">कैलास</span></td><td>Кайласа, гора в Гималаях</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Чем различаются слоги <span lang="sa" data-iast="se" data-cyr="се">से</span> и <span lang="sa" data-iast="sai" data-cyr="саи">सै</span>? Прочтите их.</p>
<details class="answer"><summary>Показать ответ</summary><p>Одна чёрточка — «е», две — «аи»: <span class="read" lang="sa" data-iast="se" data-cyr="се">से</span> <span class="read" lang="sa" data-iast="sai" data-cyr="саи">सै</span></p></details>
</div>
</main>
</body>
</html>
