<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>«Самвидра» в соцсетях</title>
<link rel="stylesheet" href="/style.css">
</head>
<body>
<main>
<h1>«Самвидра» в соцсетях</h1>
<p>Здесь собраны страницы программы «Самвидра» в социальных сетях. Своих страниц там у программы пока нет; когда они появятся, ссылки на них будут на этих страницах.</p>
<ul>
<li><a href="/samvidra/social/vkontakte/">ВКонтакте</a></li>
<li><a href="/samvidra/social/facebook/">Facebook</a></li>
<li><a href="/samvidra/social/odnoklassniki/">Одноклассники</a></li>
<li><a href="/samvidra/social/telegram/">Телеграм</a></li>
</ul>
<p>Написать авторам можно из самой программы: «О программе» → «Связаться с автором».</p>
<p class="home"><a href="/samvidra/">На главную страницу программы «Самвидра»</a></p>
</main>
</body>
</html>
