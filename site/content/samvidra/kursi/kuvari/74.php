<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Отрицание: अ- и अन्-</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Отрицание: <span lang="sa" data-iast="a" data-cyr="а">अ</span>- и <span lang="sa" data-iast="an" data-cyr="ан">अन्</span>-</h1>
<p>Частица «не» внутри слова — это <span lang="sa" data-iast="a" data-cyr="а">अ</span> (<i>a</i>) перед согласной и <span lang="sa" data-iast="an" data-cyr="ан">अन्</span> (<i>an</i>) перед гласной. Как русское «не-» и «без-».</p>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="dharmaḥ → adharmaḥ" data-cyr="дхармах̣ → адхармах̣">धर्मः → अधर्मः</span></td><td><i>dharmaḥ → adharmaḥ</i></td><td>дхармах̣ → адхармах̣</td><td>дхарма → беззаконие</td></tr>
<tr><td><span lang="sa" data-iast="jñānam → ajñānam" data-cyr="джн̃а̄нам → аджн̃а̄нам">ज्ञानम् → अज्ञानम्</span></td><td><i>jñānam → ajñānam</i></td><td>джн̃а̄нам → аджн̃а̄нам</td><td>знание → незнание</td></tr>
<tr><td><span lang="sa" data-iast="satyam → asatyam" data-cyr="сатйам → асатйам">सत्यम् → असत्यम्</span></td><td><i>satyam → asatyam</i></td><td>сатйам → асатйам</td><td>истина → ложь</td></tr>
<tr><td><span lang="sa" data-iast="mṛta → amṛta" data-cyr="мр̣та → амр̣та">मृत → अमृत</span></td><td><i>mṛta → amṛta</i></td><td>мр̣та → амр̣та</td><td>смертный, умерший → бессмертный; нектар бессмертия</td></tr>
<tr><td><span lang="sa" data-iast="antaḥ → ananta" data-cyr="антах̣ → ананта">अन्तः → अनन्त</span></td><td><i>antaḥ → ananta</i></td><td>антах̣ → ананта</td><td>конец → бесконечный</td></tr>
<tr><td><span lang="sa" data-iast="ādi → anādi" data-cyr="а̄ди → ана̄ди">आदि → अनादि</span></td><td><i>ādi → anādi</i></td><td>а̄ди → ана̄ди</td><td>начало → безначальный</td></tr>
</table>
<p><span lang="sa" data-iast="amṛtam" data-cyr="амр̣там">अमृतम्</span> (<i>amṛtam</i>) мы читали в уроке 43 («веди меня к бессмертию»), <span lang="sa" data-iast="anantam" data-cyr="анантам">अनन्तम्</span> (<i>anantam</i>) прочтём в уроке 89, а <span lang="sa" data-iast="adharmasya" data-cyr="адхармасйа">अधर्मस्य</span> (<i>adharmasya</i>) — в «Гите», 4.7 (урок 87).</p>
<div class="exercise">
<p>Образуйте слова с отрицанием: <span lang="sa" data-iast="nitya" data-cyr="нитйа">नित्य</span> (<i>nitya</i>) «вечный», <span lang="sa" data-iast="ucita" data-cyr="учита">उचित</span> (<i>ucita</i>) «подходящий», <span lang="sa" data-iast="karma" data-cyr="карма">कर्म</span> (<i>karma</i>) «действие».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="anitya" data-cyr="анитйа">अनित्य</span> (<i>anitya</i>) «преходящий», <span lang="sa" data-iast="anucita" data-cyr="анучита">अनुचित</span> (<i>anucita</i>) «неподходящий» (перед гласной — <span lang="sa" data-iast="an" data-cyr="ан">अन्</span> (<i>an</i>)), <span lang="sa" data-iast="akarma" data-cyr="акарма">अकर्म</span> (<i>akarma</i>) «бездействие» (в «Гите», 2.47: <span lang="sa" data-iast="akarmaṇi" data-cyr="акарман̣и">अकर्मणि</span> (<i>akarmaṇi</i>), урок 84).</p></details>
</div>
</main>
</body>
</html>
