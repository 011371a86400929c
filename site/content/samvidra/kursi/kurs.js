// The lessons' play buttons: a button of class "play" plays the recording of the <audio> element
// that follows it (the program's own recording of the letter, served by the site).
document.addEventListener("click", function (event) {
  var button = event.target.closest ? event.target.closest("button.play") : null;
  var audio = button && button.nextElementSibling;
  if (!audio || audio.tagName !== "AUDIO")
    return;
  audio.currentTime = 0;
  button.classList.add("playing");
  var done = function () { button.classList.remove("playing"); };
  audio.onended = audio.onerror = done;
  var playing = audio.play();
  if (playing && playing.catch)
    playing.catch(done);
});

// A test page's button of class "answers" opens every answer on the page, or closes them all again.
document.addEventListener("click", function (event) {
  var button = event.target.closest ? event.target.closest("button.answers") : null;
  if (!button)
    return;
  var answers = document.querySelectorAll("details.answer");
  var open = button.getAttribute("aria-pressed") !== "true";
  for (var i = 0; i < answers.length; ++i)
    answers[i].open = open;
  button.setAttribute("aria-pressed", open ? "true" : "false");
  button.textContent = open ? "Скрыть все ответы" : "Показать все ответы";
});
