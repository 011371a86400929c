<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>त् перед च, ज и ल</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1><span lang="sa" data-iast="t" data-cyr="т">त्</span> перед <span lang="sa" data-iast="ca" data-cyr="ча">च</span>, <span lang="sa" data-iast="ja" data-cyr="джа">ज</span> и <span lang="sa" data-iast="la" data-cyr="ла">ल</span></h1>
<p>Перед <span lang="sa" data-iast="ca" data-cyr="ча">च</span>, <span lang="sa" data-iast="ja" data-cyr="джа">ज</span> и <span lang="sa" data-iast="la" data-cyr="ла">ल</span> конечное <span lang="sa" data-iast="t" data-cyr="т">त्</span> уподобляется следующей согласной целиком: <span lang="sa" data-iast="t" data-cyr="т">त्</span> + <span lang="sa" data-iast="ca" data-cyr="ча">च</span> → <span lang="sa" data-iast="cca" data-cyr="чча">च्च</span>, <span lang="sa" data-iast="t" data-cyr="т">त्</span> + <span lang="sa" data-iast="ja" data-cyr="джа">ज</span> → <span lang="sa" data-iast="jja" data-cyr="джджа">ज्ज</span>, <span lang="sa" data-iast="t" data-cyr="т">त्</span> + <span lang="sa" data-iast="la" data-cyr="ла">ल</span> → <span lang="sa" data-iast="lla" data-cyr="лла">ल्ल</span>.</p>
<table class="words">
<tr><th>Части</th><th>Вместе</th><th>Чтение</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="tat" data-cyr="тат">तत्</span> + <span lang="sa" data-iast="ca" data-cyr="ча">च</span></td><td><span lang="sa" data-iast="tacca" data-cyr="тачча">तच्च</span></td><td><i>tat</i> + <i>ca</i> → <i>tacca</i></td><td>и то</td></tr>
<tr><td><span lang="sa" data-iast="sat" data-cyr="сат">सत्</span> + <span lang="sa" data-iast="cit" data-cyr="чит">चित्</span></td><td><span lang="sa" data-iast="saccit" data-cyr="саччит">सच्चित्</span></td><td><i>sat</i> + <i>cit</i> → <i>saccit</i></td><td>бытие и сознание</td></tr>
<tr><td><span lang="sa" data-iast="sat" data-cyr="сат">सत्</span> + <span lang="sa" data-iast="janaḥ" data-cyr="джанах̣">जनः</span></td><td><span lang="sa" data-iast="sajjanaḥ" data-cyr="саджджанах̣">सज्जनः</span></td><td><i>sat</i> + <i>janaḥ</i> → <i>sajjanaḥ</i></td><td>добрый человек</td></tr>
<tr><td><span lang="sa" data-iast="ut" data-cyr="ут">उत्</span> + <span lang="sa" data-iast="lāsaḥ" data-cyr="ла̄сах̣">लासः</span></td><td><span lang="sa" data-iast="ullāsaḥ" data-cyr="улла̄сах̣">उल्लासः</span></td><td><i>ut</i> + <i>lāsaḥ</i> → <i>ullāsaḥ</i></td><td>радость, ликование</td></tr>
</table>
<p>Знаменитое слово <span lang="sa" data-iast="saccidānandaḥ" data-cyr="саччида̄нандах̣">सच्चिदानन्दः</span> (<i>saccidānandaḥ</i>) «бытие, сознание, блаженство» сложено так: <span lang="sa" data-iast="sat" data-cyr="сат">सत्</span> + <span lang="sa" data-iast="cit" data-cyr="чит">चित्</span> → <span lang="sa" data-iast="saccit" data-cyr="саччит">सच्चित्</span> (этот урок), <span lang="sa" data-iast="saccit" data-cyr="саччит">सच्चित्</span> + <span lang="sa" data-iast="ānandaḥ" data-cyr="а̄нандах̣">आनन्दः</span> → <span lang="sa" data-iast="saccidānandaḥ" data-cyr="саччида̄нандах̣">सच्चिदानन्दः</span> (урок 35).</p>
<p class="note">Перед <span lang="sa" data-iast="śa" data-cyr="ш́а">श</span> конечное <span lang="sa" data-iast="t" data-cyr="т">त्</span> становится <span lang="sa" data-iast="c" data-cyr="ч">च्</span>, а <span lang="sa" data-iast="ś" data-cyr="ш́">श्</span> обычно превращается в <span lang="sa" data-iast="cha" data-cyr="чха">छ</span>: <span lang="sa" data-iast="tat" data-cyr="тат">तत्</span> + <span lang="sa" data-iast="śrutvā" data-cyr="ш́рутва̄">श्रुत्वा</span> «услышав» → <span lang="sa" data-iast="tacchrutvā" data-cyr="таччхрутва̄">तच्छ्रुत्वा</span> (<i>tacchrutvā</i>).</p>
<div class="exercise">
<p>Соедините: <span lang="sa" data-iast="sat" data-cyr="сат">सत्</span> + <span lang="sa" data-iast="caritram" data-cyr="чаритрам">चरित्रम्</span> «поведение»; <span lang="sa" data-iast="jagat" data-cyr="джагат">जगत्</span> + <span lang="sa" data-iast="jananī" data-cyr="джананӣ">जननी</span> «мать»; <span lang="sa" data-iast="etat" data-cyr="этат">एतत्</span> «это» + <span lang="sa" data-iast="ca" data-cyr="ча">च</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="saccaritram" data-cyr="саччаритрам">सच्चरित्रम्</span> (<i>saccaritram</i>) — «доброе поведение»; <span lang="sa" data-iast="jagajjananī" data-cyr="джагаджджананӣ">जगज्जननी</span> (<i>jagajjananī</i>) — «мать мира»; <span lang="sa" data-iast="etacca" data-cyr="этачча">एतच्च</span> (<i>etacca</i>) — «и это».</p></details>
</div>
</main>
</body>
</html>
