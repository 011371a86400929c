<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>-अः перед другими гласными</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1><span lang="sa" data-iast="-aḥ" data-cyr="-ах̣">-अः</span> перед другими гласными</h1>
<p>Перед любой гласной, кроме краткой <i>a</i>, висарга после <i>a</i> просто исчезает. Слова остаются раздельными, и — что важно — гласные на стыке больше не сливаются.</p>
<table class="words">
<tr><th>Части</th><th>Вместе</th><th>Чтение</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="rāmaḥ" data-cyr="ра̄мах̣">रामः</span> + <span lang="sa" data-iast="iha" data-cyr="иха">इह</span></td><td><span lang="sa" data-iast="rāma iha" data-cyr="ра̄ма иха">राम इह</span></td><td><i>rāmaḥ</i> + <i>iha</i> → <i>rāma iha</i></td><td>Рама здесь</td></tr>
<tr><td><span lang="sa" data-iast="gajaḥ" data-cyr="гаджах̣">गजः</span> + <span lang="sa" data-iast="āgacchati" data-cyr="а̄гаччхати">आगच्छति</span></td><td><span lang="sa" data-iast="gaja āgacchati" data-cyr="гаджа а̄гаччхати">गज आगच्छति</span></td><td><i>gajaḥ</i> + <i>āgacchati</i> → <i>gaja āgacchati</i></td><td>слон приходит</td></tr>
<tr><td><span lang="sa" data-iast="sūryaḥ" data-cyr="сӯрйах̣">सूर्यः</span> + <span lang="sa" data-iast="iva" data-cyr="ива">इव</span></td><td><span lang="sa" data-iast="sūrya iva" data-cyr="сӯрйа ива">सूर्य इव</span></td><td><i>sūryaḥ</i> + <i>iva</i> → <i>sūrya iva</i></td><td>как солнце</td></tr>
<tr><td><span lang="sa" data-iast="arjunaḥ" data-cyr="арджунах̣">अर्जुनः</span> + <span lang="sa" data-iast="uvāca" data-cyr="ува̄ча">उवाच</span></td><td><span lang="sa" data-iast="arjuna uvāca" data-cyr="арджуна ува̄ча">अर्जुन उवाच</span></td><td><i>arjunaḥ</i> + <i>uvāca</i> → <i>arjuna uvāca</i></td><td>Арджуна сказал</td></tr>
</table>
<p>Последний пример вы встретите в «Бхагавад-гите» десятки раз: так начинаются слова Арджуны. По правилу урока 14 из <i>a</i> + <i>u</i> получилось бы <i>o</i>, но здесь сандхи гласных не происходит: на месте висарги остаётся разрыв.</p>
<div class="exercise">
<p>Соедините: <span lang="sa" data-iast="bālakaḥ" data-cyr="ба̄лаках̣">बालकः</span> + <span lang="sa" data-iast="āgacchati" data-cyr="а̄гаччхати">आगच्छति</span>; <span lang="sa" data-iast="rāmaḥ" data-cyr="ра̄мах̣">रामः</span> + <span lang="sa" data-iast="uvāca" data-cyr="ува̄ча">उवाच</span>; <span lang="sa" data-iast="śiṣyaḥ" data-cyr="ш́иш̣йах̣">शिष्यः</span> + <span lang="sa" data-iast="eva" data-cyr="эва">एव</span> «именно».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="bālaka āgacchati" data-cyr="ба̄лака а̄гаччхати">बालक आगच्छति</span> (<i>bālaka āgacchati</i>) — «мальчик приходит»; <span lang="sa" data-iast="rāma uvāca" data-cyr="ра̄ма ува̄ча">राम उवाच</span> (<i>rāma uvāca</i>) — «Рама сказал»; <span lang="sa" data-iast="śiṣya eva" data-cyr="ш́иш̣йа эва">शिष्य एव</span> (<i>śiṣya eva</i>) — «именно ученик».</p></details>
</div>
</main>
</body>
</html>
