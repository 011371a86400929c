<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Звуки с придыханием</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Звуки с придыханием</h1>
<p>В каждом ряду квадрата согласных есть два звука с придыханием: глухой и звонкий. <span lang="sa" data-iast="kha" data-cyr="кха">ख</span> (<em>kha</em>)&#160;— это «к» с лёгким выдохом, будто после звука вырывается короткое «х»; <span lang="sa" data-iast="gha" data-cyr="гха">घ</span> (<em>gha</em>)&#160;— звонкое «г» с таким же выдохом. В русском языке таких звуков нет, и поначалу их трудно услышать.</p>
<p>Но для санскрита придыхание так же важно, как для нас разница между «т» и «д». <span lang="sa" data-iast="kara" data-cyr="кара">कर</span> (<em>kara</em>)&#160;— «рука», а <span lang="sa" data-iast="khara" data-cyr="кхара">खर</span> (<em>khara</em>)&#160;— «осёл». Запомните и ещё одно: латинские сочетания <em>ph</em> и <em>th</em> здесь читаются не как «ф» и английское th, а как «п» и «т» с выдохом.</p>
<p>Послушайте, как звучат придыхательные, в тренажёрах и в курсе «Алфавит Деванагари», а пока найдите их в самой известной молитве Вед&#160;— Гаятри-мантре. Её повторяют каждый день уже больше двух тысяч лет.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="tatsaviturvareṇyaṃ bhargo devasya dhīmahi ।" data-cyr="татсавитурварен̣йам̣ бхарго девасйа дхӣмахи |">तत्सवितुर्वरेण्यं भर्गो देवस्य धीमहि ।</span><br/><span lang="sa" data-iast="dhiyo yo naḥ pracodayāt ॥ 10 ॥" data-cyr="дхийо йо нах̣ прачодайа̄т || 10 ||">धियो यो नः प्रचोदयात् ॥ १० ॥</span></p>
<p class="translit">tatsaviturvareṇyaṃ bhargo devasya dhīmahi<br/>dhiyo yo naḥ pracodayāt</p>
<p class="translation">Мы размышляем о желанном сиянии бога Савитара&#160;— пусть он направляет наши мысли.</p>
<cite>«Ригведа», мандала 3, гимн 62, стих 10</cite>
</blockquote>
<div class="exercise">
<p>Сколько придыхательных согласных в этой мантре и какие они?</p>
<details class="answer"><summary>Показать ответ</summary><p>Три: <span lang="sa" data-iast="bha" data-cyr="бха">भ</span> в слове <span lang="sa" data-iast="bhargo" data-cyr="бхарго">भर्गो</span> и дважды <span lang="sa" data-iast="dha" data-cyr="дха">ध</span>&#160;— в словах <span lang="sa" data-iast="dhīmahi" data-cyr="дхӣмахи">धीमहि</span> и <span lang="sa" data-iast="dhiyo" data-cyr="дхийо">धियो</span>.</p></details>
</div>
<p class="note">Мантра названа по своему размеру&#160;— гаятри: три строки по восемь слогов. Савитар&#160;— «побуждающий», бог солнца, пробуждающий всё живое.</p>
</main>
</body>
</html>
