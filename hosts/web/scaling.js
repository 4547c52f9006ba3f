// How the picture is scaled to its place. Drawn on at least its own 640 x 350
// device pixels (a monitor, a laptop, most phones' dense screens) each of its
// pixels stays a sharp block, as on the monitor it was made for. Drawn on
// fewer (a narrow window, a phone of one device pixel a CSS pixel held
// upright), nearest-neighbour scaling would drop whole rows and columns and
// cut the letters apart, so there the browser smooths it instead.
'use strict';

(function() {
  var screen = document.getElementById('screen');
  if (!screen) return;
  function fit() {
    var box = screen.getBoundingClientRect(), ratio = window.devicePixelRatio || 1;
    screen.classList.toggle('shrunk', box.width * ratio < 640 || box.height * ratio < 350);
  }
  // A move to another monitor, or a zoom, changes the device pixels alone:
  // watched at each density, as a change of it fires no resize.
  function watchDensity() {
    var query = matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    query.addEventListener('change', function changed() {
      query.removeEventListener('change', changed);
      fit();
      watchDensity();
    });
  }
  // The observer tells the first size too, when the page is first laid out:
  // asking for it here would lay the page out while its script still runs.
  if (typeof ResizeObserver !== 'undefined') new ResizeObserver(fit).observe(screen);
  else fit();
  if (window.matchMedia) watchDensity();
})();
