<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Санскрит — язык гармонии</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Санскрит — язык гармонии</h1>
<p>Когда мы говорим быстро, звуки на стыке слов влияют друг на друга. По-русски «в сад» звучит как «фсат», но пишем мы по-прежнему «в сад». Санскрит поступает иначе: он и записывает то, что слышит. Слияние звуков на стыке слов называется <span lang="sa" data-iast="sandhi" data-cyr="сандхи">सन्धि</span> (<em>sandhi</em>)&#160;— «соединение».</p>
<p>Поэтому в санскритском тексте слова часто сливаются в одну длинную цепочку, и первое умение читателя&#160;— разнимать её на слова. Посмотрите, как это происходит в знаменитых словах мудреца Уддалаки, обращённых к сыну.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="sadeva somyedamagra āsīdekamevādvitīyam ।" data-cyr="садева сомйедамагра а̄сӣдекамева̄двитӣйам |">सदेव सोम्येदमग्र आसीदेकमेवाद्वितीयम् ।</span></p>
<p class="translit">sadeva somyedamagra āsīdekamevādvitīyam</p>
<p class="translation">Вначале, мой милый, это было только Сущее&#160;— единое, без второго.</p>
<cite>«Чхандогья-упанишада», глава 6, раздел 2, стих 1</cite>
</blockquote>
<table class="words">
<tr><th>слова по отдельности</th><th>в тексте</th><th>что произошло</th></tr>
<tr><td><span lang="sa" data-iast="sat eva" data-cyr="сат эва">सत् एव</span></td><td><span lang="sa" data-iast="sadeva" data-cyr="садева">सदेव</span></td><td>глухое «т» перед гласным стало звонким «д»</td></tr>
<tr><td><span lang="sa" data-iast="somya idam" data-cyr="сомйа идам">सोम्य इदम्</span></td><td><span lang="sa" data-iast="somyedam" data-cyr="сомйедам">सोम्येदम्</span></td><td>«а» и «и» слились в «е»</td></tr>
<tr><td><span lang="sa" data-iast="idam agre" data-cyr="идам агре">इदम् अग्रे</span></td><td><span lang="sa" data-iast="idamagre" data-cyr="идамагре">इदमग्रे</span></td><td>«м» перед гласным просто пишется слитно</td></tr>
<tr><td><span lang="sa" data-iast="agre āsīt" data-cyr="агре а̄сӣт">अग्रे आसीत्</span></td><td><span lang="sa" data-iast="agra āsīt" data-cyr="агра а̄сӣт">अग्र आसीत्</span></td><td>«е» перед другим гласным превратилось в «а»</td></tr>
<tr><td><span lang="sa" data-iast="āsīt ekam" data-cyr="а̄сӣт экам">आसीत् एकम्</span></td><td><span lang="sa" data-iast="āsīdekam" data-cyr="а̄сӣдекам">आसीदेकम्</span></td><td>снова «т» стало «д»</td></tr>
<tr><td><span lang="sa" data-iast="eva advitīyam" data-cyr="эва адвитӣйам">एव अद्वितीयम्</span></td><td><span lang="sa" data-iast="evādvitīyam" data-cyr="эва̄двитӣйам">एवाद्वितीयम्</span></td><td>два кратких «а» слились в долгое «а»</td></tr>
</table>
<p>Правила сандхи точны, как законы гармонии в музыке: звуки подстраиваются друг к другу, чтобы речь текла ровно. Выучить их сразу не нужно&#160;— достаточно знать, что они есть, и не пугаться длинных «слов».</p>
</main>
</body>
</html>
