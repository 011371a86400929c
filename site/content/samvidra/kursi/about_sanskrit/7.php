<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Шикша — наука о произношении</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Шикша — наука о произношении</h1>
<p>Когда весь священный текст хранится в памяти, ошибка в одном звуке может исказить смысл. Поэтому в Древней Индии рано возникла особая наука о произношении&#160;— <span lang="sa" data-iast="śikṣā" data-cyr="ш́икш̣а̄">शिक्षा</span> (<em>śikṣā</em>). Она описывала, где и как рождается каждый звук, как долго он длится, на какой слог падает тон и как слова соединяются в речи. Для каждой ведийской школы были составлены подробные руководства по произношению&#160;— пратишакхьи.</p>
<p>В «Тайттирия-упанишаде» есть короткий урок, который перечисляет шесть предметов этой науки. Он похож на оглавление учебника.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="oṁ śīkṣāṃ vyākhyāsyāmaḥ ।" data-cyr="ом̇ ш́ӣкш̣а̄м̣ вйа̄кхйа̄сйа̄мах̣ |">ॐ शीक्षां व्याख्यास्यामः ।</span><br/><span lang="sa" data-iast="varṇaḥ svaraḥ । mātrā balam ।" data-cyr="варн̣ах̣ сварах̣ | ма̄тра̄ балам |">वर्णः स्वरः । मात्रा बलम् ।</span><br/><span lang="sa" data-iast="sāma santānaḥ ।" data-cyr="са̄ма санта̄нах̣ |">साम सन्तानः ।</span><br/><span lang="sa" data-iast="ityuktaḥ śīkṣādhyāyaḥ ॥" data-cyr="итйуктах̣ ш́ӣкш̣а̄дхйа̄йах̣ ||">इत्युक्तः शीक्षाध्यायः ॥</span></p>
<p class="translit">oṁ śīkṣāṃ vyākhyāsyāmaḥ<br/>varṇaḥ svaraḥ mātrā balam<br/>sāma santānaḥ<br/>ityuktaḥ śīkṣādhyāyaḥ</p>
<p class="translation">Ом. Мы изложим учение о произношении: звук, тон, долгота, усилие, ровность, связность. Так сказан урок о произношении.</p>
<cite>«Тайттирия-упанишада», глава 1, раздел 2</cite>
</blockquote>
<table class="words">
<tr><th>слово</th><th>что оно значит в шикше</th></tr>
<tr><td><span lang="sa" data-iast="varṇaḥ" data-cyr="варн̣ах̣">वर्णः</span></td><td>звук, буква</td></tr>
<tr><td><span lang="sa" data-iast="svaraḥ" data-cyr="сварах̣">स्वरः</span></td><td>тон, музыкальное ударение (в других текстах&#160;— ещё и гласный звук)</td></tr>
<tr><td><span lang="sa" data-iast="mātrā" data-cyr="ма̄тра̄">मात्रा</span></td><td>долгота: краткий, долгий, протяжный</td></tr>
<tr><td><span lang="sa" data-iast="balam" data-cyr="балам">बलम्</span></td><td>усилие, с которым произносят звук</td></tr>
<tr><td><span lang="sa" data-iast="sāma" data-cyr="са̄ма">साम</span></td><td>ровное, уравновешенное произношение</td></tr>
<tr><td><span lang="sa" data-iast="santānaḥ" data-cyr="санта̄нах̣">सन्तानः</span></td><td>связность: как звуки сливаются на стыке слов</td></tr>
</table>
<p class="note">Здесь слово пишется с долгим «ī»: <span lang="sa" data-iast="śīkṣā" data-cyr="ш́ӣкш̣а̄">शीक्षा</span>. Так его записывает сама упанишада; обычное написание&#160;— <span lang="sa" data-iast="śikṣā" data-cyr="ш́икш̣а̄">शिक्षा</span>.</p>
<p>Тренажёры «Правильное расположение языка» и «Классификация звуков санскрита»&#160;— это шикша для сегодняшнего ученика.</p>
</main>
</body>
</html>
