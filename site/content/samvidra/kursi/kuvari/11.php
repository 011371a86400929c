<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8"/>
<title>Сандхи अ + अ во фразах</title>
<link rel="stylesheet" href="/samvidra/kursi/kurs.css"/>
</head>
<body>
<main>
<h1>Сандхи <span lang="sa" data-iast="a" data-cyr="а">अ</span> + <span lang="sa" data-iast="a" data-cyr="а">अ</span> во фразах</h1>
<p>То же правило действует и на стыке отдельных слов. Самые частые служебные слова сливаются так постоянно, что их стоит узнавать с первого взгляда:</p>
<table class="words">
<tr><th>Части</th><th>Вместе</th><th>Чтение</th><th>Значение</th></tr>
<tr><td><span lang="sa" data-iast="na" data-cyr="на">न</span> + <span lang="sa" data-iast="asti" data-cyr="асти">अस्ति</span></td><td><span lang="sa" data-iast="nāsti" data-cyr="на̄сти">नास्ति</span></td><td><i>na</i> + <i>asti</i> → <i>nāsti</i></td><td>нет, не есть</td></tr>
<tr><td><span lang="sa" data-iast="ca" data-cyr="ча">च</span> + <span lang="sa" data-iast="api" data-cyr="апи">अपि</span></td><td><span lang="sa" data-iast="cāpi" data-cyr="ча̄пи">चापि</span></td><td><i>ca</i> + <i>api</i> → <i>cāpi</i></td><td>и также</td></tr>
<tr><td><span lang="sa" data-iast="atha" data-cyr="атха">अथ</span> + <span lang="sa" data-iast="ataḥ" data-cyr="атах̣">अतः</span></td><td><span lang="sa" data-iast="athātaḥ" data-cyr="атха̄тах̣">अथातः</span></td><td><i>atha</i> + <i>ataḥ</i> → <i>athātaḥ</i></td><td>итак, теперь</td></tr>
<tr><td><span lang="sa" data-iast="tathā" data-cyr="татха̄">तथा</span> + <span lang="sa" data-iast="api" data-cyr="апи">अपि</span></td><td><span lang="sa" data-iast="tathāpi" data-cyr="татха̄пи">तथापि</span></td><td><i>tathā</i> + <i>api</i> → <i>tathāpi</i></td><td>всё же, тем не менее</td></tr>
</table>
<p>Читая текст, помните: долгая <i>ā</i> посреди слитного написания может скрывать стык двух слов. Если слово не узнаётся, попробуйте разделить его на этом месте — на <i>a</i> + <i>a</i>, <i>a</i> + <i>ā</i>, <i>ā</i> + <i>a</i> или <i>ā</i> + <i>ā</i>.</p>
<div class="exercise">
<p>Разделите на слова: <span lang="sa" data-iast="nāpi" data-cyr="на̄пи">नापि</span>, <span lang="sa" data-iast="cātra" data-cyr="ча̄тра">चात्र</span>. И соедините: <span lang="sa" data-iast="tathā" data-cyr="татха̄">तथा</span> + <span lang="sa" data-iast="asti" data-cyr="асти">अस्ति</span>.</p>
<details class="answer"><summary>Показать ответ</summary><p><span lang="sa" data-iast="nāpi" data-cyr="на̄пи">नापि</span> (<i>nāpi</i>) = <span lang="sa" data-iast="na" data-cyr="на">न</span> (<i>na</i>) + <span lang="sa" data-iast="api" data-cyr="апи">अपि</span> (<i>api</i>) «и не»; <span lang="sa" data-iast="cātra" data-cyr="ча̄тра">चात्र</span> (<i>cātra</i>) = <span lang="sa" data-iast="ca" data-cyr="ча">च</span> (<i>ca</i>) + <span lang="sa" data-iast="atra" data-cyr="атра">अत्र</span> (<i>atra</i>) «и здесь»; <span lang="sa" data-iast="tathā" data-cyr="татха̄">तथा</span> (<i>tathā</i>) + <span lang="sa" data-iast="asti" data-cyr="асти">अस्ति</span> (<i>asti</i>) = <span lang="sa" data-iast="tathāsti" data-cyr="татха̄сти">तथास्ति</span> (<i>tathāsti</i>) «так и есть».</p></details>
</div>
</main>
</body>
</html>
