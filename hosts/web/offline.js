// The page as an installed application that works offline: served over HTTP,
// it registers sw.js, which keeps the whole site in the browser after the
// first visit. A new build on the server is fetched in the background and
// used from the next load on; the panel says so meanwhile.
'use strict';

(function(page) {
  if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
  // Recorded sessions replayed by the tests leave the cache alone.
  if (/(^|[?&])step(&|$)/.test(location.search.slice(1))) return;

  function register() {
    navigator.serviceWorker.register('sw.js', {updateViaCache: 'none'}).then(function(registration) {
      page.offline = registration;
      registration.addEventListener('updatefound', function() {
        var worker = registration.installing;
        // The first visit installs the site; only a later build is news.
        if (!navigator.serviceWorker.controller) return;
        worker.addEventListener('statechange', function() {
          if (worker.state === 'activated') {
            page.sayLasting(
                ajusteLanguage.text('Hay una versión nueva de AJUSTE: se usará al volver a cargar la página.'));
            page.newVersionReady = true;
          }
        });
      });
    }, function(error) {
      console.error('sw.js:', error);
    });
  }

  // After the program's start, so that the cache is filled while the
  // student reads the title page rather than before it is drawn.
  if (document.readyState === 'complete') register();
  else window.addEventListener('load', register);
})(ajustePage);
