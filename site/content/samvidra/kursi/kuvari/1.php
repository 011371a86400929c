<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Читаем простые слова</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Читаем простые слова</h1>
<p>Алфавит позади — теперь будем читать слова. Начнём с коротких слов без лигатур: в них каждая согласная стоит отдельно, с гласной по умолчанию <i>a</i> или со знаком другой гласной.</p>
<p>Читайте вслух и не спешите. Долгую гласную тяните примерно вдвое дольше краткой: во втором слоге <span lang="sa" data-iast="nadī" data-cyr="надӣ">नदी</span> (<i>nadī</i>) гласная <i>ī</i> долгая.</p>
<table class="words">
<tr><th>Слово</th><th>IAST</th><th>Кириллица</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="deva" data-cyr="дева">देव</span></td><td><i>deva</i></td><td>дева</td><td>бог</td></tr>
<tr><td><span lang="sa" data-iast="nara" data-cyr="нара">नर</span></td><td><i>nara</i></td><td>нара</td><td>человек, мужчина</td></tr>
<tr><td><span lang="sa" data-iast="vana" data-cyr="вана">वन</span></td><td><i>vana</i></td><td>вана</td><td>лес</td></tr>
<tr><td><span lang="sa" data-iast="jala" data-cyr="джала">जल</span></td><td><i>jala</i></td><td>джала</td><td>вода</td></tr>
<tr><td><span lang="sa" data-iast="phala" data-cyr="пхала">फल</span></td><td><i>phala</i></td><td>пхала</td><td>плод</td></tr>
<tr><td><span lang="sa" data-iast="gaja" data-cyr="гаджа">गज</span></td><td><i>gaja</i></td><td>гаджа</td><td>слон</td></tr>
<tr><td><span lang="sa" data-iast="sukha" data-cyr="сукха">सुख</span></td><td><i>sukha</i></td><td>сукха</td><td>счастье, радость</td></tr>
<tr><td><span lang="sa" data-iast="guru" data-cyr="гуру">गुरु</span></td><td><i>guru</i></td><td>гуру</td><td>учитель</td></tr>
<tr><td><span lang="sa" data-iast="nadī" data-cyr="надӣ">नदी</span></td><td><i>nadī</i></td><td>надӣ</td><td>река</td></tr>
<tr><td><span lang="sa" data-iast="devī" data-cyr="девӣ">देवी</span></td><td><i>devī</i></td><td>девӣ</td><td>богиня</td></tr>
</table>
<p>В словарях санскритские имена записывают основой — формой без окончания, как в этой таблице. В тексте к основе всегда прибавляется окончание; как это делается, вы узнаете очень скоро.</p>
<div class="exercise">
<p>Прочитайте слова и запишите их чтение латиницей (IAST) или кириллицей: <span lang="sa" data-iast="kamala" data-cyr="камала">कमल</span>, <span lang="sa" data-iast="nayana" data-cyr="найана">नयन</span>, <span lang="sa" data-iast="madhu" data-cyr="мадху">मधु</span>, <span lang="sa" data-iast="sādhu" data-cyr="са̄дху">साधु</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="kamala" data-cyr="камала">कमल</span> (<i>kamala</i>) — «лотос»; <span lang="sa" data-iast="nayana" data-cyr="найана">नयन</span> (<i>nayana</i>) — «глаз»; <span lang="sa" data-iast="madhu" data-cyr="мадху">मधु</span> (<i>madhu</i>) — «мёд»; <span lang="sa" data-iast="sādhu" data-cyr="са̄дху">साधु</span> (<i>sādhu</i>) — «добрый, праведный человек». Значения мы не спрашивали, но теперь вы знаете ещё четыре слова.</p></details>
</div>
</main>
</body>
</html>
