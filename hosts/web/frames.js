// The picture on the canvas and the program's waits for input. The program
// sleeps between its requests for input: a key poll wakes after a frame, or
// after a second once the screen has settled (main.cpp), a line input when its
// cursor blinks; input wakes it at once. While the tab is hidden nothing is
// drawn and no timer runs: the program sleeps until the tab is shown again or
// input comes.
'use strict';

(function(page) {
  var WIDTH = 640, HEIGHT = 350;
  var waiter = null;
  // What the program drew while the tab was hidden, drawn once it is shown.
  var unshown = {};

  function $(id) { return document.getElementById(id); }

  function draw(canvasId, image, x, y) { $(canvasId).getContext('2d').putImageData(image, x, y); }

  page.showPicture = function(rgba) {
    var image = new ImageData(new Uint8ClampedArray(rgba), WIDTH, HEIGHT);
    if (document.hidden) unshown.picture = image;
    else draw('picture', image, 0, 0);
    if (page.times.programPicture === undefined) page.times.programPicture = performance.now();
    if (page.times.firstPicture === undefined) page.times.firstPicture = page.times.programPicture;
    if (page.screenChanged) page.screenChanged();
  };

  // The part of the overlay (RGBA, 640 x 350) at (x, y), `width` by `height`
  // pixels, changed: only that part is copied. While hidden, the whole
  // overlay is kept to be drawn at once when shown.
  page.showOverlay = function(rgba, x, y, width, height) {
    if (document.hidden) {
      unshown.overlay = new ImageData(new Uint8ClampedArray(rgba), WIDTH, HEIGHT);
      return;
    }
    var part = new Uint8ClampedArray(width * height * 4);
    for (var row = 0; row < height; row++) {
      var from = ((y + row) * WIDTH + x) * 4;
      part.set(rgba.subarray(from, from + width * 4), row * width * 4);
    }
    draw('overlay', new ImageData(part, width, height), x, y);
  };

  page.showPointerDrawn = function(shown) {
    $('screen').classList.toggle('pointer-drawn', shown);
    if (page.pointerShownChanged) page.pointerShownChanged(shown);
  };

  // The first moment a key reaches the program: it waits for input, and the
  // page gives it input (its folder is this tab's).
  function markFirstPoll() {
    if (page.times.firstPoll === undefined && page.takesInput()) page.times.firstPoll = performance.now();
  }

  // The page starts giving input: the program may be waiting already.
  page.inputOpened = function() {
    if (waiter) markFirstPoll();
  };

  // Sleeps for at most `ms` (counted while the tab is shown), until input
  // for the program arrives (a key only when `keysOnly`).
  page.waitForInput = function(ms, keysOnly, wakeUp) {
    markFirstPoll();
    var done = false, timer = null;
    function finish() {
      if (done) return;
      done = true;
      clearTimeout(timer);
      document.removeEventListener('visibilitychange', shownOrHidden);
      waiter = null;
      wakeUp();
    }
    function shownOrHidden() {
      clearTimeout(timer);
      if (!document.hidden) finish();
    }
    if (!document.hidden) timer = setTimeout(finish, ms);
    document.addEventListener('visibilitychange', shownOrHidden);
    waiter = {keysOnly: keysOnly, finish: finish};
  };

  // Input went to the program: a waiting program goes on once the handler
  // that delivered it has returned.
  page.delivered = function(isKey) {
    var w = waiter;
    if (w && (isKey || !w.keysOnly)) queueMicrotask(w.finish);
  };

  document.addEventListener('visibilitychange', function() {
    if (document.hidden) return;
    if (unshown.picture) draw('picture', unshown.picture, 0, 0);
    if (unshown.overlay) draw('overlay', unshown.overlay, 0, 0);
    unshown = {};
  });
})(ajustePage);
