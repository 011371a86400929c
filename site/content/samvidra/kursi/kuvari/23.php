<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Аваграха: ए + अ = एऽ</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Аваграха: <span lang="sa" data-iast="e" data-cyr="э">ए</span> + <span lang="sa" data-iast="a" data-cyr="а">अ</span> = <span lang="sa" data-iast="e&#x27;" data-cyr="э&#x27;">एऽ</span></h1>
<p>Если слово кончается на <i>e</i> или <i>o</i>, а следующее начинается с краткой <i>a</i>, то <i>a</i> исчезает. На её месте пишут знак аваграха <span lang="sa" data-iast="&#x27;" data-cyr="&#x27;">ऽ</span> — как апостроф в латинице. Аваграха не читается: это только напоминание, что здесь была <i>a</i>.</p>
<table class="words">
<tr><th>Части</th><th>Вместе</th><th>Чтение</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="te" data-cyr="те">ते</span> + <span lang="sa" data-iast="api" data-cyr="апи">अपि</span></td><td><span lang="sa" data-iast="te&#x27;pi" data-cyr="те&#x27;пи">तेऽपि</span></td><td><i>te</i> + <i>api</i> → <i>te'pi</i></td><td>они тоже</td></tr>
<tr><td><span lang="sa" data-iast="vane" data-cyr="ване">वने</span> + <span lang="sa" data-iast="atra" data-cyr="атра">अत्र</span></td><td><span lang="sa" data-iast="vane&#x27;tra" data-cyr="ване&#x27;тра">वनेऽत्र</span></td><td><i>vane</i> + <i>atra</i> → <i>vane'tra</i></td><td>здесь, в лесу</td></tr>
<tr><td><span lang="sa" data-iast="grāme" data-cyr="гра̄ме">ग्रामे</span> + <span lang="sa" data-iast="asti" data-cyr="асти">अस्ति</span></td><td><span lang="sa" data-iast="grāme&#x27;sti" data-cyr="гра̄ме&#x27;сти">ग्रामेऽस्ति</span></td><td><i>grāme</i> + <i>asti</i> → <i>grāme'sti</i></td><td>есть в деревне</td></tr>
</table>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="eṅaḥ padāntādati ।" data-cyr="эн̇ах̣ пада̄нта̄дати |">एङः पदान्तादति ।</span></p>
<p class="translit">eṅaḥ padāntādati |</p>
<p class="translation">«После <i>e</i> и <i>o</i> на конце слова, перед <i>a</i>, — (вместо обеих гласных) первая».</p>
<cite>Панини, «Аштадхьяи», сутра 6.1.109</cite>
</blockquote>
<p>Запомните и такой пример: <span lang="sa" data-iast="so&#x27;ham" data-cyr="со&#x27;хам">सोऽहम्</span> (<i>so'ham</i>) «это я». Здесь <i>o</i> получилось из висарги по правилу, которое мы пройдём в уроке 27, а потом сработало правило этого урока.</p>
<div class="exercise">
<p>Соедините: <span lang="sa" data-iast="te" data-cyr="те">ते</span> «они» + <span lang="sa" data-iast="atra" data-cyr="атра">अत्र</span> «здесь»; <span lang="sa" data-iast="gṛhe" data-cyr="гр̣хе">गृहे</span> «дома» + <span lang="sa" data-iast="api" data-cyr="апи">अपि</span> «тоже».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="te&#x27;tra" data-cyr="те&#x27;тра">तेऽत्र</span> (<i>te'tra</i>) — «они здесь»; <span lang="sa" data-iast="gṛhe&#x27;pi" data-cyr="гр̣хе&#x27;пи">गृहेऽपि</span> (<i>gṛhe'pi</i>) — «и дома».</p></details>
</div>
</main>
</body>
</html>
