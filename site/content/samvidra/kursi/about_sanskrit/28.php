<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Слово: основа и окончание</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Слово: основа и окончание</h1>
<p>Русскому читателю санскритская грамматика в чём-то привычна. У нас шесть падежей&#160;— в санскрите их семь, да ещё звательная форма. У нас два числа&#160;— в санскрите три: единственное, двойственное (для двух предметов) и множественное. Слово меняет окончания, и по ним видно, кто действует, над кем и с помощью чего.</p>
<table class="words">
<tr><th>падеж</th><th>санскрит</th><th>по-русски</th></tr>
<tr><td>именительный</td><td><span lang="sa" data-iast="devaḥ" data-cyr="девах̣">देवः</span></td><td>бог</td></tr>
<tr><td>винительный</td><td><span lang="sa" data-iast="devam" data-cyr="девам">देवम्</span></td><td>бога</td></tr>
<tr><td>творительный</td><td><span lang="sa" data-iast="devena" data-cyr="девена">देवेन</span></td><td>богом</td></tr>
<tr><td>дательный</td><td><span lang="sa" data-iast="devāya" data-cyr="дева̄йа">देवाय</span></td><td>богу</td></tr>
<tr><td>отложительный</td><td><span lang="sa" data-iast="devāt" data-cyr="дева̄т">देवात्</span></td><td>от бога</td></tr>
<tr><td>родительный</td><td><span lang="sa" data-iast="devasya" data-cyr="девасйа">देवस्य</span></td><td>бога</td></tr>
<tr><td>местный</td><td><span lang="sa" data-iast="deve" data-cyr="деве">देवे</span></td><td>в боге</td></tr>
<tr><td>звательная форма</td><td><span lang="sa" data-iast="deva" data-cyr="дева">देव</span></td><td>о бог!</td></tr>
</table>
<p>Панини определяет, что такое слово, через его окончание. Окончания имён он обозначает одним словом <span lang="sa" data-iast="sup" data-cyr="суп">सुप्</span>, окончания глаголов&#160;— словом <span lang="sa" data-iast="tiṅ" data-cyr="тин̇">तिङ्</span> (это такие же сокращения, как в «Шива-сутрах»).</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="suptiṅantaṃ padam ।" data-cyr="суптин̇антам̣ падам |">सुप्तिङन्तं पदम् ।</span></p>
<p class="translit">suptiṅantaṃ padam</p>
<p class="translation">Словом называется то, что оканчивается на именное или глагольное окончание.</p>
<cite>Панини, «Аштадхьяи», книга 1, глава 4, сутра 14</cite>
</blockquote>
<p>Значит, <span lang="sa" data-iast="deva" data-cyr="дева">देव</span> без окончания&#160;— ещё не слово, а основа. Словом в предложении становится <span lang="sa" data-iast="devaḥ" data-cyr="девах̣">देवः</span>, <span lang="sa" data-iast="devam" data-cyr="девам">देवम्</span> или другая форма.</p>
</main>
</body>
</html>
