<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>-अः + अ = ओऽ</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1><span lang="sa" data-iast="-aḥ" data-cyr="-ах̣">-अः</span> + <span lang="sa" data-iast="a" data-cyr="а">अ</span> = <span lang="sa" data-iast="o&#x27;" data-cyr="о&#x27;">ओऽ</span></h1>
<p>Перед краткой <i>a</i> окончание <i>aḥ</i> тоже становится <i>o</i>, а потом срабатывает правило урока 23: после <i>o</i> на конце слова начальная <i>a</i> исчезает, и пишется аваграха.</p>
<p><span lang="sa" data-iast="rāmaḥ" data-cyr="ра̄мах̣">रामः</span> + <span lang="sa" data-iast="atra" data-cyr="атра">अत्र</span> → <span lang="sa" data-iast="rāmo" data-cyr="ра̄мо">रामो</span> + <span lang="sa" data-iast="atra" data-cyr="атра">अत्र</span> → <span lang="sa" data-iast="rāmo&#x27;tra" data-cyr="ра̄мо&#x27;тра">रामोऽत्र</span> (<i>rāmo'tra</i>) «Рама здесь».</p>
<table class="words">
<tr><th>Части</th><th>Вместе</th><th>Чтение</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="kaḥ" data-cyr="ках̣">कः</span> + <span lang="sa" data-iast="api" data-cyr="апи">अपि</span></td><td><span lang="sa" data-iast="ko&#x27;pi" data-cyr="ко&#x27;пи">कोऽपि</span></td><td><i>kaḥ</i> + <i>api</i> → <i>ko'pi</i></td><td>кто-то</td></tr>
<tr><td><span lang="sa" data-iast="naraḥ" data-cyr="нарах̣">नरः</span> + <span lang="sa" data-iast="asti" data-cyr="асти">अस्ति</span></td><td><span lang="sa" data-iast="naro&#x27;sti" data-cyr="наро&#x27;сти">नरोऽस्ति</span></td><td><i>naraḥ</i> + <i>asti</i> → <i>naro'sti</i></td><td>человек есть</td></tr>
<tr><td><span lang="sa" data-iast="saḥ" data-cyr="сах̣">सः</span> + <span lang="sa" data-iast="aham" data-cyr="ахам">अहम्</span></td><td><span lang="sa" data-iast="so&#x27;ham" data-cyr="со&#x27;хам">सोऽहम्</span></td><td><i>saḥ</i> + <i>aham</i> → <i>so'ham</i></td><td>это я (букв. «он — я»)</td></tr>
</table>
<p>Аваграха не произносится: <span lang="sa" data-iast="ko&#x27;pi" data-cyr="ко&#x27;пи">कोऽपि</span> (<i>ko'pi</i>) читается как одно слово из двух слогов.</p>
<div class="exercise">
<p>Соедините: <span lang="sa" data-iast="śiṣyaḥ" data-cyr="ш́иш̣йах̣">शिष्यः</span> + <span lang="sa" data-iast="atra" data-cyr="атра">अत्र</span>; <span lang="sa" data-iast="gajaḥ" data-cyr="гаджах̣">गजः</span> + <span lang="sa" data-iast="api" data-cyr="апи">अपि</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="śiṣyo&#x27;tra" data-cyr="ш́иш̣йо&#x27;тра">शिष्योऽत्र</span> (<i>śiṣyo'tra</i>) — «ученик здесь»; <span lang="sa" data-iast="gajo&#x27;pi" data-cyr="гаджо&#x27;пи">गजोऽपि</span> (<i>gajo'pi</i>) — «и слон тоже».</p></details>
</div>
</main>
</body>
</html>
