<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Родные слова: числа</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Родные слова: числа</h1>
<p>Числительные&#160;— одни из самых устойчивых слов любого языка. Их не часто заимствуют, и они тысячелетиями передаются от поколения к поколению. Поэтому родство санскрита с русским в числах видно особенно хорошо.</p>
<table class="words">
<tr><th>Санскрит</th><th>Латиницей</th><th>По-русски</th><th>По-латыни</th></tr>
<tr><td><span lang="sa" data-iast="dvi" data-cyr="дви">द्वि</span></td><td>dvi</td><td>два</td><td>duo</td></tr>
<tr><td><span lang="sa" data-iast="tri" data-cyr="три">त्रि</span></td><td>tri</td><td>три</td><td>trēs</td></tr>
<tr><td><span lang="sa" data-iast="catur" data-cyr="чатур">चतुर्</span></td><td>catur</td><td>четыре</td><td>quattuor</td></tr>
<tr><td><span lang="sa" data-iast="pañca" data-cyr="пан̃ча">पञ्च</span></td><td>pañca</td><td>пять</td><td>quīnque</td></tr>
<tr><td><span lang="sa" data-iast="ṣaṭ" data-cyr="ш̣ат̣">षट्</span></td><td>ṣaṭ</td><td>шесть</td><td>sex</td></tr>
<tr><td><span lang="sa" data-iast="sapta" data-cyr="сапта">सप्त</span></td><td>sapta</td><td>семь</td><td>septem</td></tr>
<tr><td><span lang="sa" data-iast="aṣṭa" data-cyr="аш̣т̣а">अष्ट</span></td><td>aṣṭa</td><td>восемь</td><td>octō</td></tr>
<tr><td><span lang="sa" data-iast="nava" data-cyr="нава">नव</span></td><td>nava</td><td>девять</td><td>novem</td></tr>
<tr><td><span lang="sa" data-iast="daśa" data-cyr="даш́а">दश</span></td><td>daśa</td><td>десять</td><td>decem</td></tr>
<tr><td><span lang="sa" data-iast="śata" data-cyr="ш́ата">शत</span></td><td>śata</td><td>сто</td><td>centum</td></tr>
</table>
<p>Единица, <span lang="sa" data-iast="eka" data-cyr="эка">एक</span> (<em>eka</em>), с русским «один» не родственна: здесь языки выбрали разные слова. Зато сравните «сто» и <em>śata</em>: в обоих слово начинается с шипящего или свистящего звука, а латинское <em>centum</em> (читается «кентум») и греческое <em>hekaton</em> сохранили на этом месте <em>k</em>. По этому признаку лингвисты делят индоевропейские языки на две большие группы, и санскрит здесь в одной группе со славянскими.</p>
<p>Числа встречаются и в классических текстах на каждом шагу. В седьмой главе Гиты Кришна перечисляет восемь частей своей природы.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="bhūmirāpo&#x27;nalo vāyuḥ khaṃ mano buddhireva ca ।" data-cyr="бхӯмира̄по&#x27;нало ва̄йух̣ кхам̣ мано буддхирева ча |">भूमिरापोऽनलो वायुः खं मनो बुद्धिरेव च ।</span><br/><span lang="sa" data-iast="ahaṅkāra itīyaṃ me bhinnā prakṛtiraṣṭadhā ॥ 4 ॥" data-cyr="ахан̇ка̄ра итӣйам̣ ме бхинна̄ пракр̣тираш̣т̣адха̄ || 4 ||">अहङ्कार इतीयं मे भिन्ना प्रकृतिरष्टधा ॥ ४ ॥</span></p>
<p class="translit">bhūmirāpo'nalo vāyuḥ khaṃ mano buddhireva ca<br/>ahaṅkāra itīyaṃ me bhinnā prakṛtiraṣṭadhā</p>
<p class="translation">Земля, вода, огонь, ветер, пространство, ум, разум и чувство «я»&#160;— вот на восемь частей разделена моя природа.</p>
<cite>«Бхагавад-гита», глава 7, стих 4</cite>
</blockquote>
<p>Слово <em>aṣṭadhā</em>, «восьмеричная, в восьми видах», построено из <em>aṣṭa</em>, «восемь», и окончания <em>-dhā</em>, «в столько-то видов»: так же говорят <em>dvidhā</em>, «надвое», <em>tridhā</em>, «натрое».</p>
<p class="note">Как выглядят и называются цифры деванагари, рассказывает отдельный курс программы&#160;— «Цифры деванагари».</p>
</main>
</body>
</html>
