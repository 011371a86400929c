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
