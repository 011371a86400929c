<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Висарга на конце слова</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Висарга на конце слова</h1>
<p>Знак <span lang="sa" data-iast="ḥ" data-cyr="х̣">ः</span> — висаргу — вы встречали в курсе алфавита. В текстах он попадается на каждом шагу: висаргой кончаются многие частые окончания, и прежде всего окончание слов вроде «бог» или «человек» в роли подлежащего.</p>
<p>Висарга — глухой выдох после гласной, лёгкое «х». Во многих традициях чтения в конце фразы после неё слегка повторяют предыдущую гласную, как эхо: после выдоха в <span lang="sa" data-iast="devaḥ" data-cyr="девах̣">देवः</span> (<i>devaḥ</i>) слышится короткое <i>a</i>, в <span lang="sa" data-iast="muniḥ" data-cyr="муних̣">मुनिः</span> (<i>muniḥ</i>) — короткое <i>i</i>.</p>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="devaḥ" data-cyr="девах̣">देवः</span></td><td><i>devaḥ</i></td><td>девах̣</td><td>бог</td></tr>
<tr><td><span lang="sa" data-iast="naraḥ" data-cyr="нарах̣">नरः</span></td><td><i>naraḥ</i></td><td>нарах̣</td><td>человек</td></tr>
<tr><td><span lang="sa" data-iast="gajaḥ" data-cyr="гаджах̣">गजः</span></td><td><i>gajaḥ</i></td><td>гаджах̣</td><td>слон</td></tr>
<tr><td><span lang="sa" data-iast="rāmaḥ" data-cyr="ра̄мах̣">रामः</span></td><td><i>rāmaḥ</i></td><td>ра̄мах̣</td><td>Рама (имя)</td></tr>
<tr><td><span lang="sa" data-iast="namaḥ" data-cyr="намах̣">नमः</span></td><td><i>namaḥ</i></td><td>намах̣</td><td>поклон</td></tr>
<tr><td><span lang="sa" data-iast="punaḥ" data-cyr="пунах̣">पुनः</span></td><td><i>punaḥ</i></td><td>пунах̣</td><td>снова</td></tr>
<tr><td><span lang="sa" data-iast="muniḥ" data-cyr="муних̣">मुनिः</span></td><td><i>muniḥ</i></td><td>муних̣</td><td>мудрец</td></tr>
<tr><td><span lang="sa" data-iast="guruḥ" data-cyr="гурух̣">गुरुः</span></td><td><i>guruḥ</i></td><td>гурух̣</td><td>учитель</td></tr>
</table>
<p>Висарга бывает и внутри слова: <span lang="sa" data-iast="duḥkham" data-cyr="дух̣кхам">दुःखम्</span> (<i>duḥkham</i>) — «страдание».</p>
<p class="note">В связном тексте висарга на конце слова часто исчезает или превращается в другой звук — смотря по тому, с чего начинается следующее слово. Этому посвящены уроки 25–32.</p>
<div class="exercise">
<p>Прочитайте и запишите чтение: <span lang="sa" data-iast="aśvaḥ" data-cyr="аш́вах̣">अश्वः</span>, <span lang="sa" data-iast="kaviḥ" data-cyr="кавих̣">कविः</span>, <span lang="sa" data-iast="bhānuḥ" data-cyr="бха̄нух̣">भानुः</span>, <span lang="sa" data-iast="antaḥ" data-cyr="антах̣">अन्तः</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="aśvaḥ" data-cyr="аш́вах̣">अश्वः</span> (<i>aśvaḥ</i>) — «конь»; <span lang="sa" data-iast="kaviḥ" data-cyr="кавих̣">कविः</span> (<i>kaviḥ</i>) — «поэт»; <span lang="sa" data-iast="bhānuḥ" data-cyr="бха̄нух̣">भानुः</span> (<i>bhānuḥ</i>) — «солнце, луч»; <span lang="sa" data-iast="antaḥ" data-cyr="антах̣">अन्तः</span> (<i>antaḥ</i>) — «внутри».</p></details>
</div>
</main>
</body>
</html>
