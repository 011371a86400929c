<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Где и куда: अत्र, तत्र, यत्र, सर्वत्र</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Где и куда: <span lang="sa" data-iast="atra" data-cyr="атра">अत्र</span>, <span lang="sa" data-iast="tatra" data-cyr="татра">तत्र</span>, <span lang="sa" data-iast="yatra" data-cyr="йатра">यत्र</span>, <span lang="sa" data-iast="sarvatra" data-cyr="сарватра">सर्वत्र</span></h1>
<p>Суффикс <i>tra</i> отвечает на вопрос «где?». От местоимений получается целый ряд:</p>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="kutra" data-cyr="кутра">कुत्र</span></td><td><i>kutra</i></td><td>кутра</td><td>где?</td></tr>
<tr><td><span lang="sa" data-iast="atra" data-cyr="атра">अत्र</span></td><td><i>atra</i></td><td>атра</td><td>здесь</td></tr>
<tr><td><span lang="sa" data-iast="tatra" data-cyr="татра">तत्र</span></td><td><i>tatra</i></td><td>татра</td><td>там</td></tr>
<tr><td><span lang="sa" data-iast="yatra" data-cyr="йатра">यत्र</span></td><td><i>yatra</i></td><td>йатра</td><td>где (в придаточном: «там, где…»)</td></tr>
<tr><td><span lang="sa" data-iast="sarvatra" data-cyr="сарватра">सर्वत्र</span></td><td><i>sarvatra</i></td><td>сарватра</td><td>везде</td></tr>
<tr><td><span lang="sa" data-iast="anyatra" data-cyr="анйатра">अन्यत्र</span></td><td><i>anyatra</i></td><td>анйатра</td><td>в другом месте</td></tr>
</table>
<p>Рядом живёт ряд на <i>tas</i> — «откуда?»: <span lang="sa" data-iast="kutaḥ" data-cyr="кутах̣">कुतः</span> (<i>kutaḥ</i>), <span lang="sa" data-iast="ataḥ" data-cyr="атах̣">अतः</span> (<i>ataḥ</i>) «отсюда, поэтому», <span lang="sa" data-iast="tataḥ" data-cyr="татах̣">ततः</span> (<i>tataḥ</i>) «оттуда, потом», <span lang="sa" data-iast="yataḥ" data-cyr="йатах̣">यतः</span> (<i>yataḥ</i>) «откуда, так как», <span lang="sa" data-iast="sarvataḥ" data-cyr="сарватах̣">सर्वतः</span> (<i>sarvataḥ</i>) «отовсюду». <span lang="sa" data-iast="ataḥ" data-cyr="атах̣">अतः</span> (<i>ataḥ</i>) мы видели в сутре <span lang="sa" data-iast="athāto brahmajijñāsā" data-cyr="атха̄то брахмаджиджн̃а̄са̄">अथातो ब्रह्मजिज्ञासा</span> (<i>athāto brahmajijñāsā</i>) (урок 42).</p>
<div class="exercise">
<p>Переведите: <span lang="sa" data-iast="yatra rāmastatra sītā" data-cyr="йатра ра̄мастатра сӣта̄">यत्र रामस्तत्र सीता</span> (<i>yatra rāmastatra sītā</i>).</p>
<details class="answer"><summary>Показать ответ</summary><p>«Где Рама, там и Сита». Слова: <span lang="sa" data-iast="yatra" data-cyr="йатра">यत्र</span> (<i>yatra</i>), <span lang="sa" data-iast="rāmaḥ" data-cyr="ра̄мах̣">रामः</span> (<i>rāmaḥ</i>) (висарга перед <i>t</i> → <i>s</i>, урок 25), <span lang="sa" data-iast="tatra" data-cyr="татра">तत्र</span> (<i>tatra</i>), <span lang="sa" data-iast="sītā" data-cyr="сӣта̄">सीता</span> (<i>sītā</i>).</p></details>
</div>
</main>
</body>
</html>
