<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Двойственное число: देवौ</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Двойственное число: <span lang="sa" data-iast="devau" data-cyr="девау">देवौ</span></h1>
<p>Как и у глагола (урок 46), у имени есть двойственное число — для двоих. У слов на <i>a</i> мужского рода форм всего три на все восемь падежей:</p>
<table class="words">
<tr><th>Падежи</th><th>Форма</th><th>Перевод</th></tr>
<tr><td>1-й, 2-й, 8-й</td><td><span lang="sa" data-iast="devau" data-cyr="девау">देवौ</span> (<i>devau</i>)</td><td>два бога, двух богов, о два бога!</td></tr>
<tr><td>3-й, 4-й, 5-й</td><td><span lang="sa" data-iast="devābhyām" data-cyr="дева̄бхйа̄м">देवाभ्याम्</span> (<i>devābhyām</i>)</td><td>двумя богами, двум богам, от двух богов</td></tr>
<tr><td>6-й, 7-й</td><td><span lang="sa" data-iast="devayoḥ" data-cyr="девайох̣">देवयोः</span> (<i>devayoḥ</i>)</td><td>двух богов, в двух богах</td></tr>
</table>
<p>Двойственное число любят для пар: <span lang="sa" data-iast="hastau" data-cyr="хастау">हस्तौ</span> (<i>hastau</i>) «две руки», <span lang="sa" data-iast="netre" data-cyr="нетре">नेत्रे</span> (<i>netre</i>) «два глаза» (это слово среднего рода, о нём — в уроке 60), <span lang="sa" data-iast="rāmalakṣmaṇau" data-cyr="ра̄малакш̣ман̣ау">रामलक्ष्मणौ</span> (<i>rāmalakṣmaṇau</i>) «Рама и Лакшмана» (урок 81).</p>
<p>Глагол при двух действующих тоже стоит в двойственном числе: <span lang="sa" data-iast="aśvau gacchataḥ" data-cyr="аш́вау гаччхатах̣">अश्वौ गच्छतः</span> (<i>aśvau gacchataḥ</i>) — «два коня идут».</p>
<div class="exercise">
<p>Переведите: «Два мальчика читают». «Два слона стоят в деревне». (<span lang="sa" data-iast="bālaḥ" data-cyr="ба̄лах̣">बालः</span> (<i>bālaḥ</i>) — мальчик, <span lang="sa" data-iast="gajaḥ" data-cyr="гаджах̣">गजः</span> (<i>gajaḥ</i>) — слон.)</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="bālau paṭhataḥ" data-cyr="ба̄лау пат̣хатах̣">बालौ पठतः</span> (<i>bālau paṭhataḥ</i>). <span lang="sa" data-iast="gajau grāme tiṣṭhataḥ" data-cyr="гаджау гра̄ме тиш̣т̣хатах̣">गजौ ग्रामे तिष्ठतः</span> (<i>gajau grāme tiṣṭhataḥ</i>).</p></details>
</div>
</main>
</body>
</html>
