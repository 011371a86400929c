<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Пять рядов по пять</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Пять рядов по пять</h1>
<p>Двадцать пять согласных санскрита выстроены в квадрат. Каждая строка&#160;— одно место произношения, каждый столбец&#160;— один способ: глухой, глухой с придыханием, звонкий, звонкий с придыханием, носовой.</p>
<table class="syllables">
<tr><th>место</th><th>глухой</th><th>с придыханием</th><th>звонкий</th><th>с придыханием</th><th>носовой</th></tr>
<tr><td>горло</td><td><span lang="sa" data-iast="ka" data-cyr="ка">क</span><br/><em>ka</em></td><td><span lang="sa" data-iast="kha" data-cyr="кха">ख</span><br/><em>kha</em></td><td><span lang="sa" data-iast="ga" data-cyr="га">ग</span><br/><em>ga</em></td><td><span lang="sa" data-iast="gha" data-cyr="гха">घ</span><br/><em>gha</em></td><td><span lang="sa" data-iast="ṅa" data-cyr="н̇а">ङ</span><br/><em>ṅa</em></td></tr>
<tr><td>нёбо</td><td><span lang="sa" data-iast="ca" data-cyr="ча">च</span><br/><em>ca</em></td><td><span lang="sa" data-iast="cha" data-cyr="чха">छ</span><br/><em>cha</em></td><td><span lang="sa" data-iast="ja" data-cyr="джа">ज</span><br/><em>ja</em></td><td><span lang="sa" data-iast="jha" data-cyr="джха">झ</span><br/><em>jha</em></td><td><span lang="sa" data-iast="ña" data-cyr="н̃а">ञ</span><br/><em>ña</em></td></tr>
<tr><td>верх нёба</td><td><span lang="sa" data-iast="ṭa" data-cyr="т̣а">ट</span><br/><em>ṭa</em></td><td><span lang="sa" data-iast="ṭha" data-cyr="т̣ха">ठ</span><br/><em>ṭha</em></td><td><span lang="sa" data-iast="ḍa" data-cyr="д̣а">ड</span><br/><em>ḍa</em></td><td><span lang="sa" data-iast="ḍha" data-cyr="д̣ха">ढ</span><br/><em>ḍha</em></td><td><span lang="sa" data-iast="ṇa" data-cyr="н̣а">ण</span><br/><em>ṇa</em></td></tr>
<tr><td>зубы</td><td><span lang="sa" data-iast="ta" data-cyr="та">त</span><br/><em>ta</em></td><td><span lang="sa" data-iast="tha" data-cyr="тха">थ</span><br/><em>tha</em></td><td><span lang="sa" data-iast="da" data-cyr="да">द</span><br/><em>da</em></td><td><span lang="sa" data-iast="dha" data-cyr="дха">ध</span><br/><em>dha</em></td><td><span lang="sa" data-iast="na" data-cyr="на">न</span><br/><em>na</em></td></tr>
<tr><td>губы</td><td><span lang="sa" data-iast="pa" data-cyr="па">प</span><br/><em>pa</em></td><td><span lang="sa" data-iast="pha" data-cyr="пха">फ</span><br/><em>pha</em></td><td><span lang="sa" data-iast="ba" data-cyr="ба">ब</span><br/><em>ba</em></td><td><span lang="sa" data-iast="bha" data-cyr="бха">भ</span><br/><em>bha</em></td><td><span lang="sa" data-iast="ma" data-cyr="ма">म</span><br/><em>ma</em></td></tr>
</table>
<p>Эти звуки называются <span lang="sa" data-iast="sparśa" data-cyr="спарш́а">स्पर्श</span> (<em>sparśa</em>)&#160;— «касание»: при них язык или губы плотно смыкаются. За квадратом идут четыре «полугласных» <span lang="sa" data-iast="ya ra la va" data-cyr="йа ра ла ва">य र ल व</span>, два шипящих и свистящий <span lang="sa" data-iast="śa ṣa sa" data-cyr="ш́а ш̣а са">श ष स</span> и придыхательный <span lang="sa" data-iast="ha" data-cyr="ха">ह</span>.</p>
<p>Панини дал точное определение: какие звуки считать «одного цвета», однородными.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="tulyāsyaprayatnaṃ savarṇam" data-cyr="тулйа̄сйапрайатнам̣ саварн̣ам">तुल्यास्यप्रयत्नं सवर्णम्</span></p>
<p class="translit">tulyāsyaprayatnaṃ savarṇam</p>
<p class="translation">Звуки с одинаковым местом во рту и одинаковым усилием называются однородными.</p>
<cite>Панини, «Аштадхьяи», книга 1, глава 1, сутра 9</cite>
</blockquote>
<p>Так <span lang="sa" data-iast="a" data-cyr="а">अ</span> и <span lang="sa" data-iast="ā" data-cyr="а̄">आ</span>&#160;— однородны: они различаются только долготой. А <span lang="sa" data-iast="ka" data-cyr="ка">क</span> и <span lang="sa" data-iast="ca" data-cyr="ча">च</span>&#160;— нет: у них разные места. Это определение нужно грамматике, чтобы одним правилом говорить сразу о целой группе звуков.</p>
<p>Квадрат согласных можно выучить в тренажёре «Квадрат спарши».</p>
</main>
</body>
</html>
