<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Читаем: «Ригведа», 10.191.2</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Читаем: «Ригведа», 10.191.2</h1>
<p>Ригведа — древнейший памятник санскрита. Её язык старше классического, но многое в нём уже понятно нам. Этот стих взят из последнего гимна Ригведы — призыва к согласию.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="saṃ gacchadhvaṃ saṃ vadadhvaṃ saṃ vo manāṃsi jānatām ।" data-cyr="сам̣ гаччхадхвам̣ сам̣ вададхвам̣ сам̣ во мана̄м̣си джа̄ната̄м |">सं गच्छध्वं सं वदध्वं सं वो मनांसि जानताम् ।</span><br/><span lang="sa" data-iast="devā bhāgaṃ yathā pūrve saṃjānānā upāsate ॥ 2 ॥" data-cyr="дева̄ бха̄гам̣ йатха̄ пӯрве сам̣джа̄на̄на̄ упа̄сате || 2 ||">देवा भागं यथा पूर्वे संजानाना उपासते ॥ २ ॥</span></p>
<p class="translit">saṃ gacchadhvaṃ saṃ vadadhvaṃ saṃ vo manāṃsi jānatām |<br/>devā bhāgaṃ yathā pūrve saṃjānānā upāsate || 2 ||</p>
<p class="translation">Сходитесь вместе, говорите вместе, пусть ваши умы будут согласны — как боги прежних времён, согласные, занимают свою долю (в жертве).</p>
<cite>«Ригведа», мандала 10, гимн 191, стих 2</cite>
</blockquote>
<p class="note">В Ригведе над слогами ставят знаки ударения; мы их здесь опускаем.</p>
<table>
<tr><th>Слово</th><th>Значение</th><th>Заметки</th></tr>
<tr><td><span lang="sa" data-iast="sam" data-cyr="сам">सम्</span> (<i>sam</i>)</td><td>вместе</td><td>приставка (урок 73); в Ведах она может стоять отдельно от глагола</td></tr>
<tr><td><span lang="sa" data-iast="gacchadhvam" data-cyr="гаччхадхвам">गच्छध्वम्</span> (<i>gacchadhvam</i>)</td><td>идите</td><td>повелительное наклонение, «вы» (многие)</td></tr>
<tr><td><span lang="sa" data-iast="vadadhvam" data-cyr="вададхвам">वदध्वम्</span> (<i>vadadhvam</i>)</td><td>говорите</td><td>так же</td></tr>
<tr><td><span lang="sa" data-iast="vaḥ" data-cyr="вах̣">वः</span> (<i>vaḥ</i>)</td><td>ваши</td><td>краткая форма; перед <i>m</i> → <span lang="sa" data-iast="vo" data-cyr="во">वो</span> (<i>vo</i>) (урок 26)</td></tr>
<tr><td><span lang="sa" data-iast="manāṃsi" data-cyr="мана̄м̣си">मनांसि</span> (<i>manāṃsi</i>)</td><td>умы</td><td>мн. число от <span lang="sa" data-iast="manaḥ" data-cyr="манах̣">मनः</span> (<i>manaḥ</i>) (урок 71)</td></tr>
<tr><td><span lang="sa" data-iast="jānatām" data-cyr="джа̄ната̄м">जानताम्</span> (<i>jānatām</i>)</td><td>пусть познают, пусть будут согласны</td><td></td></tr>
<tr><td><span lang="sa" data-iast="devāḥ" data-cyr="дева̄х̣">देवाः</span> (<i>devāḥ</i>)</td><td>боги</td><td>перед звонкой → <span lang="sa" data-iast="devā" data-cyr="дева̄">देवा</span> (<i>devā</i>) (урок 29)</td></tr>
<tr><td><span lang="sa" data-iast="bhāgam" data-cyr="бха̄гам">भागम्</span> (<i>bhāgam</i>)</td><td>долю</td><td></td></tr>
<tr><td><span lang="sa" data-iast="yathā" data-cyr="йатха̄">यथा</span> (<i>yathā</i>)</td><td>как</td><td>урок 69</td></tr>
<tr><td><span lang="sa" data-iast="pūrve" data-cyr="пӯрве">पूर्वे</span> (<i>pūrve</i>)</td><td>прежние</td><td>1-й падеж мн. числа</td></tr>
<tr><td><span lang="sa" data-iast="saṃjānānāḥ" data-cyr="сам̣джа̄на̄на̄х̣">संजानानाः</span> (<i>saṃjānānāḥ</i>)</td><td>согласные, единодушные</td><td>перед гласной → <span lang="sa" data-iast="saṃjānānā" data-cyr="сам̣джа̄на̄на̄">संजानाना</span> (<i>saṃjānānā</i>) (урок 29)</td></tr>
<tr><td><span lang="sa" data-iast="upāsate" data-cyr="упа̄сате">उपासते</span> (<i>upāsate</i>)</td><td>садятся подле, почитают</td><td></td></tr>
</table>
<div class="exercise">
<p>Сколько раз в стихе встречается <span lang="sa" data-iast="sam" data-cyr="сам">सम्</span> (<i>sam</i>)? Найдите все его появления, считая и те, где оно слилось со словом.</p>
<details class="answer"><summary>Показать ответ</summary><p>Четыре раза: три в первой строке (<span lang="sa" data-iast="saṃ gacchadhvaṃ" data-cyr="сам̣ гаччхадхвам̣">सं गच्छध्वं</span> (<i>saṃ gacchadhvaṃ</i>), <span lang="sa" data-iast="saṃ vadadhvaṃ" data-cyr="сам̣ вададхвам̣">सं वदध्वं</span> (<i>saṃ vadadhvaṃ</i>), <span lang="sa" data-iast="saṃ vo" data-cyr="сам̣ во">सं वो</span> (<i>saṃ vo</i>)) и в слове <span lang="sa" data-iast="saṃjānānāḥ" data-cyr="сам̣джа̄на̄на̄х̣">संजानानाः</span> (<i>saṃjānānāḥ</i>).</p></details>
</div>
</main>
</body>
</html>
