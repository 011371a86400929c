<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Гуна: अ + इ = ए</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Гуна: <span lang="sa" data-iast="a" data-cyr="а">अ</span> + <span lang="sa" data-iast="i" data-cyr="и">इ</span> = <span lang="sa" data-iast="e" data-cyr="э">ए</span></h1>
<p>Когда <i>a</i> или <i>ā</i> встречается с <i>i</i> или <i>ī</i>, обе гласные заменяет одна — <i>e</i>, гуна гласной <i>i</i>.</p>
<table class="words">
<tr><th>Части</th><th>Вместе</th><th>Чтение</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="deva" data-cyr="дева">देव</span> + <span lang="sa" data-iast="indraḥ" data-cyr="индрах̣">इन्द्रः</span></td><td><span lang="sa" data-iast="devendraḥ" data-cyr="девендрах̣">देवेन्द्रः</span></td><td><i>deva</i> + <i>indraḥ</i> → <i>devendraḥ</i></td><td>Индра, царь богов</td></tr>
<tr><td><span lang="sa" data-iast="gaṇa" data-cyr="ган̣а">गण</span> + <span lang="sa" data-iast="īśaḥ" data-cyr="ӣш́ах̣">ईशः</span></td><td><span lang="sa" data-iast="gaṇeśaḥ" data-cyr="ган̣еш́ах̣">गणेशः</span></td><td><i>gaṇa</i> + <i>īśaḥ</i> → <i>gaṇeśaḥ</i></td><td>Ганеша («владыка свиты»)</td></tr>
<tr><td><span lang="sa" data-iast="mahā" data-cyr="маха̄">महा</span> + <span lang="sa" data-iast="īśvaraḥ" data-cyr="ӣш́варах̣">ईश्वरः</span></td><td><span lang="sa" data-iast="maheśvaraḥ" data-cyr="махеш́варах̣">महेश्वरः</span></td><td><i>mahā</i> + <i>īśvaraḥ</i> → <i>maheśvaraḥ</i></td><td>великий владыка</td></tr>
<tr><td><span lang="sa" data-iast="sura" data-cyr="сура">सुर</span> + <span lang="sa" data-iast="indraḥ" data-cyr="индрах̣">इन्द्रः</span></td><td><span lang="sa" data-iast="surendraḥ" data-cyr="сурендрах̣">सुरेन्द्रः</span></td><td><i>sura</i> + <i>indraḥ</i> → <i>surendraḥ</i></td><td>владыка богов</td></tr>
<tr><td><span lang="sa" data-iast="na" data-cyr="на">न</span> + <span lang="sa" data-iast="iti" data-cyr="ити">इति</span></td><td><span lang="sa" data-iast="neti" data-cyr="нети">नेति</span></td><td><i>na</i> + <i>iti</i> → <i>neti</i></td><td>«не так»</td></tr>
</table>
<p>Правило Панини для этого и двух следующих уроков:</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="ādguṇaḥ ।" data-cyr="а̄дгун̣ах̣ |">आद्गुणः ।</span></p>
<p class="translit">ādguṇaḥ |</p>
<p class="translation">«После <i>a</i> — гуна»: <i>a</i> или <i>ā</i> вместе со следующей <i>i</i>, <i>u</i> или <i>ṛ</i> заменяется гуной.</p>
<cite>Панини, «Аштадхьяи», сутра 6.1.87</cite>
</blockquote>
<div class="exercise">
<p>Соедините: <span lang="sa" data-iast="rāma" data-cyr="ра̄ма">राम</span> + <span lang="sa" data-iast="īśvaraḥ" data-cyr="ӣш́варах̣">ईश्वरः</span>; <span lang="sa" data-iast="mahā" data-cyr="маха̄">महा</span> + <span lang="sa" data-iast="indraḥ" data-cyr="индрах̣">इन्द्रः</span>; <span lang="sa" data-iast="yathā" data-cyr="йатха̄">यथा</span> «как» + <span lang="sa" data-iast="iṣṭam" data-cyr="иш̣т̣ам">इष्टम्</span> «желаемое».</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="rāmeśvaraḥ" data-cyr="ра̄меш́варах̣">रामेश्वरः</span> (<i>rāmeśvaraḥ</i>) — «владыка Рамы»; <span lang="sa" data-iast="mahendraḥ" data-cyr="махендрах̣">महेन्द्रः</span> (<i>mahendraḥ</i>) — «великий Индра»; <span lang="sa" data-iast="yatheṣṭam" data-cyr="йатхеш̣т̣ам">यथेष्टम्</span> (<i>yatheṣṭam</i>) — «сколько угодно, как хочется».</p></details>
</div>
</main>
</body>
</html>
