<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Буква र - ра</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Буква <span lang="sa" data-iast="ra" data-cyr="ра">र</span> - ра</h1>
<p>Первая буква курса — <span lang="sa" data-iast="ra" data-cyr="ра">र</span>. Она передаёт звук «р» вместе с краткой гласной «а»: в деванагари каждая согласная сама по себе читается со звуком «а» после неё. Поэтому <span lang="sa" data-iast="ra" data-cyr="ра">र</span> читается «ра», а не просто «р».</p>
<!-- generated: letter ra -->
<div class="letter">
<div class="face">
<span class="big" lang="sa" data-iast="ra" data-cyr="ра">र</span>
<p class="readings">IAST <b>ra</b> · кириллица <b>ра</b></p>
<p><button type="button" class="play">Послушать</button><audio src="/samvidra/sounds/RA.wav" preload="none"></audio></p>
</div>
<div class="about">
<img class="mouth" src="/samvidra/pictures/mouth/mouth_cerebral.svg" alt="Как произносится: положение языка и губ"/>
<table>
<tr><th>Вид звука</th><td>полугласный · <i>antaḥstha</i></td></tr>
<tr><th>Придыхание</th><td>непридыхательный · <i>alpaprāṇa</i></td></tr>
<tr><th>Голос</th><td>звонкий · <i>ghoṣa</i></td></tr>
<tr><th>Место</th><td>верхненёбный (церебральный) · <i>mūrdhanya</i></td></tr>
</table>
<p class="sutra">Сутра о месте: <i>ṛ-ṝ-ṭa-varga-ra-ṣānāṁ mūrdhā</i> — «ṛ ṝ ṭa-varga (ṭ, ṭh, ḍ, ḍh, ṇ) ra ṣā — [возникают] на вершине нёба».</p>
</div>
</div>
<!-- end of generated -->
<h2>Как произносится</h2>
<p>Как русское «р», но короче: кончик языка один раз ударяет о нёбо, звук не раскатывается. По традиции санскритской грамматики <span lang="sa" data-iast="ra" data-cyr="ра">र</span> относится к «верхненёбным» звукам: кончик языка поднят к самому верху нёба. Все свойства звука собраны в карточке выше; рядом с ними — сутра, которая называет место, где он рождается.</p>
<p>Обратите внимание на форму: короткая верхняя черта и крючок, подвешенный к ней. У <span lang="sa" data-iast="ra" data-cyr="ра">र</span> нет вертикальной палочки, которая есть у многих других букв.</p>
<h2>Упражнение</h2>
<div class="exercise">
<p>Сколько звуков в слоге <span lang="sa" data-iast="ra" data-cyr="ра">र</span>?</p>
<details class="answer"><summary>Показать ответ</summary><p>Два: согласный «р» и краткий гласный «а», который в деванагари не пишется отдельно.</p></details>
</div>
</main>
</body>
</html>
