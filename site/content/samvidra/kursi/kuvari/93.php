<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Как читать стих самому</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Как читать стих самому</h1>
<p>Шрила Тиламан говорит: «Вы прочли уже десяток стихов с моей помощью. Теперь попробуйте сами. Вот порядок, которым я пользуюсь всю жизнь.»</p>
<ol>
<li>Прочтите стих вслух, не спеша, по слогам. Данда <span lang="sa" data-iast="।" data-cyr="|">।</span> (<i>|</i>) делит его на половины, и каждую можно разбирать отдельно.</li>
<li>Найдите места сандхи: аваграху <span lang="sa" data-iast="&#x27;" data-cyr="&#x27;">ऽ</span> (<i>'</i>), висаргу, анусвару, слитые гласные. Восстановите слова (уроки 9–40).</li>
<li>Найдите глагол — обычно это слово на <i>ti</i>, <i>nti</i>, <i>mi</i> или причастие на <i>ta</i>.</li>
<li>Определите падежи имён: кто действует (1-й), над кем (2-й), чем, кому, откуда, чей, где.</li>
<li>Отметьте частые слова: <span lang="sa" data-iast="ca" data-cyr="ча">च</span> (<i>ca</i>), <span lang="sa" data-iast="na" data-cyr="на">न</span> (<i>na</i>), <span lang="sa" data-iast="eva" data-cyr="эва">एव</span> (<i>eva</i>), <span lang="sa" data-iast="iti" data-cyr="ити">इति</span> (<i>iti</i>), пары <span lang="sa" data-iast="yadā" data-cyr="йада̄">यदा</span> (<i>yadā</i>) — <span lang="sa" data-iast="tadā" data-cyr="тада̄">तदा</span> (<i>tadā</i>), <span lang="sa" data-iast="yaḥ" data-cyr="йах̣">यः</span> (<i>yaḥ</i>) — <span lang="sa" data-iast="saḥ" data-cyr="сах̣">सः</span> (<i>saḥ</i>).</li>
<li>Разберите сложные слова на части.</li>
<li>И только теперь переводите.</li>
</ol>
<p>Попробуем на стихе «Гиты», который стоит незадолго до уже знакомого нам 2.22.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="dehino&#x27;sminyathā dehe kaumāraṃ yauvanaṃ jarā ।" data-cyr="дехино&#x27;сминйатха̄ дехе каума̄рам̣ йауванам̣ джара̄ |">देहिनोऽस्मिन्यथा देहे कौमारं यौवनं जरा ।</span><br/><span lang="sa" data-iast="tathā dehāntaraprāptirdhīrastatra na muhyati ॥ 13 ॥" data-cyr="татха̄ деха̄нтарапра̄птирдхӣрастатра на мухйати || 13 ||">तथा देहान्तरप्राप्तिर्धीरस्तत्र न मुह्यति ॥ १३ ॥</span></p>
<p class="translit">dehino'sminyathā dehe kaumāraṃ yauvanaṃ jarā |<br/>tathā dehāntaraprāptirdhīrastatra na muhyati || 13 ||</p>
<p class="translation">Как у воплощённого в этом теле бывают детство, юность и старость, так бывает и обретение другого тела; мудрый в этом не заблуждается.</p>
<cite>«Бхагавад-гита», глава 2, стих 13</cite>
</blockquote>
<table>
<tr><th>Слово</th><th>Значение</th><th>Шаг</th></tr>
<tr><td><span lang="sa" data-iast="dehinaḥ" data-cyr="дехинах̣">देहिनः</span> (<i>dehinaḥ</i>)</td><td>у воплощённого</td><td>сандхи: <span lang="sa" data-iast="dehino&#x27;smin" data-cyr="дехино&#x27;смин">देहिनोऽस्मिन्</span> (<i>dehino'smin</i>) (урок 27); 6-й падеж от <span lang="sa" data-iast="dehī" data-cyr="дехӣ">देही</span> (<i>dehī</i>) (урок 85)</td></tr>
<tr><td><span lang="sa" data-iast="asmin" data-cyr="асмин">अस्मिन्</span> (<i>asmin</i>)</td><td>в этом</td><td>7-й падеж</td></tr>
<tr><td><span lang="sa" data-iast="yathā" data-cyr="йатха̄">यथा</span> (<i>yathā</i>) … <span lang="sa" data-iast="tathā" data-cyr="татха̄">तथा</span> (<i>tathā</i>)</td><td>как… так</td><td>частые слова (урок 69)</td></tr>
<tr><td><span lang="sa" data-iast="dehe" data-cyr="дехе">देहे</span> (<i>dehe</i>)</td><td>в теле</td><td>7-й падеж (урок 56)</td></tr>
<tr><td><span lang="sa" data-iast="kaumāram" data-cyr="каума̄рам">कौमारम्</span> (<i>kaumāram</i>), <span lang="sa" data-iast="yauvanam" data-cyr="йауванам">यौवनम्</span> (<i>yauvanam</i>), <span lang="sa" data-iast="jarā" data-cyr="джара̄">जरा</span> (<i>jarā</i>)</td><td>детство, юность, старость</td><td>1-й падеж; первые два — с вриддхи (урок 79)</td></tr>
<tr><td><span lang="sa" data-iast="dehāntaraprāptiḥ" data-cyr="деха̄нтарапра̄птих̣">देहान्तरप्राप्तिः</span> (<i>dehāntaraprāptiḥ</i>)</td><td>обретение другого тела</td><td>сложное слово; висарга → <i>r</i> (урок 30)</td></tr>
<tr><td><span lang="sa" data-iast="dhīraḥ" data-cyr="дхӣрах̣">धीरः</span> (<i>dhīraḥ</i>)</td><td>мудрый, стойкий</td><td>перед <i>t</i> → <span lang="sa" data-iast="dhīras" data-cyr="дхӣрас">धीरस्</span> (<i>dhīras</i>) (урок 25)</td></tr>
<tr><td><span lang="sa" data-iast="tatra" data-cyr="татра">तत्र</span> (<i>tatra</i>)</td><td>в этом, там</td><td>урок 68</td></tr>
<tr><td><span lang="sa" data-iast="na" data-cyr="на">न</span> (<i>na</i>) <span lang="sa" data-iast="muhyati" data-cyr="мухйати">मुह्यति</span> (<i>muhyati</i>)</td><td>не заблуждается</td><td>глагол, 3-е лицо ед. числа</td></tr>
</table>
<div class="exercise">
<p>Какие два слова стиха отвечают друг другу, как в стихе 2.22, и где проходит граница двух частей фразы?</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="yathā" data-cyr="йатха̄">यथा</span> (<i>yathā</i>) в первой строке и <span lang="sa" data-iast="tathā" data-cyr="татха̄">तथा</span> (<i>tathā</i>) во второй: первая строка — «как…», вторая — «так…». Граница проходит по данде.</p></details>
</div>
</main>
</body>
</html>
