<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Лигатуры: сросшиеся буквы</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Лигатуры: сросшиеся буквы</h1>
<p>Что делать, если два согласных стоят подряд, без гласного между ними? Деванагари не ставит после первого знак вирамы, а сращивает буквы в одну&#160;— лигатуру. Первая буква теряет свою вертикальную черту или уменьшается и прилегает ко второй: <span lang="sa" data-iast="sa" data-cyr="са">स</span> + <span lang="sa" data-iast="ta" data-cyr="та">त</span> = <span lang="sa" data-iast="sta" data-cyr="ста">स्त</span>, <span lang="sa" data-iast="na" data-cyr="на">न</span> + <span lang="sa" data-iast="da" data-cyr="да">द</span> = <span lang="sa" data-iast="nda" data-cyr="нда">न्द</span>.</p>
<p>Иногда лигатура совсем не похожа на свои части. <span lang="sa" data-iast="kṣa" data-cyr="кш̣а">क्ष</span>&#160;— это <span lang="sa" data-iast="k" data-cyr="к">क्</span> + <span lang="sa" data-iast="ṣa" data-cyr="ш̣а">ष</span>, а <span lang="sa" data-iast="jña" data-cyr="джн̃а">ज्ञ</span>&#160;— <span lang="sa" data-iast="j" data-cyr="дж">ज्</span> + <span lang="sa" data-iast="ña" data-cyr="н̃а">ञ</span>. «Р» перед согласным превращается в крючок над ним (<span lang="sa" data-iast="rdha" data-cyr="рдха">र्ध</span>), а после согласного&#160;— в чёрточку внизу (<span lang="sa" data-iast="tra" data-cyr="тра">त्र</span>). Такие формы проще всего запомнить как новые буквы.</p>
<p>Лигатур много в этой древней мантре&#160;— её называют «Махамритьюнджая», «побеждающая великую смерть».</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="tryambakaṃ yajāmahe sugandhiṃ puṣṭivardhanam ।" data-cyr="трйамбакам̣ йаджа̄махе сугандхим̣ пуш̣т̣ивардханам |">त्र्यम्बकं यजामहे सुगन्धिं पुष्टिवर्धनम् ।</span><br/><span lang="sa" data-iast="urvārukamiva bandhanānmṛtyormukṣīya māmṛtāt ॥ 12 ॥" data-cyr="урва̄рукамива бандхана̄нмр̣тйормукш̣ӣйа ма̄мр̣та̄т || 12 ||">उर्वारुकमिव बन्धनान्मृत्योर्मुक्षीय मामृतात् ॥ १२ ॥</span></p>
<p class="translit">tryambakaṃ yajāmahe sugandhiṃ puṣṭivardhanam<br/>urvārukamiva bandhanānmṛtyormukṣīya māmṛtāt</p>
<p class="translation">Мы чтим Трёхокого, благоуханного, умножающего достаток. Как огурец от стебля, да освобожусь я от смерти&#160;— но не от бессмертия.</p>
<cite>«Ригведа», мандала 7, гимн 59, стих 12</cite>
</blockquote>
<div class="exercise">
<p>Найдите в мантре лигатуру из трёх согласных и лигатуру, в которой «р» стоит первым.</p>
<details class="answer"><summary>Показать ответ</summary><p>Из трёх согласных&#160;— <span lang="sa" data-iast="trya" data-cyr="трйа">त्र्य</span> в первом слове: <span lang="sa" data-iast="t" data-cyr="т">त्</span> + <span lang="sa" data-iast="r" data-cyr="р">र्</span> + <span lang="sa" data-iast="ya" data-cyr="йа">य</span>. «Р» стоит первым в <span lang="sa" data-iast="rdha" data-cyr="рдха">र्ध</span> (слово <span lang="sa" data-iast="puṣṭivardhanam" data-cyr="пуш̣т̣ивардханам">पुष्टिवर्धनम्</span>) и в <span lang="sa" data-iast="rvā" data-cyr="рва̄">र्वा</span> (слово <span lang="sa" data-iast="urvārukam" data-cyr="урва̄рукам">उर्वारुकम्</span>). Другие лигатуры мантры: <span lang="sa" data-iast="mba" data-cyr="мба">म्ब</span>, <span lang="sa" data-iast="ndhi" data-cyr="ндхи">न्धि</span>, <span lang="sa" data-iast="ṣṭi" data-cyr="ш̣т̣и">ष्टि</span>, <span lang="sa" data-iast="ndha" data-cyr="ндха">न्ध</span>, <span lang="sa" data-iast="nmṛ" data-cyr="нмр̣">न्मृ</span>, <span lang="sa" data-iast="tyo" data-cyr="тйо">त्यो</span>, <span lang="sa" data-iast="kṣī" data-cyr="кш̣ӣ">क्षी</span>.</p></details>
</div>
<p>Лигатуры учит читать тренажёр «Лигатуры».</p>
</main>
</body>
</html>
