<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Читаем: «Ты есть то»</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Читаем: «Ты есть то»</h1>
<p>Упанишады выражают свои главные мысли очень коротко. Вот два таких изречения.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="tattvamasi" data-cyr="таттвамаси">तत्त्वमसि</span></p>
<p class="translit">tattvamasi</p>
<p class="translation">Ты есть то.</p>
<cite>«Чхандогья-упанишада», 6.8.7 (слова из текста)</cite>
</blockquote>
<p>Эти слова отец, Уддалака, повторяет сыну, Шветакету, в шестой главе «Чхандогья-упанишады». Разберём: <span lang="sa" data-iast="tat" data-cyr="тат">तत्</span> (<i>tat</i>) «то» + <span lang="sa" data-iast="tvam" data-cyr="твам">त्वम्</span> (<i>tvam</i>) «ты» + <span lang="sa" data-iast="asi" data-cyr="аси">असि</span> (<i>asi</i>) «есть» (2-е лицо: «ты есть»). <span lang="sa" data-iast="tvam" data-cyr="твам">त्वम्</span> (<i>tvam</i>) перед гласной сливается с ней (урок 33), а <span lang="sa" data-iast="tat" data-cyr="тат">तत्</span> (<i>tat</i>) перед <i>t</i> остаётся как есть.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="satyaṃ jñānamanantaṃ brahma ।" data-cyr="сатйам̣ джн̃а̄наманантам̣ брахма |">सत्यं ज्ञानमनन्तं ब्रह्म ।</span></p>
<p class="translit">satyaṃ jñānamanantaṃ brahma |</p>
<p class="translation">Брахман — это истина, знание, бесконечность.</p>
<cite>«Тайттирия-упанишада», 2.1.1 (слова из текста)</cite>
</blockquote>
<table>
<tr><th>Слово</th><th>Значение</th><th>Заметки</th></tr>
<tr><td><span lang="sa" data-iast="satyam" data-cyr="сатйам">सत्यम्</span> (<i>satyam</i>)</td><td>истина</td><td>перед согласной → анусвара (урок 33)</td></tr>
<tr><td><span lang="sa" data-iast="jñānam" data-cyr="джн̃а̄нам">ज्ञानम्</span> (<i>jñānam</i>)</td><td>знание</td><td>перед гласной <span lang="sa" data-iast="m" data-cyr="м">म्</span> (<i>m</i>) сливается: <span lang="sa" data-iast="jñānamanantam" data-cyr="джн̃а̄наманантам">ज्ञानमनन्तम्</span> (<i>jñānamanantam</i>)</td></tr>
<tr><td><span lang="sa" data-iast="anantam" data-cyr="анантам">अनन्तम्</span> (<i>anantam</i>)</td><td>бесконечное</td><td><span lang="sa" data-iast="an" data-cyr="ан">अन्</span> (<i>an</i>) + <span lang="sa" data-iast="anta" data-cyr="анта">अन्त</span> (<i>anta</i>) (урок 74)</td></tr>
<tr><td><span lang="sa" data-iast="brahma" data-cyr="брахма">ब्रह्म</span> (<i>brahma</i>)</td><td>Брахман</td><td>урок 71</td></tr>
</table>
<p>Глагола «есть» здесь нет: в санскрите его часто опускают, как и в русском.</p>
<div class="exercise">
<p>Разберите ещё одно изречение: <span lang="sa" data-iast="ahaṃ brahmāsmi" data-cyr="ахам̣ брахма̄сми">अहं ब्रह्मास्मि</span> (<i>ahaṃ brahmāsmi</i>) («Брихадараньяка-упанишада», 1.4.10). <span lang="sa" data-iast="asmi" data-cyr="асми">अस्मि</span> (<i>asmi</i>) — «(я) есть».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="aham" data-cyr="ахам">अहम्</span> (<i>aham</i>) «я» (перед согласной — анусвара) + <span lang="sa" data-iast="brahma" data-cyr="брахма">ब्रह्म</span> (<i>brahma</i>) «Брахман» + <span lang="sa" data-iast="asmi" data-cyr="асми">अस्मि</span> (<i>asmi</i>) «есть»; <i>a</i> + <i>a</i> = <i>ā</i> (урок 10): «Я есть Брахман».</p></details>
</div>
</main>
</body>
</html>
