<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Санскритские слова в русском языке</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Санскритские слова в русском языке</h1>
<p>Родство по происхождению, о котором шла речь в прошлых уроках,&#160;— одно. А есть и прямые заимствования: слова, которые пришли в русский язык из санскрита, иногда прямо, иногда через другие языки, за последние века.</p>
<table class="words">
<tr><th>Санскрит</th><th>Латиницей</th><th>Что значит в санскрите</th><th>По-русски</th></tr>
<tr><td><span lang="sa" data-iast="yoga" data-cyr="йога">योग</span></td><td>yoga</td><td>соединение, упряжка, сосредоточение</td><td>йога</td></tr>
<tr><td><span lang="sa" data-iast="karma" data-cyr="карма">कर्म</span></td><td>karma</td><td>дело, действие</td><td>карма</td></tr>
<tr><td><span lang="sa" data-iast="mantra" data-cyr="мантра">मन्त्र</span></td><td>mantra</td><td>изречение, орудие мысли</td><td>мантра</td></tr>
<tr><td><span lang="sa" data-iast="guru" data-cyr="гуру">गुरु</span></td><td>guru</td><td>тяжёлый, весомый; учитель</td><td>гуру</td></tr>
<tr><td><span lang="sa" data-iast="nirvāṇa" data-cyr="нирва̄н̣а">निर्वाण</span></td><td>nirvāṇa</td><td>угасание</td><td>нирвана</td></tr>
<tr><td><span lang="sa" data-iast="avatāra" data-cyr="авата̄ра">अवतार</span></td><td>avatāra</td><td>нисхождение</td><td>аватар</td></tr>
<tr><td><span lang="sa" data-iast="cakra" data-cyr="чакра">चक्र</span></td><td>cakra</td><td>колесо, круг</td><td>чакра</td></tr>
<tr><td><span lang="sa" data-iast="śarkarā" data-cyr="ш́аркара̄">शर्करा</span></td><td>śarkarā</td><td>песок, гравий; сахарный песок</td><td>сахар</td></tr>
<tr><td><span lang="sa" data-iast="jaṅgala" data-cyr="джан̇гала">जङ्गल</span></td><td>jaṅgala</td><td>сухая, пустынная местность</td><td>джунгли</td></tr>
</table>
<p>Последние два слова прошли долгий путь. «Сахар» пришёл к нам через несколько языков, последним из которых был греческий, и о «песке» в нём уже никто не вспоминает. А «джунгли» попали в русский через хинди и английский и по дороге совсем поменяли смысл: из сухой равнины превратились в непроходимый влажный лес.</p>
<p>И даже там, где слово дошло почти без изменений, смысл мог сместиться. По-русски «йога» чаще всего значит гимнастику. А вот как определяет йогу её классическая книга, «Йога-сутры» Патанджали.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="atha yogānuśāsanam ॥ 1 ॥" data-cyr="атха йога̄нуш́а̄санам || 1 ||">अथ योगानुशासनम् ॥ १ ॥</span><br/><span lang="sa" data-iast="yogaścittavṛttinirodhaḥ ॥ 2 ॥" data-cyr="йогаш́читтавр̣ттиниродхах̣ || 2 ||">योगश्चित्तवृत्तिनिरोधः ॥ २ ॥</span></p>
<p class="translit">atha yogānuśāsanam<br/>yogaścittavṛttinirodhaḥ</p>
<p class="translation">Теперь&#160;— наставление в йоге. Йога&#160;— это обуздание движений ума.</p>
<cite>Патанджали, «Йога-сутры», глава 1, сутры 1 и 2</cite>
</blockquote>
<p class="note">Традиция считает автора «Йога-сутр» тем же Патанджали, что написал «Великий комментарий» (урок 29); многие учёные думают, что это были разные люди. А слово <em>anuśāsana</em>, «наставление», от того же корня <em>śās</em>, что и «шастра».</p>
</main>
</body>
</html>
