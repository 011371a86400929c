<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Придыхательная झ - джха</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Придыхательная <span lang="sa" data-iast="jha" data-cyr="джха">झ</span> - джха</h1>
<p>Буква <span lang="sa" data-iast="jha" data-cyr="джха">झ</span> — придыхательная пара к <span lang="sa" data-iast="ja" data-cyr="джа">ज</span>. Это одна из самых редких букв санскрита.</p>
<!-- generated: letter jha -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="jha" data-cyr="джха">झ</span>
<p class="readings">IAST <b>jha</b> · кириллица <b>джха</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/JHA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_palatal.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>смычный · <i>sparśa</i></td></tr>
<tr><th>Придыхание</th><td>придыхательный · <i>mahāprāṇa</i></td></tr>
<tr><th>Голос</th><td>звонкий · <i>ghoṣa</i></td></tr>
<tr><th>Место</th><td>нёбный (палатальный) · <i>tālavya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>i-ī-ca-varga-ya-śānāṁ tālu</i> — «i ī ca-varga (c, ch, j, jh, ñ) ya śā — [возникают] на нёбе».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Слитное «дж» и за ним звонкий выдох.</p>
<h2>Слоги</h2>
<p>Буква с каждой гласной, которую мы уже знаем:</p>
<!-- generated: syllables jha -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>i</th><th>ī</th><th>u</th><th>ū</th></tr>
<tr><th><span lang="sa" data-iast="jha" data-cyr="джха">झ</span></th><td><span class="read" lang="sa" data-iast="jha" data-cyr="джха">झ</span></td><td><span class="read" lang="sa" data-iast="jhā" data-cyr="джха̄">झा</span></td><td><span class="read" lang="sa" data-iast="jhi" data-cyr="джхи">झि</span></td><td><span class="read" lang="sa" data-iast="jhī" data-cyr="джхӣ">झी</span></td><td><span class="read" lang="sa" data-iast="jhu" data-cyr="джху">झु</span></td><td><span class="read" lang="sa" data-iast="jhū" data-cyr="джхӯ">झू</span></td></tr>
</table>
<table class="syllables">
<tr><th></th><th>ṛ</th><th>e</th><th>ai</th><th>o</th><th>au</th></tr>
<tr><th><span lang="sa" data-iast="jha" data-cyr="джха">झ</span></th><td><span class="read" lang="sa" data-iast="jhṛ" data-cyr="джхр̣">झृ</span></td><td><span class="read" lang="sa" data-iast="jhe" data-cyr="джхе">झे</span></td><td><span class="read" lang="sa" data-iast="jhai" data-cyr="джхаи">झै</span></td><td><span class="read" lang="sa" data-iast="jho" data-cyr="джхо">झो</span></td><td><span class="read" lang="sa" data-iast="jhau" data-cyr="джхау">झौ</span></td></tr>
</table>
<!-- end of generated -->
<h2>Стих из «Бхагавад-гиты»</h2>
<p>Слово <span lang="sa" data-iast="jhaṣa" data-cyr="джхаш̣а">झष</span> есть в «Бхагавад-гите»: Кришна перечисляет, в чём он проявляется лучше всего. Вы уже можете прочесть этот стих целиком.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="pavanaḥ pavatāmasmi rāmaḥ śastrabhṛtāmaham ।" data-cyr="паванах̣ павата̄масми ра̄мах̣ ш́астрабхр̣та̄махам |">पवनः पवतामस्मि रामः शस्त्रभृतामहम् ।</span><br/><span lang="sa" data-iast="jhaṣāṇāṃ makaraścāsmi srotasāmasmi jāhnavī ॥ 31 ॥" data-cyr="джхаш̣а̄н̣а̄м̣ макараш́ча̄сми сротаса̄масми джа̄хнавӣ || 31 ||">झषाणां मकरश्चास्मि स्रोतसामस्मि जाह्नवी ॥ ३१ ॥</span></p>
<p class="translit">pavanaḥ pavatāmasmi rāmaḥ śastrabhṛtāmaham |<br/>jhaṣāṇāṃ makaraścāsmi srotasāmasmi jāhnavī || 31 ||</p>
<p class="translation">Из очищающих я — ветер, из носящих оружие я — Рама, из рыб я — макара, из рек я — Джахнави (Ганга).</p>
<cite>«Бхагавад-гита», глава 10, стих 31</cite>
</blockquote>
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="jhaṣa" data-cyr="джхаш̣а">झष</span></td><td>рыба</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Найдите в стихе слова из прошлых уроков: <span lang="sa" data-iast="makara" data-cyr="макара">मकर</span>, <span lang="sa" data-iast="pavana" data-cyr="павана">पवन</span>, <span lang="sa" data-iast="rāma" data-cyr="ра̄ма">राम</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="makara" data-cyr="макара">मकर</span> <span class="read" lang="sa" data-iast="pavana" data-cyr="павана">पवन</span> <span class="read" lang="sa" data-iast="rāma" data-cyr="ра̄ма">राम</span> — «макара», «ветер», «Рама».</p></details>
</div>
</main>
</body>
</html>
