// The page as an installed application that works offline: served over HTTP,
// it registers sw.js, which keeps the whole site in the browser after the
// first visit. A new build on the server is fetched in the background and
// used from the next load on; the panel says so meanwhile.
'use strict';

(function(page) {
  if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
  // Recorded sessions replayed by the tests leave the cache alone.
  if (/(^|[?&])step(&|$)/.test(location.search.slice(1))) return;

  // A new build's worker takes the place of the one that served this page
  // (it fetched and kept the new site first): this page runs on, and the
  // next load is the new build's. On a first visit no worker served it.
  var servedByWorker = navigator.serviceWorker.controller !== null;
  navigator.serviceWorker.addEventListener('controllerchange', function() {
    if (!servedByWorker || page.newVersionReady) return;
    page.newVersionReady = true;
    page.sayLasting(
        ajusteLanguage.text('Hay una versión nueva de AJUSTE: se usará al volver a cargar la página.'));
  });

  function register() {
    navigator.serviceWorker.register('sw.js', {updateViaCache: 'none'}).then(function(registration) {
      page.offline = registration;
    }, function(error) {
      console.error('sw.js:', error);
    });
  }

  // After the program's start, so that the cache is filled while the
  // student reads the title page rather than before it is drawn.
  if (document.readyState === 'complete') register();
  else window.addEventListener('load', register);
})(ajustePage);
