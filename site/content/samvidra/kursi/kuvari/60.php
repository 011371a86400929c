<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Средний род: फलम्</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Средний род: <span lang="sa" data-iast="phalam" data-cyr="пхалам">फलम्</span></h1>
<p>Слова на <i>a</i> бывают и среднего рода: <span lang="sa" data-iast="phalam" data-cyr="пхалам">फलम्</span> (<i>phalam</i>) «плод», <span lang="sa" data-iast="jñānam" data-cyr="джн̃а̄нам">ज्ञानम्</span> (<i>jñānam</i>) «знание», <span lang="sa" data-iast="satyam" data-cyr="сатйам">सत्यम्</span> (<i>satyam</i>) «истина», <span lang="sa" data-iast="vanam" data-cyr="ванам">वनम्</span> (<i>vanam</i>) «лес», <span lang="sa" data-iast="gṛham" data-cyr="гр̣хам">गृहम्</span> (<i>gṛham</i>) «дом». Они склоняются как <span lang="sa" data-iast="deva" data-cyr="дева">देव</span> (<i>deva</i>), и отличаются только в 1-м, 2-м и 8-м падежах:</p>
<table class="words">
<tr><th>Падеж</th><th>Единственное</th><th>Двойственное</th><th>Множественное</th></tr>
<tr><td>1</td><td><span lang="sa" data-iast="phalam" data-cyr="пхалам">फलम्</span></td><td><span lang="sa" data-iast="phale" data-cyr="пхале">फले</span></td><td><span lang="sa" data-iast="phalāni" data-cyr="пхала̄ни">फलानि</span></td></tr>
<tr><td>2</td><td><span lang="sa" data-iast="phalam" data-cyr="пхалам">फलम्</span></td><td><span lang="sa" data-iast="phale" data-cyr="пхале">फले</span></td><td><span lang="sa" data-iast="phalāni" data-cyr="пхала̄ни">फलानि</span></td></tr>
<tr><td>8</td><td><span lang="sa" data-iast="phala" data-cyr="пхала">फल</span></td><td><span lang="sa" data-iast="phale" data-cyr="пхале">फले</span></td><td><span lang="sa" data-iast="phalāni" data-cyr="пхала̄ни">फलानि</span></td></tr>
</table>
<p>Остальные формы — как у <span lang="sa" data-iast="deva" data-cyr="дева">देव</span> (<i>deva</i>): <span lang="sa" data-iast="phalena" data-cyr="пхалена">फलेन</span> (<i>phalena</i>), <span lang="sa" data-iast="phalāya" data-cyr="пхала̄йа">फलाय</span> (<i>phalāya</i>), <span lang="sa" data-iast="phalāt" data-cyr="пхала̄т">फलात्</span> (<i>phalāt</i>), <span lang="sa" data-iast="phalasya" data-cyr="пхаласйа">फलस्य</span> (<i>phalasya</i>), <span lang="sa" data-iast="phale" data-cyr="пхале">फले</span> (<i>phale</i>); <span lang="sa" data-iast="phaleṣu" data-cyr="пхалеш̣у">फलेषु</span> (<i>phaleṣu</i>), <span lang="sa" data-iast="phalānām" data-cyr="пхала̄на̄м">फलानाम्</span> (<i>phalānām</i>) и так далее.</p>
<p>Как и в русском, у среднего рода 1-й и 2-й падежи всегда совпадают: «дерево растёт» и «вижу дерево».</p>
<div class="exercise">
<p>Переведите: «Мальчик ест плоды». «Мы живём в лесу».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="bālaḥ phalāni khādati" data-cyr="ба̄лах̣ пхала̄ни кха̄дати">बालः फलानि खादति</span> (<i>bālaḥ phalāni khādati</i>) (в живом тексте <span lang="sa" data-iast="bālaḥ" data-cyr="ба̄лах̣">बालः</span> (<i>bālaḥ</i>) перед <i>ph</i> не меняется). <span lang="sa" data-iast="vane vasāmaḥ" data-cyr="ване васа̄мах̣">वने वसामः</span> (<i>vane vasāmaḥ</i>).</p></details>
</div>
</main>
</body>
</html>
