<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Читаем: «Бхагавад-гита», 2.22</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Читаем: «Бхагавад-гита», 2.22</h1>
<p>Длинный стих с ясным образом: смена тел похожа на смену одежды. Он построен на паре <span lang="sa" data-iast="yathā" data-cyr="йатха̄">यथा</span> (<i>yathā</i>) — <span lang="sa" data-iast="tathā" data-cyr="татха̄">तथा</span> (<i>tathā</i>) (урок 69).</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="vāsāṃsi jīrṇāni yathā vihāya navāni gṛhṇāti naro&#x27;parāṇi ।" data-cyr="ва̄са̄м̣си джӣрн̣а̄ни йатха̄ виха̄йа нава̄ни гр̣хн̣а̄ти наро&#x27;пара̄н̣и |">वासांसि जीर्णानि यथा विहाय नवानि गृह्णाति नरोऽपराणि ।</span><br/><span lang="sa" data-iast="tathā śarīrāṇi vihāya jīrṇānyanyāni saṃyāti navāni dehī ॥ 22 ॥" data-cyr="татха̄ ш́арӣра̄н̣и виха̄йа джӣрн̣а̄нйанйа̄ни сам̣йа̄ти нава̄ни дехӣ || 22 ||">तथा शरीराणि विहाय जीर्णान्यन्यानि संयाति नवानि देही ॥ २२ ॥</span></p>
<p class="translit">vāsāṃsi jīrṇāni yathā vihāya navāni gṛhṇāti naro'parāṇi |<br/>tathā śarīrāṇi vihāya jīrṇānyanyāni saṃyāti navāni dehī || 22 ||</p>
<p class="translation">Как человек, сбросив ветхие одежды, берёт другие, новые, так и воплощённый, сбросив ветхие тела, входит в другие, новые.</p>
<cite>«Бхагавад-гита», глава 2, стих 22</cite>
</blockquote>
<table>
<tr><th>Слово</th><th>Значение</th><th>Заметки</th></tr>
<tr><td><span lang="sa" data-iast="vāsāṃsi" data-cyr="ва̄са̄м̣си">वासांसि</span> (<i>vāsāṃsi</i>)</td><td>одежды</td><td>2-й падеж мн. числа, средний род</td></tr>
<tr><td><span lang="sa" data-iast="jīrṇāni" data-cyr="джӣрн̣а̄ни">जीर्णानि</span> (<i>jīrṇāni</i>)</td><td>ветхие</td><td>как <span lang="sa" data-iast="phalāni" data-cyr="пхала̄ни">फलानि</span> (<i>phalāni</i>) (урок 60); перед гласной <i>i</i> → <i>y</i> (урок 20)</td></tr>
<tr><td><span lang="sa" data-iast="yathā" data-cyr="йатха̄">यथा</span> (<i>yathā</i>) … <span lang="sa" data-iast="tathā" data-cyr="татха̄">तथा</span> (<i>tathā</i>)</td><td>как… так</td><td>урок 69</td></tr>
<tr><td><span lang="sa" data-iast="vihāya" data-cyr="виха̄йа">विहाय</span> (<i>vihāya</i>)</td><td>сбросив</td><td>деепричастие с приставкой (урок 76)</td></tr>
<tr><td><span lang="sa" data-iast="navāni" data-cyr="нава̄ни">नवानि</span> (<i>navāni</i>)</td><td>новые</td><td>2-й падеж мн. числа</td></tr>
<tr><td><span lang="sa" data-iast="gṛhṇāti" data-cyr="гр̣хн̣а̄ти">गृह्णाति</span> (<i>gṛhṇāti</i>)</td><td>берёт</td><td>глагол другого класса</td></tr>
<tr><td><span lang="sa" data-iast="naraḥ" data-cyr="нарах̣">नरः</span> (<i>naraḥ</i>)</td><td>человек</td><td><span lang="sa" data-iast="naro&#x27;parāṇi" data-cyr="наро&#x27;пара̄н̣и">नरोऽपराणि</span> (<i>naro'parāṇi</i>) (урок 27)</td></tr>
<tr><td><span lang="sa" data-iast="aparāṇi" data-cyr="апара̄н̣и">अपराणि</span> (<i>aparāṇi</i>), <span lang="sa" data-iast="anyāni" data-cyr="анйа̄ни">अन्यानि</span> (<i>anyāni</i>)</td><td>другие</td><td></td></tr>
<tr><td><span lang="sa" data-iast="śarīrāṇi" data-cyr="ш́арӣра̄н̣и">शरीराणि</span> (<i>śarīrāṇi</i>)</td><td>тела</td><td>2-й падеж мн. числа</td></tr>
<tr><td><span lang="sa" data-iast="saṃyāti" data-cyr="сам̣йа̄ти">संयाति</span> (<i>saṃyāti</i>)</td><td>входит, переходит</td><td>приставка <span lang="sa" data-iast="sam" data-cyr="сам">सम्</span> (<i>sam</i>) (урок 73)</td></tr>
<tr><td><span lang="sa" data-iast="dehī" data-cyr="дехӣ">देही</span> (<i>dehī</i>)</td><td>воплощённый, тот, у кого есть тело</td><td>1-й падеж</td></tr>
</table>
<div class="exercise">
<p>Сколько в стихе слов на <i>āni</i>? В каком они падеже и почему?</p>
<details class="answer"><summary>Показать ответ</summary><p>Семь: <span lang="sa" data-iast="jīrṇāni" data-cyr="джӣрн̣а̄ни">जीर्णानि</span> (<i>jīrṇāni</i>) (дважды; во второй строке перед гласной оно стало <span lang="sa" data-iast="jīrṇānya" data-cyr="джӣрн̣а̄нйа">जीर्णान्य</span> (<i>jīrṇānya</i>)), <span lang="sa" data-iast="navāni" data-cyr="нава̄ни">नवानि</span> (<i>navāni</i>) (дважды), <span lang="sa" data-iast="aparāṇi" data-cyr="апара̄н̣и">अपराणि</span> (<i>aparāṇi</i>), <span lang="sa" data-iast="śarīrāṇi" data-cyr="ш́арӣра̄н̣и">शरीराणि</span> (<i>śarīrāṇi</i>), <span lang="sa" data-iast="anyāni" data-cyr="анйа̄ни">अन्यानि</span> (<i>anyāni</i>). Все они во 2-м падеже множественного числа среднего рода: это то, что сбрасывают и что берут. <span lang="sa" data-iast="vāsāṃsi" data-cyr="ва̄са̄м̣си">वासांसि</span> (<i>vāsāṃsi</i>) — в том же падеже, но основа у него на <i>s</i>, поэтому окончание другое.</p></details>
</div>
</main>
</body>
</html>
