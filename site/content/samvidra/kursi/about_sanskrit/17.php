<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Священный слог ОМ</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Священный слог ОМ</h1>
<p>Слогом ОМ начинают и заканчивают чтение Вед, молитвы и многие книги. Его называют <span lang="sa" data-iast="praṇava" data-cyr="пран̣ава">प्रणव</span> (<em>praṇava</em>)&#160;— «возглас, хвала»&#160;— и пишут особым знаком <span lang="sa" data-iast="oṁ" data-cyr="ом̇">ॐ</span>.</p>
<p>По правилам санскрита звуки «а» и «у» сливаются в «о». Поэтому мудрецы слышали в ОМ три звука: «а», «у» и «м». Короткая «Мандукья-упанишада»&#160;— в ней всего двенадцать стихов&#160;— сопоставляет их с тремя состояниями человека: бодрствованием, сном со сновидениями и глубоким сном. А тишина, наступающая после звука,&#160;— это четвёртое, высшее состояние.</p>
<p>Вот её первые слова.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="omityetadakṣaramidaṃ sarvaṃ tasyopavyākhyānaṃ" data-cyr="омитйетадакш̣арамидам̣ сарвам̣ тасйопавйа̄кхйа̄нам̣">ओमित्येतदक्षरमिदं सर्वं तस्योपव्याख्यानं</span><br/><span lang="sa" data-iast="bhūtaṃ bhavadbhaviṣyaditi sarvamoṅkāra eva ।" data-cyr="бхӯтам̣ бхавадбхавиш̣йадити сарвамон̇ка̄ра эва |">भूतं भवद्भविष्यदिति सर्वमोङ्कार एव ।</span></p>
<p class="translit">omityetadakṣaramidaṃ sarvaṃ tasyopavyākhyānaṃ<br/>bhūtaṃ bhavadbhaviṣyaditi sarvamoṅkāra eva</p>
<p class="translation">Ом&#160;— этот слог есть всё это. Вот его разъяснение: прошедшее, настоящее, будущее&#160;— всё это только звук Ом.</p>
<cite>«Мандукья-упанишада», стих 1</cite>
</blockquote>
<p>Знак <span lang="sa" data-iast="oṁ" data-cyr="ом̇">ॐ</span>&#160;— особая лигатура. Как она складывается из частей, рассказывает урок о нём в курсе «Алфавит Деванагари».</p>
</main>
</body>
</html>
