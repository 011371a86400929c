<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Творительный падеж: देवेन</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Творительный падеж: <span lang="sa" data-iast="devena" data-cyr="девена">देवेन</span></h1>
<p>Третий падеж отвечает на вопросы «кем? чем?» и «с кем?». Он называет орудие или того, с кем вместе: «пишет пером», «идёт с другом». Окончание у слов на <i>a</i> — <i>ena</i>: <span lang="sa" data-iast="devaḥ" data-cyr="девах̣">देवः</span> (<i>devaḥ</i>) → <span lang="sa" data-iast="devena" data-cyr="девена">देवेन</span> (<i>devena</i>).</p>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="hastena" data-cyr="хастена">हस्तेन</span></td><td><i>hastena</i></td><td>хастена</td><td>рукой</td></tr>
<tr><td><span lang="sa" data-iast="rathena" data-cyr="ратхена">रथेन</span></td><td><i>rathena</i></td><td>ратхена</td><td>на колеснице (колесницей)</td></tr>
<tr><td><span lang="sa" data-iast="satyena" data-cyr="сатйена">सत्येन</span></td><td><i>satyena</i></td><td>сатйена</td><td>истиной</td></tr>
<tr><td><span lang="sa" data-iast="rāmeṇa" data-cyr="ра̄мен̣а">रामेण</span></td><td><i>rāmeṇa</i></td><td>ра̄мен̣а</td><td>Рамой, с Рамой</td></tr>
</table>
<p>Посмотрите на <span lang="sa" data-iast="rāmeṇa" data-cyr="ра̄мен̣а">रामेण</span> (<i>rāmeṇa</i>): после <i>r</i> в том же слове <i>n</i> окончания стал <i>ṇ</i> — это правило урока 39. Так же <span lang="sa" data-iast="putreṇa" data-cyr="путрен̣а">पुत्रेण</span> (<i>putreṇa</i>) «сыном» и <span lang="sa" data-iast="vṛkṣeṇa" data-cyr="вр̣кш̣ен̣а">वृक्षेण</span> (<i>vṛkṣeṇa</i>) «деревом».</p>
<p>Для «вместе с» добавляют слово <span lang="sa" data-iast="saha" data-cyr="саха">सह</span> (<i>saha</i>): <span lang="sa" data-iast="rāmeṇa saha" data-cyr="ра̄мен̣а саха">रामेण सह</span> (<i>rāmeṇa saha</i>) — «вместе с Рамой».</p>
<div class="exercise">
<p>Поставьте в третий падеж: <span lang="sa" data-iast="aśvaḥ" data-cyr="аш́вах̣">अश्वः</span> (<i>aśvaḥ</i>), <span lang="sa" data-iast="mitram" data-cyr="митрам">मित्रम्</span> (<i>mitram</i>) («друг»), <span lang="sa" data-iast="grāmaḥ" data-cyr="гра̄мах̣">ग्रामः</span> (<i>grāmaḥ</i>). Где появится <i>ṇ</i>?</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="aśvena" data-cyr="аш́вена">अश्वेन</span> (<i>aśvena</i>), <span lang="sa" data-iast="mitreṇa" data-cyr="митрен̣а">मित्रेण</span> (<i>mitreṇa</i>), <span lang="sa" data-iast="grāmeṇa" data-cyr="гра̄мен̣а">ग्रामेण</span> (<i>grāmeṇa</i>). В <span lang="sa" data-iast="mitreṇa" data-cyr="митрен̣а">मित्रेण</span> (<i>mitreṇa</i>) и <span lang="sa" data-iast="grāmeṇa" data-cyr="гра̄мен̣а">ग्रामेण</span> (<i>grāmeṇa</i>) есть <i>r</i> перед <i>n</i>, и между ними нет согласных, мешающих правилу (только гласные, <i>m</i>), поэтому <i>n</i> → <i>ṇ</i>. В <span lang="sa" data-iast="aśvena" data-cyr="аш́вена">अश्वेन</span> (<i>aśvena</i>) <i>r</i> нет.</p></details>
</div>
</main>
</body>
</html>
