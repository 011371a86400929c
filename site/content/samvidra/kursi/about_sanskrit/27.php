<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Корень — сердце слова</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Корень — сердце слова</h1>
<p>Почти любое санскритское слово можно разобрать до корня&#160;— <span lang="sa" data-iast="dhātu" data-cyr="дха̄ту">धातु</span> (<em>dhātu</em>). Корень несёт основное значение, а приставки и суффиксы его уточняют. К грамматике Панини приложен список около двух тысяч корней&#160;— «Дхатупатха». Рядом с каждым корнем там указано его значение. Список открывается корнем «быть»: <span lang="sa" data-iast="bhū sattāyām" data-cyr="бхӯ сатта̄йа̄м">भू सत्तायाम्</span>&#160;— «бху в значении бытия».</p>
<p>Из одного корня вырастает целое дерево слов. От <span lang="sa" data-iast="bhū" data-cyr="бхӯ">भू</span>&#160;— «быть, становиться»:</p>
<table class="words">
<tr><td><span lang="sa" data-iast="bhavati" data-cyr="бхавати">भवति</span></td><td><em>bhavati</em></td><td>есть, становится</td></tr>
<tr><td><span lang="sa" data-iast="bhūta" data-cyr="бхӯта">भूत</span></td><td><em>bhūta</em></td><td>бывший; существо</td></tr>
<tr><td><span lang="sa" data-iast="bhāva" data-cyr="бха̄ва">भाव</span></td><td><em>bhāva</em></td><td>бытие, состояние, чувство</td></tr>
<tr><td><span lang="sa" data-iast="bhūmi" data-cyr="бхӯми">भूमि</span></td><td><em>bhūmi</em></td><td>земля (по традиционному толкованию&#160;— «то, на чём существует всё живое»)</td></tr>
</table>
<p>Русское «быть»&#160;— родственник этого корня. А корень <span lang="sa" data-iast="vid" data-cyr="вид">विद्</span>&#160;— «знать»&#160;— дал слова <span lang="sa" data-iast="veda" data-cyr="веда">वेद</span> («знание», «Веда») и <span lang="sa" data-iast="vidyā" data-cyr="видйа̄">विद्या</span> («наука»); ему родственны наши «ведать» и «видеть».</p>
<p>Панини определяет корни одной короткой сутрой.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="bhūvādayo dhātavaḥ ।" data-cyr="бхӯва̄дайо дха̄тавах̣ |">भूवादयो धातवः ।</span></p>
<p class="translit">bhūvādayo dhātavaḥ</p>
<p class="translation"><span lang="sa" data-iast="bhū" data-cyr="бхӯ">भू</span> и следующие за ним слова называются корнями.</p>
<cite>Панини, «Аштадхьяи», книга 1, глава 3, сутра 1</cite>
</blockquote>
<p>То есть корнем считается каждое слово списка, который начинается с <span lang="sa" data-iast="bhū" data-cyr="бхӯ">भू</span>. Грамматика здесь не рассуждает о том, что такое корень вообще, а просто указывает на перечень.</p>
</main>
</body>
</html>
