<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Читаем: «Бхагавад-гита», 2.23</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Читаем: «Бхагавад-гита», 2.23</h1>
<p>Стих о том, что душу не может повредить ни одна из стихий. В нём четыре раза повторяется <span lang="sa" data-iast="na" data-cyr="на">न</span> (<i>na</i>) «не».</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="nainaṃ chindanti śastrāṇi nainaṃ dahati pāvakaḥ ।" data-cyr="наинам̣ чхинданти ш́астра̄н̣и наинам̣ дахати па̄ваках̣ |">नैनं छिन्दन्ति शस्त्राणि नैनं दहति पावकः ।</span><br/><span lang="sa" data-iast="na cainaṃ kledayantyāpo na śoṣayati mārutaḥ ॥ 23 ॥" data-cyr="на чаинам̣ кледайантйа̄по на ш́ош̣айати ма̄рутах̣ || 23 ||">न चैनं क्लेदयन्त्यापो न शोषयति मारुतः ॥ २३ ॥</span></p>
<p class="translit">nainaṃ chindanti śastrāṇi nainaṃ dahati pāvakaḥ |<br/>na cainaṃ kledayantyāpo na śoṣayati mārutaḥ || 23 ||</p>
<p class="translation">Его не рассекает оружие, его не сжигает огонь, его не мочат воды, и не иссушает ветер.</p>
<cite>«Бхагавад-гита», глава 2, стих 23</cite>
</blockquote>
<table>
<tr><th>Слово</th><th>Значение</th><th>Сандхи</th></tr>
<tr><td><span lang="sa" data-iast="na" data-cyr="на">न</span> (<i>na</i>) + <span lang="sa" data-iast="enam" data-cyr="энам">एनम्</span> (<i>enam</i>)</td><td>не его</td><td><span lang="sa" data-iast="nainam" data-cyr="наинам">नैनम्</span> (<i>nainam</i>) (урок 17), перед согласной <span lang="sa" data-iast="nainaṃ" data-cyr="наинам̣">नैनं</span> (<i>nainaṃ</i>) (урок 33)</td></tr>
<tr><td><span lang="sa" data-iast="chindanti" data-cyr="чхинданти">छिन्दन्ति</span> (<i>chindanti</i>)</td><td>рассекают</td><td>3-е лицо мн. числа (урок 44)</td></tr>
<tr><td><span lang="sa" data-iast="śastrāṇi" data-cyr="ш́астра̄н̣и">शस्त्राणि</span> (<i>śastrāṇi</i>)</td><td>оружие (мн.)</td><td><i>ṇ</i> после <i>r</i> (урок 39)</td></tr>
<tr><td><span lang="sa" data-iast="dahati" data-cyr="дахати">दहति</span> (<i>dahati</i>)</td><td>жжёт</td><td></td></tr>
<tr><td><span lang="sa" data-iast="pāvakaḥ" data-cyr="па̄ваках̣">पावकः</span> (<i>pāvakaḥ</i>)</td><td>огонь</td><td></td></tr>
<tr><td><span lang="sa" data-iast="ca" data-cyr="ча">च</span> (<i>ca</i>) + <span lang="sa" data-iast="enam" data-cyr="энам">एनम्</span> (<i>enam</i>)</td><td>и его</td><td><span lang="sa" data-iast="cainam" data-cyr="чаинам">चैनम्</span> (<i>cainam</i>)</td></tr>
<tr><td><span lang="sa" data-iast="kledayanti" data-cyr="кледайанти">क्लेदयन्ति</span> (<i>kledayanti</i>)</td><td>мочат</td><td>+ <span lang="sa" data-iast="āpaḥ" data-cyr="а̄пах̣">आपः</span> (<i>āpaḥ</i>) → <span lang="sa" data-iast="kledayantyāpaḥ" data-cyr="кледайантйа̄пах̣">क्लेदयन्त्यापः</span> (<i>kledayantyāpaḥ</i>) (урок 20)</td></tr>
<tr><td><span lang="sa" data-iast="āpaḥ" data-cyr="а̄пах̣">आपः</span> (<i>āpaḥ</i>)</td><td>воды</td><td>перед <span lang="sa" data-iast="na" data-cyr="на">न</span> (<i>na</i>) → <span lang="sa" data-iast="āpo" data-cyr="а̄по">आपो</span> (<i>āpo</i>) (урок 26)</td></tr>
<tr><td><span lang="sa" data-iast="śoṣayati" data-cyr="ш́ош̣айати">शोषयति</span> (<i>śoṣayati</i>)</td><td>сушит</td><td></td></tr>
<tr><td><span lang="sa" data-iast="mārutaḥ" data-cyr="ма̄рутах̣">मारुतः</span> (<i>mārutaḥ</i>)</td><td>ветер</td><td></td></tr>
</table>
<p>Смотрите, как согласовано число: <span lang="sa" data-iast="śastrāṇi" data-cyr="ш́астра̄н̣и">शस्त्राणि</span> (<i>śastrāṇi</i>) и <span lang="sa" data-iast="āpaḥ" data-cyr="а̄пах̣">आपः</span> (<i>āpaḥ</i>) — множественное, и глаголы при них тоже: <span lang="sa" data-iast="chindanti" data-cyr="чхинданти">छिन्दन्ति</span> (<i>chindanti</i>), <span lang="sa" data-iast="kledayanti" data-cyr="кледайанти">क्लेदयन्ति</span> (<i>kledayanti</i>); <span lang="sa" data-iast="pāvakaḥ" data-cyr="па̄ваках̣">पावकः</span> (<i>pāvakaḥ</i>) и <span lang="sa" data-iast="mārutaḥ" data-cyr="ма̄рутах̣">मारुतः</span> (<i>mārutaḥ</i>) — единственное: <span lang="sa" data-iast="dahati" data-cyr="дахати">दहति</span> (<i>dahati</i>), <span lang="sa" data-iast="śoṣayati" data-cyr="ш́ош̣айати">शोषयति</span> (<i>śoṣayati</i>).</p>
<div class="exercise">
<p>Переведите по образцу стиха: <span lang="sa" data-iast="nainaṃ paśyati rāmaḥ" data-cyr="наинам̣ паш́йати ра̄мах̣">नैनं पश्यति रामः</span> (<i>nainaṃ paśyati rāmaḥ</i>).</p>
<details class="answer"><summary>Показать ответ</summary><p>«Рама его не видит».</p></details>
</div>
</main>
</body>
</html>
