<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Самые частые имена</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Самые частые имена</h1>
<p>Вот слова, которые встречаются в классических текстах на каждой странице. Многие вы уже знаете.</p>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="dharmaḥ" data-cyr="дхармах̣">धर्मः</span></td><td><i>dharmaḥ</i></td><td>дхармах̣</td><td>дхарма: долг, закон, праведность</td></tr>
<tr><td><span lang="sa" data-iast="karma" data-cyr="карма">कर्म</span></td><td><i>karma</i></td><td>карма</td><td>действие, дело (ср. род)</td></tr>
<tr><td><span lang="sa" data-iast="ātmā" data-cyr="а̄тма̄">आत्मा</span></td><td><i>ātmā</i></td><td>а̄тма̄</td><td>«я», душа, сам</td></tr>
<tr><td><span lang="sa" data-iast="brahma" data-cyr="брахма">ब्रह्म</span></td><td><i>brahma</i></td><td>брахма</td><td>Брахман (ср. род)</td></tr>
<tr><td><span lang="sa" data-iast="lokaḥ" data-cyr="локах̣">लोकः</span></td><td><i>lokaḥ</i></td><td>локах̣</td><td>мир, люди</td></tr>
<tr><td><span lang="sa" data-iast="janaḥ" data-cyr="джанах̣">जनः</span></td><td><i>janaḥ</i></td><td>джанах̣</td><td>человек, люди</td></tr>
<tr><td><span lang="sa" data-iast="rājā" data-cyr="ра̄джа̄">राजा</span></td><td><i>rājā</i></td><td>ра̄джа̄</td><td>царь</td></tr>
<tr><td><span lang="sa" data-iast="putraḥ" data-cyr="путрах̣">पुत्रः</span></td><td><i>putraḥ</i></td><td>путрах̣</td><td>сын</td></tr>
<tr><td><span lang="sa" data-iast="jñānam" data-cyr="джн̃а̄нам">ज्ञानम्</span></td><td><i>jñānam</i></td><td>джн̃а̄нам</td><td>знание</td></tr>
<tr><td><span lang="sa" data-iast="satyam" data-cyr="сатйам">सत्यम्</span></td><td><i>satyam</i></td><td>сатйам</td><td>истина</td></tr>
<tr><td><span lang="sa" data-iast="manaḥ" data-cyr="манах̣">मनः</span></td><td><i>manaḥ</i></td><td>манах̣</td><td>ум (ср. род)</td></tr>
<tr><td><span lang="sa" data-iast="sukham" data-cyr="сукхам">सुखम्</span></td><td><i>sukham</i></td><td>сукхам</td><td>счастье</td></tr>
<tr><td><span lang="sa" data-iast="duḥkham" data-cyr="дух̣кхам">दुःखम्</span></td><td><i>duḥkham</i></td><td>дух̣кхам</td><td>страдание</td></tr>
</table>
<p><span lang="sa" data-iast="karma" data-cyr="карма">कर्म</span> (<i>karma</i>), <span lang="sa" data-iast="ātmā" data-cyr="а̄тма̄">आत्मा</span> (<i>ātmā</i>), <span lang="sa" data-iast="brahma" data-cyr="брахма">ब्रह्म</span> (<i>brahma</i>), <span lang="sa" data-iast="rājā" data-cyr="ра̄джа̄">राजा</span> (<i>rājā</i>), <span lang="sa" data-iast="manaḥ" data-cyr="манах̣">मनः</span> (<i>manaḥ</i>) склоняются иначе, чем <span lang="sa" data-iast="deva" data-cyr="дева">देव</span> (<i>deva</i>): их основы кончаются на согласную. Это темы следующей ступени, а пока их достаточно узнавать: <span lang="sa" data-iast="karmaṇi" data-cyr="карман̣и">कर्मणि</span> (<i>karmaṇi</i>) «в действии», <span lang="sa" data-iast="ātmānam" data-cyr="а̄тма̄нам">आत्मानम्</span> (<i>ātmānam</i>) «себя», <span lang="sa" data-iast="rājñaḥ" data-cyr="ра̄джн̃ах̣">राज्ञः</span> (<i>rājñaḥ</i>) «царя».</p>
<div class="exercise">
<p>Переведите: <span lang="sa" data-iast="sukhaṃ duḥkhaṃ ca" data-cyr="сукхам̣ дух̣кхам̣ ча">सुखं दुःखं च</span> (<i>sukhaṃ duḥkhaṃ ca</i>), <span lang="sa" data-iast="lokasya rājā" data-cyr="локасйа ра̄джа̄">लोकस्य राजा</span> (<i>lokasya rājā</i>), <span lang="sa" data-iast="satyaṃ jñānam" data-cyr="сатйам̣ джн̃а̄нам">सत्यं ज्ञानम्</span> (<i>satyaṃ jñānam</i>).</p>
<details class="answer"><summary>Показать ответ</summary><p>«Счастье и страдание», «царь мира», «истина, знание» (последнее — из «Тайттирия-упанишады», урок 89).</p></details>
</div>
</main>
</body>
</html>
