<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Анусвара и конечное म्</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Анусвара и конечное <span lang="sa" data-iast="m" data-cyr="м">म्</span></h1>
<p>Два похожих по звучанию знака легко спутать. Первый — буква <span lang="sa" data-iast="m" data-cyr="м">म्</span> с вирамой на конце слова: это настоящий звук <i>m</i>. Им кончаются многие слова среднего рода в словарной форме:</p>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="vanam" data-cyr="ванам">वनम्</span></td><td><i>vanam</i></td><td>ванам</td><td>лес</td></tr>
<tr><td><span lang="sa" data-iast="phalam" data-cyr="пхалам">फलम्</span></td><td><i>phalam</i></td><td>пхалам</td><td>плод</td></tr>
<tr><td><span lang="sa" data-iast="jalam" data-cyr="джалам">जलम्</span></td><td><i>jalam</i></td><td>джалам</td><td>вода</td></tr>
<tr><td><span lang="sa" data-iast="sukham" data-cyr="сукхам">सुखम्</span></td><td><i>sukham</i></td><td>сукхам</td><td>счастье</td></tr>
</table>
<p>Второй — анусвара, точка над строкой <span lang="sa" data-iast="ṃ" data-cyr="м̣">ं</span>. Она обозначает носовой звук после гласной; его оттенок зависит от следующего звука. Анусвара часто стоит внутри слова:</p>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="saṃskṛtam" data-cyr="сам̣скр̣там">संस्कृतम्</span></td><td><i>saṃskṛtam</i></td><td>сам̣скр̣там</td><td>санскрит (букв. «обработанный, совершенный»)</td></tr>
<tr><td><span lang="sa" data-iast="siṃhaḥ" data-cyr="сим̣хах̣">सिंहः</span></td><td><i>siṃhaḥ</i></td><td>сим̣хах̣</td><td>лев</td></tr>
<tr><td><span lang="sa" data-iast="haṃsaḥ" data-cyr="хам̣сах̣">हंसः</span></td><td><i>haṃsaḥ</i></td><td>хам̣сах̣</td><td>лебедь</td></tr>
<tr><td><span lang="sa" data-iast="aṃśaḥ" data-cyr="ам̣ш́ах̣">अंशः</span></td><td><i>aṃśaḥ</i></td><td>ам̣ш́ах̣</td><td>часть, доля</td></tr>
</table>
<p>А ещё анусвара встаёт на место конечного <span lang="sa" data-iast="m" data-cyr="м">म्</span>, когда следующее слово начинается с согласной: <span lang="sa" data-iast="satyam" data-cyr="сатйам">सत्यम्</span> (<i>satyam</i>) — «истина», но <span lang="sa" data-iast="satyaṃ vada" data-cyr="сатйам̣ вада">सत्यं वद</span> (<i>satyaṃ vada</i>) — «говори истину». Это первое правило сандхи, с которым вы встретились; подробно о нём — в уроке 33.</p>
<div class="exercise">
<p>Где здесь конечное <span lang="sa" data-iast="m" data-cyr="м">म्</span> с вирамой, а где анусвара? Прочитайте: <span lang="sa" data-iast="jñānam" data-cyr="джн̃а̄нам">ज्ञानम्</span>, <span lang="sa" data-iast="vaṃśaḥ" data-cyr="вам̣ш́ах̣">वंशः</span>, <span lang="sa" data-iast="pustakam" data-cyr="пустакам">पुस्तकम्</span>, <span lang="sa" data-iast="saṃsāraḥ" data-cyr="сам̣са̄рах̣">संसारः</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p>Конечное <span lang="sa" data-iast="m" data-cyr="м">म्</span> с вирамой: <span lang="sa" data-iast="jñānam" data-cyr="джн̃а̄нам">ज्ञानम्</span> (<i>jñānam</i>) «знание», <span lang="sa" data-iast="pustakam" data-cyr="пустакам">पुस्तकम्</span> (<i>pustakam</i>) «книга». Анусвара: <span lang="sa" data-iast="vaṃśaḥ" data-cyr="вам̣ш́ах̣">वंशः</span> (<i>vaṃśaḥ</i>) «род», <span lang="sa" data-iast="saṃsāraḥ" data-cyr="сам̣са̄рах̣">संसारः</span> (<i>saṃsāraḥ</i>) «круговорот рождений».</p></details>
</div>
</main>
</body>
</html>
