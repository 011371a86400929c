<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Курс пройден!</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
<script src="/samvidra/kursi/kurs.js" defer="defer"></script>
</head>
<body>
<main>
<h1>Курс пройден!</h1>
<div class="says">
<img src="/samvidra/pictures/samvidra.svg" alt="Самвидра"/>
<blockquote><p>Поздравляю! Вы выучили весь алфавит деванагари: гласные и их значки, все согласные, вираму, анусвару, висаргу, лигатуры и священный слог <span lang="sa" data-iast="oṁ" data-cyr="ом̇">ॐ</span>. Теперь любое санскритское слово вы сможете прочесть.</p></blockquote>
</div>
<h2>Весь алфавит</h2>
<p>Гласные:</p>
<table class="syllables">
<tr><td><span class="read" lang="sa" data-iast="a" data-cyr="а">अ</span></td><td><span class="read" lang="sa" data-iast="ā" data-cyr="а̄">आ</span></td><td><span class="read" lang="sa" data-iast="i" data-cyr="и">इ</span></td><td><span class="read" lang="sa" data-iast="ī" data-cyr="ӣ">ई</span></td><td><span class="read" lang="sa" data-iast="u" data-cyr="у">उ</span></td><td><span class="read" lang="sa" data-iast="ū" data-cyr="ӯ">ऊ</span></td><td><span class="read" lang="sa" data-iast="ṛ" data-cyr="р̣">ऋ</span></td></tr>
<tr><td><span class="read" lang="sa" data-iast="ṝ" data-cyr="р̣̄">ॠ</span></td><td><span class="read" lang="sa" data-iast="ḷ" data-cyr="л̣">ऌ</span></td><td><span class="read" lang="sa" data-iast="ḹ" data-cyr="л̣̄">ॡ</span></td><td><span class="read" lang="sa" data-iast="e" data-cyr="э">ए</span></td><td><span class="read" lang="sa" data-iast="ai" data-cyr="аи">ऐ</span></td><td><span class="read" lang="sa" data-iast="o" data-cyr="о">ओ</span></td><td><span class="read" lang="sa" data-iast="au" data-cyr="ау">औ</span></td></tr>
</table>
<p>Согласные по месту (строки) и способу образования (столбцы) — так их располагает санскритская грамматика:</p>
<!-- generated: varga -->
<table class="syllables varga">
<tr><th></th><th>глухой</th><th>глухой с выдохом</th><th>звонкий</th><th>звонкий с выдохом</th><th>носовой</th></tr>
<tr><th>гортанный<br/><i>kaṇṭhya</i></th><td><span class="read" lang="sa" data-iast="ka" data-cyr="ка">क</span></td><td><span class="read" lang="sa" data-iast="kha" data-cyr="кха">ख</span></td><td><span class="read" lang="sa" data-iast="ga" data-cyr="га">ग</span></td><td><span class="read" lang="sa" data-iast="gha" data-cyr="гха">घ</span></td><td><span class="read" lang="sa" data-iast="ṅa" data-cyr="н̇а">ङ</span></td></tr>
<tr><th>нёбный<br/><i>tālavya</i></th><td><span class="read" lang="sa" data-iast="ca" data-cyr="ча">च</span></td><td><span class="read" lang="sa" data-iast="cha" data-cyr="чха">छ</span></td><td><span class="read" lang="sa" data-iast="ja" data-cyr="джа">ज</span></td><td><span class="read" lang="sa" data-iast="jha" data-cyr="джха">झ</span></td><td><span class="read" lang="sa" data-iast="ña" data-cyr="н̃а">ञ</span></td></tr>
<tr><th>верхненёбный<br/><i>mūrdhanya</i></th><td><span class="read" lang="sa" data-iast="ṭa" data-cyr="т̣а">ट</span></td><td><span class="read" lang="sa" data-iast="ṭha" data-cyr="т̣ха">ठ</span></td><td><span class="read" lang="sa" data-iast="ḍa" data-cyr="д̣а">ड</span></td><td><span class="read" lang="sa" data-iast="ḍha" data-cyr="д̣ха">ढ</span></td><td><span class="read" lang="sa" data-iast="ṇa" data-cyr="н̣а">ण</span></td></tr>
<tr><th>зубной<br/><i>dantya</i></th><td><span class="read" lang="sa" data-iast="ta" data-cyr="та">त</span></td><td><span class="read" lang="sa" data-iast="tha" data-cyr="тха">थ</span></td><td><span class="read" lang="sa" data-iast="da" data-cyr="да">द</span></td><td><span class="read" lang="sa" data-iast="dha" data-cyr="дха">ध</span></td><td><span class="read" lang="sa" data-iast="na" data-cyr="на">न</span></td></tr>
<tr><th>губной<br/><i>oṣṭhya</i></th><td><span class="read" lang="sa" data-iast="pa" data-cyr="па">प</span></td><td><span class="read" lang="sa" data-iast="pha" data-cyr="пха">फ</span></td><td><span class="read" lang="sa" data-iast="ba" data-cyr="ба">ब</span></td><td><span class="read" lang="sa" data-iast="bha" data-cyr="бха">भ</span></td><td><span class="read" lang="sa" data-iast="ma" data-cyr="ма">म</span></td></tr>
</table>
<table class="syllables varga">
<tr><th>полугласный<br/><i>antaḥstha</i></th><td><span class="read" lang="sa" data-iast="ya" data-cyr="йа">य</span></td><td><span class="read" lang="sa" data-iast="ra" data-cyr="ра">र</span></td><td><span class="read" lang="sa" data-iast="la" data-cyr="ла">ल</span></td><td><span class="read" lang="sa" data-iast="va" data-cyr="ва">व</span></td></tr>
<tr><th>шипящий<br/><i>uṣman</i></th><td><span class="read" lang="sa" data-iast="śa" data-cyr="ш́а">श</span></td><td><span class="read" lang="sa" data-iast="ṣa" data-cyr="ш̣а">ष</span></td><td><span class="read" lang="sa" data-iast="sa" data-cyr="са">स</span></td><td><span class="read" lang="sa" data-iast="ha" data-cyr="ха">ह</span></td></tr>
</table>
<!-- end of generated -->
<h2>Что дальше</h2>
<ul>
<li>Закрепите буквы в тренажёрах «С деванагари на кириллицу и другие системы» и «С кириллицы и других систем на деванагари» во вкладке «Тренировки»; теперь в их настройках можно выбрать все буквы.</li>
<li>Тренажёры «Классификация звуков санскрита» и «Определение звука по классификациям» научат узнавать свойства звуков, а «Лигатуры» — читать сложные сочетания согласных.</li>
<li>Курс «Цифры деванагари» научит читать цифры, а курс учеников Шрилы Тиламана — читать короткие стихи. Оба вы найдёте во вкладке «Курсы».</li>
</ul>
</main>
</body>
</html>
