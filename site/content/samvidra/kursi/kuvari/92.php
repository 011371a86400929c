<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Читаем: «Ригведа», 1.164.46</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Читаем: «Ригведа», 1.164.46</h1>
<p>Один из самых известных стихов Ригведы: мудрецы называют единое многими именами.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="indraṃ mitraṃ varuṇamagnimāhuratho divyaḥ sa suparṇo garutmān ।" data-cyr="индрам̣ митрам̣ варун̣амагнима̄хуратхо дивйах̣ са супарн̣о гарутма̄н |">इन्द्रं मित्रं वरुणमग्निमाहुरथो दिव्यः स सुपर्णो गरुत्मान् ।</span><br/><span lang="sa" data-iast="ekaṃ sadviprā bahudhā vadantyagniṃ yamaṃ mātariśvānamāhuḥ ॥ 46 ॥" data-cyr="экам̣ садвипра̄ бахудха̄ вадантйагним̣ йамам̣ ма̄тариш́ва̄нама̄хух̣ || 46 ||">एकं सद्विप्रा बहुधा वदन्त्यग्निं यमं मातरिश्वानमाहुः ॥ ४६ ॥</span></p>
<p class="translit">indraṃ mitraṃ varuṇamagnimāhuratho divyaḥ sa suparṇo garutmān |<br/>ekaṃ sadviprā bahudhā vadantyagniṃ yamaṃ mātariśvānamāhuḥ || 46 ||</p>
<p class="translation">Его называют Индрой, Митрой, Варуной, Агни, а ещё он — небесный прекраснокрылый Гарутман. Единое сущее мудрецы называют по-разному: Агни, Ямой, Матаришваном.</p>
<cite>«Ригведа», мандала 1, гимн 164, стих 46</cite>
</blockquote>
<table>
<tr><th>Слово</th><th>Значение</th><th>Сандхи и форма</th></tr>
<tr><td><span lang="sa" data-iast="indram" data-cyr="индрам">इन्द्रम्</span> (<i>indram</i>), <span lang="sa" data-iast="mitram" data-cyr="митрам">मित्रम्</span> (<i>mitram</i>), <span lang="sa" data-iast="varuṇam" data-cyr="варун̣ам">वरुणम्</span> (<i>varuṇam</i>), <span lang="sa" data-iast="agnim" data-cyr="агним">अग्निम्</span> (<i>agnim</i>)</td><td>Индру, Митру, Варуну, Агни</td><td>2-й падеж (урок 52)</td></tr>
<tr><td><span lang="sa" data-iast="āhuḥ" data-cyr="а̄хух̣">आहुः</span> (<i>āhuḥ</i>)</td><td>называют</td><td>перед гласной → <span lang="sa" data-iast="āhur" data-cyr="а̄хур">आहुर्</span> (<i>āhur</i>) (урок 30)</td></tr>
<tr><td><span lang="sa" data-iast="atho" data-cyr="атхо">अथो</span> (<i>atho</i>)</td><td>а также</td><td></td></tr>
<tr><td><span lang="sa" data-iast="divyaḥ" data-cyr="дивйах̣">दिव्यः</span> (<i>divyaḥ</i>)</td><td>небесный</td><td></td></tr>
<tr><td><span lang="sa" data-iast="saḥ" data-cyr="сах̣">सः</span> (<i>saḥ</i>)</td><td>он</td><td>перед согласной → <span lang="sa" data-iast="sa" data-cyr="са">स</span> (<i>sa</i>) (урок 31)</td></tr>
<tr><td><span lang="sa" data-iast="suparṇaḥ" data-cyr="супарн̣ах̣">सुपर्णः</span> (<i>suparṇaḥ</i>)</td><td>прекраснокрылый</td><td>перед <i>g</i> → <span lang="sa" data-iast="suparṇo" data-cyr="супарн̣о">सुपर्णो</span> (<i>suparṇo</i>) (урок 26)</td></tr>
<tr><td><span lang="sa" data-iast="garutmān" data-cyr="гарутма̄н">गरुत्मान्</span> (<i>garutmān</i>)</td><td>Гарутман (небесная птица)</td><td></td></tr>
<tr><td><span lang="sa" data-iast="ekam" data-cyr="экам">एकम्</span> (<i>ekam</i>) <span lang="sa" data-iast="sat" data-cyr="сат">सत्</span> (<i>sat</i>)</td><td>единое сущее</td><td><span lang="sa" data-iast="sat" data-cyr="сат">सत्</span> (<i>sat</i>) перед <i>v</i> → <span lang="sa" data-iast="sad" data-cyr="сад">सद्</span> (<i>sad</i>) (урок 35)</td></tr>
<tr><td><span lang="sa" data-iast="viprāḥ" data-cyr="випра̄х̣">विप्राः</span> (<i>viprāḥ</i>)</td><td>вдохновенные мудрецы</td><td>перед <i>b</i> → <span lang="sa" data-iast="viprā" data-cyr="випра̄">विप्रा</span> (<i>viprā</i>) (урок 29)</td></tr>
<tr><td><span lang="sa" data-iast="bahudhā" data-cyr="бахудха̄">बहुधा</span> (<i>bahudhā</i>)</td><td>многообразно</td><td></td></tr>
<tr><td><span lang="sa" data-iast="vadanti" data-cyr="ваданти">वदन्ति</span> (<i>vadanti</i>)</td><td>говорят</td><td>+ <span lang="sa" data-iast="agnim" data-cyr="агним">अग्निम्</span> (<i>agnim</i>) → <span lang="sa" data-iast="vadantyagnim" data-cyr="вадантйагним">वदन्त्यग्निम्</span> (<i>vadantyagnim</i>) (урок 20)</td></tr>
<tr><td><span lang="sa" data-iast="yamam" data-cyr="йамам">यमम्</span> (<i>yamam</i>), <span lang="sa" data-iast="mātariśvānam" data-cyr="ма̄тариш́ва̄нам">मातरिश्वानम्</span> (<i>mātariśvānam</i>)</td><td>Яму, Матаришвана</td><td>2-й падеж</td></tr>
</table>
<div class="exercise">
<p>Разделите на слова вторую строку стиха (без номера) и запишите слова без сандхи.</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="ekam sat viprāḥ bahudhā vadanti agnim yamam mātariśvānam āhuḥ" data-cyr="экам сат випра̄х̣ бахудха̄ ваданти агним йамам ма̄тариш́ва̄нам а̄хух̣">एकम् सत् विप्राः बहुधा वदन्ति अग्निम् यमम् मातरिश्वानम् आहुः</span> (<i>ekam sat viprāḥ bahudhā vadanti agnim yamam mātariśvānam āhuḥ</i>).</p></details>
</div>
</main>
</body>
</html>
