<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Восемь мест произношения</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Восемь мест произношения</h1>
<p>Индийские знатоки произношения заметили то, к чему европейская фонетика пришла гораздо позже: звуки удобнее всего описывать по тому, где во рту они рождаются и как работает язык. Небольшой стихотворный учебник «Паниния-шикша», связанный по традиции со школой Панини, называет восемь таких мест.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="aṣṭau sthānāni varṇānāmuraḥ kaṇṭhaḥ śirastathā ।" data-cyr="аш̣т̣ау стха̄на̄ни варн̣а̄на̄мурах̣ кан̣т̣хах̣ ш́ирастатха̄ |">अष्टौ स्थानानि वर्णानामुरः कण्ठः शिरस्तथा ।</span><br/><span lang="sa" data-iast="jihvāmūlaṃ ca dantāśca nāsikoṣṭhau ca tālu ca ॥ 13 ॥" data-cyr="джихва̄мӯлам̣ ча данта̄ш́ча на̄сикош̣т̣хау ча та̄лу ча || 13 ||">जिह्वामूलं च दन्ताश्च नासिकोष्ठौ च तालु च ॥ १३ ॥</span></p>
<p class="translit">aṣṭau sthānāni varṇānāmuraḥ kaṇṭhaḥ śirastathā<br/>jihvāmūlaṃ ca dantāśca nāsikoṣṭhau ca tālu ca</p>
<p class="translation">Восемь мест есть у звуков: грудь, горло и голова, корень языка и зубы, нос, губы и нёбо.</p>
<cite>«Паниния-шикша», стих 13</cite>
</blockquote>
<p>Для согласных главное&#160;— пять мест. Из них складываются пять рядов алфавита, от глубины горла до губ:</p>
<table class="words">
<tr><th>место</th><th>как называется ряд</th><th>первый звук ряда</th></tr>
<tr><td>горло</td><td><span lang="sa" data-iast="kaṇṭhya" data-cyr="кан̣т̣хйа">कण्ठ्य</span>&#160;— горловые</td><td><span lang="sa" data-iast="ka" data-cyr="ка">क</span></td></tr>
<tr><td>нёбо</td><td><span lang="sa" data-iast="tālavya" data-cyr="та̄лавйа">तालव्य</span>&#160;— нёбные</td><td><span lang="sa" data-iast="ca" data-cyr="ча">च</span></td></tr>
<tr><td>верх нёба («голова»)</td><td><span lang="sa" data-iast="mūrdhanya" data-cyr="мӯрдханйа">मूर्धन्य</span>&#160;— церебральные</td><td><span lang="sa" data-iast="ṭa" data-cyr="т̣а">ट</span></td></tr>
<tr><td>зубы</td><td><span lang="sa" data-iast="dantya" data-cyr="дантйа">दन्त्य</span>&#160;— зубные</td><td><span lang="sa" data-iast="ta" data-cyr="та">त</span></td></tr>
<tr><td>губы</td><td><span lang="sa" data-iast="oṣṭhya" data-cyr="ош̣т̣хйа">ओष्ठ्य</span>&#160;— губные</td><td><span lang="sa" data-iast="pa" data-cyr="па">प</span></td></tr>
</table>
<p>Поэтому санскритская азбука&#160;— не случайный набор букв, как латинская, а карта рта: она идёт изнутри наружу.</p>
<div class="exercise">
<p>Произнесите медленно «ка», «ча», «та», «па». Где язык или губы смыкаются в каждом случае? А где рождается звук «м»?</p>
<details class="answer"><summary>Показать ответ</summary><p>«Ка»&#160;— у задней части нёба, ближе к горлу; «ча»&#160;— на нёбе; «та»&#160;— у зубов; «па»&#160;— губами. «М» произносится губами, а воздух идёт через нос: носовые звуки имеют своё место и ещё нос.</p></details>
</div>
</main>
</body>
</html>
