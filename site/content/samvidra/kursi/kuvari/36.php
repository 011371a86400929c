<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Глухие и звонкие на стыке</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Глухие и звонкие на стыке</h1>
<p>Правило прошлого урока касается не только <span lang="sa" data-iast="t" data-cyr="т">त्</span>. Все глухие смычные на конце слова — <span lang="sa" data-iast="k" data-cyr="к">क्</span>, <span lang="sa" data-iast="ṭ" data-cyr="т̣">ट्</span>, <span lang="sa" data-iast="t" data-cyr="т">त्</span>, <span lang="sa" data-iast="p" data-cyr="п">प्</span> — перед гласной или звонкой согласной становятся звонкими: <span lang="sa" data-iast="g" data-cyr="г">ग्</span>, <span lang="sa" data-iast="ḍ" data-cyr="д̣">ड्</span>, <span lang="sa" data-iast="d" data-cyr="д">द्</span>, <span lang="sa" data-iast="b" data-cyr="б">ब्</span>.</p>
<table class="words">
<tr><th>Части</th><th>Вместе</th><th>Чтение</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="vāk" data-cyr="ва̄к">वाक्</span> + <span lang="sa" data-iast="īśaḥ" data-cyr="ӣш́ах̣">ईशः</span></td><td><span lang="sa" data-iast="vāgīśaḥ" data-cyr="ва̄гӣш́ах̣">वागीशः</span></td><td><i>vāk</i> + <i>īśaḥ</i> → <i>vāgīśaḥ</i></td><td>владыка речи</td></tr>
<tr><td><span lang="sa" data-iast="vāk" data-cyr="ва̄к">वाक्</span> + <span lang="sa" data-iast="devī" data-cyr="девӣ">देवी</span></td><td><span lang="sa" data-iast="vāgdevī" data-cyr="ва̄гдевӣ">वाग्देवी</span></td><td><i>vāk</i> + <i>devī</i> → <i>vāgdevī</i></td><td>богиня речи</td></tr>
<tr><td><span lang="sa" data-iast="dik" data-cyr="дик">दिक्</span> + <span lang="sa" data-iast="ambaraḥ" data-cyr="амбарах̣">अम्बरः</span></td><td><span lang="sa" data-iast="digambaraḥ" data-cyr="дигамбарах̣">दिगम्बरः</span></td><td><i>dik</i> + <i>ambaraḥ</i> → <i>digambaraḥ</i></td><td>«одетый в стороны света», то есть нагой</td></tr>
<tr><td><span lang="sa" data-iast="ṣaṭ" data-cyr="ш̣ат̣">षट्</span> + <span lang="sa" data-iast="ānanaḥ" data-cyr="а̄нанах̣">आननः</span></td><td><span lang="sa" data-iast="ṣaḍānanaḥ" data-cyr="ш̣ад̣а̄нанах̣">षडाननः</span></td><td><i>ṣaṭ</i> + <i>ānanaḥ</i> → <i>ṣaḍānanaḥ</i></td><td>шестиликий (эпитет бога Сканды)</td></tr>
<tr><td><span lang="sa" data-iast="ap" data-cyr="ап">अप्</span> + <span lang="sa" data-iast="jam" data-cyr="джам">जम्</span></td><td><span lang="sa" data-iast="abjam" data-cyr="абджам">अब्जम्</span></td><td><i>ap</i> + <i>jam</i> → <i>abjam</i></td><td>лотос («рождённый в воде»)</td></tr>
</table>
<p>Слова: <span lang="sa" data-iast="vāk" data-cyr="ва̄к">वाक्</span> (<i>vāk</i>) «речь», <span lang="sa" data-iast="dik" data-cyr="дик">दिक्</span> (<i>dik</i>) «сторона света», <span lang="sa" data-iast="ṣaṭ" data-cyr="ш̣ат̣">षट्</span> (<i>ṣaṭ</i>) «шесть», <span lang="sa" data-iast="ap" data-cyr="ап">अप्</span> (<i>ap</i>) «вода».</p>
<div class="exercise">
<p>Соедините: <span lang="sa" data-iast="dik" data-cyr="дик">दिक्</span> + <span lang="sa" data-iast="vijayaḥ" data-cyr="виджайах̣">विजयः</span> «победа»; <span lang="sa" data-iast="vāk" data-cyr="ва̄к">वाक्</span> + <span lang="sa" data-iast="dānam" data-cyr="да̄нам">दानम्</span> «дар»; <span lang="sa" data-iast="ṣaṭ" data-cyr="ш̣ат̣">षट्</span> + <span lang="sa" data-iast="aṅgam" data-cyr="ан̇гам">अङ्गम्</span> «часть».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="digvijayaḥ" data-cyr="дигвиджайах̣">दिग्विजयः</span> (<i>digvijayaḥ</i>) — «победа во все стороны света»; <span lang="sa" data-iast="vāgdānam" data-cyr="ва̄гда̄нам">वाग्दानम्</span> (<i>vāgdānam</i>) — «обещание» (букв. «дар слова»); <span lang="sa" data-iast="ṣaḍaṅgam" data-cyr="ш̣ад̣ан̇гам">षडङ्गम्</span> (<i>ṣaḍaṅgam</i>) — «шесть частей».</p></details>
</div>
</main>
</body>
</html>
