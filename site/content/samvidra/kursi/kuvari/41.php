<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Читаем: «Истина побеждает»</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Читаем: «Истина побеждает»</h1>
<p>Шрила Тиламан говорит: «Пора читать настоящие строки. Каждую разберём по словам — и каждое сандхи вы уже знаете.»</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="satyameva jayate nānṛtaṃ" data-cyr="сатйамева джайате на̄нр̣там̣">सत्यमेव जयते नानृतं</span><br/><span lang="sa" data-iast="satyena panthā vitato devayānaḥ ।" data-cyr="сатйена пантха̄ витато девайа̄нах̣ |">सत्येन पन्था विततो देवयानः ।</span></p>
<p class="translit">satyameva jayate nānṛtaṃ<br/>satyena panthā vitato devayānaḥ |</p>
<p class="translation">Побеждает лишь истина, не ложь; истиной проложен путь, ведущий к богам.</p>
<cite>«Мундака-упанишада», 3.1.6 (начало стиха)</cite>
</blockquote>
<p>Первые три слова — девиз Республики Индия.</p>
<table>
<tr><th>Слово</th><th>Значение</th><th>Что с ним произошло</th></tr>
<tr><td><span lang="sa" data-iast="satyam" data-cyr="сатйам">सत्यम्</span> (<i>satyam</i>)</td><td>истина</td><td>перед гласной <span lang="sa" data-iast="m" data-cyr="м">म्</span> пишется слитно: <span lang="sa" data-iast="satyameva" data-cyr="сатйамева">सत्यमेव</span> (урок 33)</td></tr>
<tr><td><span lang="sa" data-iast="eva" data-cyr="эва">एव</span> (<i>eva</i>)</td><td>именно, лишь</td><td></td></tr>
<tr><td><span lang="sa" data-iast="jayate" data-cyr="джайате">जयते</span> (<i>jayate</i>)</td><td>побеждает</td><td>от корня <span lang="sa" data-iast="√ji" data-cyr="√джи">√जि</span> (<i>√ji</i>); окончание <span lang="sa" data-iast="te" data-cyr="те">ते</span> — из другого ряда окончаний, в этом курсе его нет</td></tr>
<tr><td><span lang="sa" data-iast="na" data-cyr="на">न</span> (<i>na</i>) + <span lang="sa" data-iast="anṛtam" data-cyr="анр̣там">अनृतम्</span> (<i>anṛtam</i>)</td><td>не + ложь</td><td><span lang="sa" data-iast="nānṛtam" data-cyr="на̄нр̣там">नानृतम्</span> (урок 11), затем <span lang="sa" data-iast="m" data-cyr="м">म्</span> → анусвара (урок 33)</td></tr>
<tr><td><span lang="sa" data-iast="satyena" data-cyr="сатйена">सत्येन</span> (<i>satyena</i>)</td><td>истиной</td><td>окончание «кем, чем» (урок 53)</td></tr>
<tr><td><span lang="sa" data-iast="panthāḥ" data-cyr="пантха̄х̣">पन्थाः</span> (<i>panthāḥ</i>)</td><td>путь</td><td><span lang="sa" data-iast="-āḥ" data-cyr="-а̄х̣">-आः</span> перед звонкой → <span lang="sa" data-iast="-ā" data-cyr="-а̄">-आ</span> (урок 29)</td></tr>
<tr><td><span lang="sa" data-iast="vitataḥ" data-cyr="витатах̣">विततः</span> (<i>vitataḥ</i>)</td><td>простёрт, проложен</td><td><span lang="sa" data-iast="-aḥ" data-cyr="-ах̣">-अः</span> перед звонкой → <span lang="sa" data-iast="-o" data-cyr="-о">-ओ</span> (урок 26)</td></tr>
<tr><td><span lang="sa" data-iast="devayānaḥ" data-cyr="девайа̄нах̣">देवयानः</span> (<i>devayānaḥ</i>)</td><td>ведущий к богам</td><td><span lang="sa" data-iast="deva" data-cyr="дева">देव</span> + <span lang="sa" data-iast="yāna" data-cyr="йа̄на">यान</span> «путь»</td></tr>
</table>
<div class="exercise">
<p>Почему в тексте <span lang="sa" data-iast="vitato" data-cyr="витато">विततो</span>, а не <span lang="sa" data-iast="vitataḥ" data-cyr="витатах̣">विततः</span>, и почему <span lang="sa" data-iast="panthā" data-cyr="пантха̄">पन्था</span>, а не <span lang="sa" data-iast="panthāḥ" data-cyr="пантха̄х̣">पन्थाः</span>?</p>
<details class="answer"><summary>Показать ответ</summary><p>Оба слова стоят перед звонкими согласными. <span lang="sa" data-iast="vitataḥ" data-cyr="витатах̣">विततः</span> кончается на <i>aḥ</i>, а <i>aḥ</i> перед звонкой становится <i>o</i> (урок 26). <span lang="sa" data-iast="panthāḥ" data-cyr="пантха̄х̣">पन्थाः</span> кончается на <i>āḥ</i>, а <i>āḥ</i> перед звонкой теряет висаргу (урок 29).</p></details>
</div>
</main>
</body>
</html>
