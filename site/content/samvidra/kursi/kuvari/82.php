<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Повторение: образование слов</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Повторение: образование слов</h1>
<p>Соберём способы делать слова, которые мы узнали.</p>
<table>
<tr><th>Способ</th><th>Пример</th></tr>
<tr><td>приставка</td><td><span lang="sa" data-iast="āgacchati" data-cyr="а̄гаччхати">आगच्छति</span> (<i>āgacchati</i>), <span lang="sa" data-iast="sambhavati" data-cyr="самбхавати">सम्भवति</span> (<i>sambhavati</i>)</td></tr>
<tr><td>отрицание <span lang="sa" data-iast="a" data-cyr="а">अ</span> (<i>a</i>) / <span lang="sa" data-iast="an" data-cyr="ан">अन्</span> (<i>an</i>)</td><td><span lang="sa" data-iast="adharmaḥ" data-cyr="адхармах̣">अधर्मः</span> (<i>adharmaḥ</i>), <span lang="sa" data-iast="anantaḥ" data-cyr="анантах̣">अनन्तः</span> (<i>anantaḥ</i>)</td></tr>
<tr><td>причастие на <span lang="sa" data-iast="ta" data-cyr="та">त</span> (<i>ta</i>)</td><td><span lang="sa" data-iast="gataḥ" data-cyr="гатах̣">गतः</span> (<i>gataḥ</i>), <span lang="sa" data-iast="kṛtam" data-cyr="кр̣там">कृतम्</span> (<i>kṛtam</i>)</td></tr>
<tr><td>деепричастие на <span lang="sa" data-iast="tvā" data-cyr="тва̄">त्वा</span> (<i>tvā</i>) / <span lang="sa" data-iast="ya" data-cyr="йа">य</span> (<i>ya</i>)</td><td><span lang="sa" data-iast="gatvā" data-cyr="гатва̄">गत्वा</span> (<i>gatvā</i>), <span lang="sa" data-iast="vihāya" data-cyr="виха̄йа">विहाय</span> (<i>vihāya</i>)</td></tr>
<tr><td>инфинитив на <span lang="sa" data-iast="tum" data-cyr="тум">तुम्</span> (<i>tum</i>)</td><td><span lang="sa" data-iast="gantum" data-cyr="гантум">गन्तुम्</span> (<i>gantum</i>)</td></tr>
<tr><td>отвлечённое имя на <span lang="sa" data-iast="tva" data-cyr="тва">त्व</span> (<i>tva</i>) / <span lang="sa" data-iast="tā" data-cyr="та̄">ता</span> (<i>tā</i>)</td><td><span lang="sa" data-iast="amṛtatvam" data-cyr="амр̣татвам">अमृतत्वम्</span> (<i>amṛtatvam</i>), <span lang="sa" data-iast="ekatā" data-cyr="эката̄">एकता</span> (<i>ekatā</i>)</td></tr>
<tr><td>вриддхи</td><td><span lang="sa" data-iast="pāṇḍava" data-cyr="па̄н̣д̣ава">पाण्डव</span> (<i>pāṇḍava</i>), <span lang="sa" data-iast="vaidika" data-cyr="ваидика">वैदिक</span> (<i>vaidika</i>)</td></tr>
<tr><td>сложное слово</td><td><span lang="sa" data-iast="dharmakṣetram" data-cyr="дхармакш̣етрам">धर्मक्षेत्रम्</span> (<i>dharmakṣetram</i>), <span lang="sa" data-iast="rāmalakṣmaṇau" data-cyr="ра̄малакш̣ман̣ау">रामलक्ष्मणौ</span> (<i>rāmalakṣmaṇau</i>), <span lang="sa" data-iast="nīlakaṇṭhaḥ" data-cyr="нӣлакан̣т̣хах̣">नीलकण्ठः</span> (<i>nīlakaṇṭhaḥ</i>)</td></tr>
</table>
<div class="exercise">
<p>Разберите слово <span lang="sa" data-iast="ajñāta" data-cyr="аджн̃а̄та">अज्ञात</span> (<i>ajñāta</i>) и слово <span lang="sa" data-iast="dṛṣṭapūrva" data-cyr="др̣ш̣т̣апӯрва">दृष्टपूर्व</span> (<i>dṛṣṭapūrva</i>) «виденный прежде» (<span lang="sa" data-iast="pūrva" data-cyr="пӯрва">पूर्व</span> (<i>pūrva</i>) — «прежде»).</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="ajñāta" data-cyr="аджн̃а̄та">अज्ञात</span> (<i>ajñāta</i>) = <span lang="sa" data-iast="a" data-cyr="а">अ</span> (<i>a</i>) «не» + <span lang="sa" data-iast="jñāta" data-cyr="джн̃а̄та">ज्ञात</span> (<i>jñāta</i>) «узнанный» (от <span lang="sa" data-iast="jñā" data-cyr="джн̃а̄">ज्ञा</span>): «неизвестный». <span lang="sa" data-iast="dṛṣṭapūrva" data-cyr="др̣ш̣т̣апӯрва">दृष्टपूर्व</span> (<i>dṛṣṭapūrva</i>) = <span lang="sa" data-iast="dṛṣṭa" data-cyr="др̣ш̣т̣а">दृष्ट</span> (<i>dṛṣṭa</i>) «увиденный» (от <span lang="sa" data-iast="dṛś" data-cyr="др̣ш́">दृश्</span>) + <span lang="sa" data-iast="pūrva" data-cyr="пӯрва">पूर्व</span> (<i>pūrva</i>): сложное слово.</p></details>
</div>
</main>
</body>
</html>
