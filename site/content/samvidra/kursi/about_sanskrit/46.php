<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Весь мир — одна семья</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Весь мир — одна семья</h1>
<p>Четыре санскритских слова <em>vasudhaiva kuṭumbakam</em>, «вся земля&#160;— одна семья», знают в Индии почти все. Их пишут на стенах, повторяют в речах и на международных встречах. А взяты они из стиха, который встречается в нескольких древних сборниках.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="ayaṃ bandhurayaṃ neti gaṇanā laghucetasām ।" data-cyr="айам̣ бандхурайам̣ нети ган̣ана̄ лагхучетаса̄м |">अयं बन्धुरयं नेति गणना लघुचेतसाम् ।</span><br/><span lang="sa" data-iast="udāracaritānāṃ tu vasudhaiva kuṭumbakam ॥" data-cyr="уда̄рачарита̄на̄м̣ ту васудхаива кут̣умбакам ||">उदारचरितानां तु वसुधैव कुटुम्बकम् ॥</span></p>
<p class="translit">ayaṃ bandhurayaṃ neti gaṇanā laghucetasām<br/>udāracaritānāṃ tu vasudhaiva kuṭumbakam</p>
<p class="translation">«Этот мне родня, а этот нет»,&#160;— так считают люди мелкой души. А для тех, кто живёт великодушно, вся земля&#160;— одна семья.</p>
<cite>«Маха-упанишада», глава 6, стих 71 (по распространённой нумерации)</cite>
</blockquote>
<p>Почти тот же стих, с небольшим отличием в первой строке, есть в «Хитопадеше», с которой мы познакомились в прошлом уроке. Там его произносит хитрый шакал, который хочет втереться в доверие к оленю, чтобы потом его съесть. Индийская мудрость не наивна: великодушие прекрасно, но и ум нужен.</p>
<p>Разберём слова. <span lang="sa" data-iast="vasudhā" data-cyr="васудха̄">वसुधा</span> (<em>vasudhā</em>), «земля», буквально «носящая сокровища»: <em>vasu</em> «богатство» и <em>dhā</em> «держать». <span lang="sa" data-iast="kuṭumbaka" data-cyr="кут̣умбака">कुटुम्बक</span> (<em>kuṭumbaka</em>)&#160;— «семья, домочадцы». <em>Laghucetas</em>&#160;— «лёгкий умом, мелкий»; <em>udāracarita</em>&#160;— «тот, чьё поведение благородно».</p>
<p class="note">В <em>vasudhaiva</em> слились <em>vasudhā</em> и <em>eva</em>, «именно, сама»: <em>ā</em> и <em>e</em> на стыке дали <em>ai</em>. Это то самое «вриддхи», о котором мы говорили в уроке 26.</p>
</main>
</body>
</html>
