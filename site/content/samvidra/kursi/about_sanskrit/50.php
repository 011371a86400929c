<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Родные слова: мать, брат, дом</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Родные слова: мать, брат, дом</h1>
<p>В прошлом уроке мы увидели, что санскрит и русский&#160;— дальние родственники. Лучше всего это родство видно в самых старых, самых домашних словах: названиях родни, дома, простых вещей. Вот некоторые из них; санскритские слова даны в основной форме, без окончаний.</p>
<table class="words">
<tr><th>Санскрит</th><th>Латиницей</th><th>Значение</th><th>По-русски</th></tr>
<tr><td><span lang="sa" data-iast="mātṛ" data-cyr="ма̄тр̣">मातृ</span></td><td>mātṛ</td><td>мать</td><td>мать</td></tr>
<tr><td><span lang="sa" data-iast="bhrātṛ" data-cyr="бхра̄тр̣">भ्रातृ</span></td><td>bhrātṛ</td><td>брат</td><td>брат</td></tr>
<tr><td><span lang="sa" data-iast="svasṛ" data-cyr="сваср̣">स्वसृ</span></td><td>svasṛ</td><td>сестра</td><td>сестра</td></tr>
<tr><td><span lang="sa" data-iast="duhitṛ" data-cyr="духитр̣">दुहितृ</span></td><td>duhitṛ</td><td>дочь</td><td>дочь</td></tr>
<tr><td><span lang="sa" data-iast="sūnu" data-cyr="сӯну">सूनु</span></td><td>sūnu</td><td>сын</td><td>сын</td></tr>
<tr><td><span lang="sa" data-iast="vidhavā" data-cyr="видхава̄">विधवा</span></td><td>vidhavā</td><td>вдова</td><td>вдова</td></tr>
<tr><td><span lang="sa" data-iast="dama" data-cyr="дама">दम</span></td><td>dama</td><td>дом</td><td>дом</td></tr>
<tr><td><span lang="sa" data-iast="dvār" data-cyr="два̄р">द्वार्</span></td><td>dvār</td><td>дверь</td><td>дверь</td></tr>
<tr><td><span lang="sa" data-iast="madhu" data-cyr="мадху">मधु</span></td><td>madhu</td><td>мёд, сладость</td><td>мёд</td></tr>
<tr><td><span lang="sa" data-iast="nava" data-cyr="нава">नव</span></td><td>nava</td><td>новый</td><td>новый</td></tr>
<tr><td><span lang="sa" data-iast="agni" data-cyr="агни">अग्नि</span></td><td>agni</td><td>огонь</td><td>огонь</td></tr>
<tr><td><span lang="sa" data-iast="hima" data-cyr="хима">हिम</span></td><td>hima</td><td>снег, холод</td><td>зима</td></tr>
</table>
<p>Не все пары похожи с первого взгляда: звуки за тысячи лет менялись по-разному. Но изменения эти закономерны, и лингвисты умеют проследить их шаг за шагом. А «Гималаи», кстати,&#160;— <em>himālaya</em>, «обитель снега».</p>
<p>Мать, отец, учитель и гость названы и в той части напутствия учителя, что следует за знакомыми нам словами из урока 37.</p>
<blockquote class="verse">
<p class="lines"><span lang="sa" data-iast="mātṛdevo bhava ।" data-cyr="ма̄тр̣дево бхава |">मातृदेवो भव ।</span><br/><span lang="sa" data-iast="pitṛdevo bhava ।" data-cyr="питр̣дево бхава |">पितृदेवो भव ।</span><br/><span lang="sa" data-iast="ācāryadevo bhava ।" data-cyr="а̄ча̄рйадево бхава |">आचार्यदेवो भव ।</span><br/><span lang="sa" data-iast="atithidevo bhava ।" data-cyr="атитхидево бхава |">अतिथिदेवो भव ।</span></p>
<p class="translit">mātṛdevo bhava<br/>pitṛdevo bhava<br/>ācāryadevo bhava<br/>atithidevo bhava</p>
<p class="translation">Пусть мать будет для тебя божеством. Пусть отец будет для тебя божеством. Пусть учитель будет для тебя божеством. Пусть гость будет для тебя божеством.</p>
<cite>«Тайттирия-упанишада», глава 1, раздел 11, стих 2</cite>
</blockquote>
<p class="note">А вот русское «отец» с <em>pitṛ</em> не родственно: оно пришло из другого, ласкового детского слова. Зато <em>pitṛ</em> узнаётся в латинском <em>pater</em> и английском <em>father</em>.</p>
</main>
</body>
</html>
