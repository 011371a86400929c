<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Буква ड - да</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Буква <span lang="sa" data-iast="ḍa" data-cyr="д̣а">ड</span> - да</h1>
<p>Буква <span lang="sa" data-iast="ḍa" data-cyr="д̣а">ड</span> без вертикальной палочки: крючок под чертой с небольшим завитком справа. Это вторая «д» санскрита. Если поставить справа от неё точку, получится другая буква, носовая, — её мы выучим позже.</p>
<!-- generated: letter ḍa -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="ḍa" data-cyr="д̣а">ड</span>
<p class="readings">IAST <b>ḍa</b> · кириллица <b>д̣а</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/D2A.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_cerebral.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>согласный · <i>vyañjana</i></td></tr>
<tr><th>Способ</th><td>смычный · <i>sparśa</i></td></tr>
<tr><th>Придыхание</th><td>непридыхательный · <i>alpaprāṇa</i></td></tr>
<tr><th>Голос</th><td>звонкий · <i>ghoṣa</i></td></tr>
<tr><th>Место</th><td>верхненёбный (церебральный) · <i>mūrdhanya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>ṛ-ṝ-ṭa-varga-ra-ṣānāṁ mūrdhā</i> — «ṛ ṝ ṭa-varga (ṭ, ṭh, ḍ, ḍh, ṇ) ra ṣā — [возникают] на вершине нёба».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>«Д», но кончик языка загнут назад и ударяет в верх нёба, а не в зубы, как у <span lang="sa" data-iast="da" data-cyr="да">द</span>. Такие звуки называют верхненёбными, или церебральными; в латинской записи под ними ставят точку.</p>
<h2>Слоги</h2>
<p>Буква с каждой гласной, которую мы уже знаем:</p>
<!-- generated: syllables ḍa -->
<table class="syllables">
<tr><th></th><th>a</th><th>ā</th><th>i</th><th>ī</th><th>u</th><th>ū</th></tr>
<tr><th><span lang="sa" data-iast="ḍa" data-cyr="д̣а">ड</span></th><td><span class="read" lang="sa" data-iast="ḍa" data-cyr="д̣а">ड</span></td><td><span class="read" lang="sa" data-iast="ḍā" data-cyr="д̣а̄">डा</span></td><td><span class="read" lang="sa" data-iast="ḍi" data-cyr="д̣и">डि</span></td><td><span class="read" lang="sa" data-iast="ḍī" data-cyr="д̣ӣ">डी</span></td><td><span class="read" lang="sa" data-iast="ḍu" data-cyr="д̣у">डु</span></td><td><span class="read" lang="sa" data-iast="ḍū" data-cyr="д̣ӯ">डू</span></td></tr>
</table>
<table class="syllables">
<tr><th></th><th>ṛ</th><th>e</th><th>ai</th><th>o</th><th>au</th></tr>
<tr><th><span lang="sa" data-iast="ḍa" data-cyr="д̣а">ड</span></th><td><span class="read" lang="sa" data-iast="ḍṛ" data-cyr="д̣р̣">डृ</span></td><td><span class="read" lang="sa" data-iast="ḍe" data-cyr="д̣е">डे</span></td><td><span class="read" lang="sa" data-iast="ḍai" data-cyr="д̣аи">डै</span></td><td><span class="read" lang="sa" data-iast="ḍo" data-cyr="д̣о">डो</span></td><td><span class="read" lang="sa" data-iast="ḍau" data-cyr="д̣ау">डौ</span></td></tr>
</table>
<!-- end of generated -->
<h2>Слова</h2>
<table class="words">
<tr><th>Слово</th><th>Значение</th></tr>
<tr><td><span class="read" lang="sa" data-iast="nāḍī" data-cyr="на̄д̣ӣ">नाडी</span></td><td>трубка, сосуд; канал</td></tr>
<tr><td><span class="read" lang="sa" data-iast="pīḍā" data-cyr="пӣд̣а̄">पीडा</span></td><td>боль, страдание</td></tr>
<tr><td><span class="read" lang="sa" data-iast="ḍamaru" data-cyr="д̣амару">डमरु</span></td><td>маленький барабан, дамару</td></tr>
</table>
<h2>Упражнение</h2>
<div class="exercise">
<p>Какая из букв — зубная «да», а какая — верхненёбная: <span lang="sa" data-iast="da" data-cyr="да">द</span>, <span lang="sa" data-iast="ḍa" data-cyr="д̣а">ड</span>?</p>
<details class="answer"><summary>Показать ответ</summary><p><span class="read" lang="sa" data-iast="da" data-cyr="да">द</span> — зубная, <span class="read" lang="sa" data-iast="ḍa" data-cyr="д̣а">ड</span> — верхненёбная.</p></details>
</div>
</main>
</body>
</html>
