<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>«Самвидра» в Телеграме</title>
<link rel="stylesheet" href="/style.css">
</head>
<body>
<main>
<h1>«Самвидра» в Телеграме</h1>
<p>Своей страницы в Телеграме у программы «Самвидра» пока нет. Когда она появится, ссылка на неё будет здесь, и там можно будет писать авторам с пометкой «Самвидра», делиться отзывами и новостями учёбы.</p>
<p>А пока написать авторам можно из самой программы: «О программе» → «Связаться с автором». Новости программы — на странице <a href="/samvidra/follow/">«Подписаться»</a>.</p>
<p><a href="/samvidra/social/">Все страницы «Самвидры» в соцсетях</a></p>
<p class="home"><a href="/samvidra/">На главную страницу программы «Самвидра»</a></p>
</main>
</body>
</html>
