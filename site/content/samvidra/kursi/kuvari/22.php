<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>ए, ऐ, ओ, औ перед гласной</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1><span lang="sa" data-iast="e" data-cyr="э">ए</span>, <span lang="sa" data-iast="ai" data-cyr="аи">ऐ</span>, <span lang="sa" data-iast="o" data-cyr="о">ओ</span>, <span lang="sa" data-iast="au" data-cyr="ау">औ</span> перед гласной</h1>
<p>Дифтонги перед гласной распадаются: <i>e</i> становится <i>ay</i>, <i>ai</i> — <i>āy</i>, <i>o</i> — <i>av</i>, <i>au</i> — <i>āv</i>. Внутри слов это случается постоянно:</p>
<table class="words">
<tr><th>Части</th><th>Вместе</th><th>Чтение</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="ne" data-cyr="не">ने</span> + <span lang="sa" data-iast="anam" data-cyr="анам">अनम्</span></td><td><span lang="sa" data-iast="nayanam" data-cyr="найанам">नयनम्</span></td><td><i>ne</i> + <i>anam</i> → <i>nayanam</i></td><td>глаз («ведущий»)</td></tr>
<tr><td><span lang="sa" data-iast="po" data-cyr="по">पो</span> + <span lang="sa" data-iast="anaḥ" data-cyr="анах̣">अनः</span></td><td><span lang="sa" data-iast="pavanaḥ" data-cyr="паванах̣">पवनः</span></td><td><i>po</i> + <i>anaḥ</i> → <i>pavanaḥ</i></td><td>ветер («очищающий»)</td></tr>
<tr><td><span lang="sa" data-iast="nai" data-cyr="наи">नै</span> + <span lang="sa" data-iast="akaḥ" data-cyr="аках̣">अकः</span></td><td><span lang="sa" data-iast="nāyakaḥ" data-cyr="на̄йаках̣">नायकः</span></td><td><i>nai</i> + <i>akaḥ</i> → <i>nāyakaḥ</i></td><td>вождь, герой</td></tr>
<tr><td><span lang="sa" data-iast="gai" data-cyr="гаи">गै</span> + <span lang="sa" data-iast="akaḥ" data-cyr="аках̣">अकः</span></td><td><span lang="sa" data-iast="gāyakaḥ" data-cyr="га̄йаках̣">गायकः</span></td><td><i>gai</i> + <i>akaḥ</i> → <i>gāyakaḥ</i></td><td>певец</td></tr>
<tr><td><span lang="sa" data-iast="pau" data-cyr="пау">पौ</span> + <span lang="sa" data-iast="akaḥ" data-cyr="аках̣">अकः</span></td><td><span lang="sa" data-iast="pāvakaḥ" data-cyr="па̄ваках̣">पावकः</span></td><td><i>pau</i> + <i>akaḥ</i> → <i>pāvakaḥ</i></td><td>огонь («очищающий»)</td></tr>
</table>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="eco&#x27;yavāyāvaḥ ।" data-cyr="эчо&#x27;йава̄йа̄вах̣ |">एचोऽयवायावः ।</span></p>
<p class="translit">eco'yavāyāvaḥ |</p>
<p class="translation">«Вместо <i>e</i>, <i>o</i>, <i>ai</i>, <i>au</i> перед гласной — <i>ay</i>, <i>av</i>, <i>āy</i>, <i>āv</i>».</p>
<cite>Панини, «Аштадхьяи», сутра 6.1.78</cite>
</blockquote>
<p>Это правило объяснит нам глагол <span lang="sa" data-iast="bhavati" data-cyr="бхавати">भवति</span> (<i>bhavati</i>): корень <span lang="sa" data-iast="√bhū" data-cyr="√бхӯ">√भू</span> (<i>√bhū</i>) в гуне даёт <span lang="sa" data-iast="bho" data-cyr="бхо">भो</span>, а перед гласной <span lang="sa" data-iast="bho" data-cyr="бхо">भो</span> становится <span lang="sa" data-iast="bhav" data-cyr="бхав">भव्</span>.</p>
<p class="note">На стыке отдельных слов <i>au</i> ведёт себя так же (<span lang="sa" data-iast="tau" data-cyr="тау">तौ</span> + <span lang="sa" data-iast="eva" data-cyr="эва">एव</span> → <span lang="sa" data-iast="tāveva" data-cyr="та̄вева">तावेव</span> (<i>tāveva</i>) «именно они двое»), а <i>e</i> перед гласной, кроме <i>a</i>, в классических текстах обычно становится просто <i>a</i>, и слова остаются раздельными: <span lang="sa" data-iast="vane" data-cyr="ване">वने</span> + <span lang="sa" data-iast="iha" data-cyr="иха">इह</span> → <span lang="sa" data-iast="vana iha" data-cyr="вана иха">वन इह</span> (<i>vana iha</i>). Случай <i>e</i> + <i>a</i> — в следующем уроке.</p>
<div class="exercise">
<p>Соедините: <span lang="sa" data-iast="bho" data-cyr="бхо">भो</span> + <span lang="sa" data-iast="anam" data-cyr="анам">अनम्</span>; <span lang="sa" data-iast="gai" data-cyr="гаи">गै</span> + <span lang="sa" data-iast="anam" data-cyr="анам">अनम्</span>; <span lang="sa" data-iast="śe" data-cyr="ш́е">शे</span> + <span lang="sa" data-iast="anam" data-cyr="анам">अनम्</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="bhavanam" data-cyr="бхаванам">भवनम्</span> (<i>bhavanam</i>) — «дом, жилище»; <span lang="sa" data-iast="gāyanam" data-cyr="га̄йанам">गायनम्</span> (<i>gāyanam</i>) — «пение»; <span lang="sa" data-iast="śayanam" data-cyr="ш́айанам">शयनम्</span> (<i>śayanam</i>) — «ложе, сон».</p></details>
</div>
</main>
</body>
</html>
