// Keeps the site in the browser, so that the page opens without the server
// once it has been opened with it. tools/build-web fills in the build's
// version and its files. Each copy of the page (its own folder on a server)
// has caches of its own, named after its scope; a new build's worker takes
// the page's place at once, and the page already open keeps running until the
// next load, which is the new build's.
'use strict';

var VERSION = '@VERSION@';
var FILES = @FILES@;
var PREFIX = 'ajuste ' + self.registration.scope + ' ';
var CACHE = PREFIX + VERSION;

// Every file once: what the page has just fetched (the page, its program,
// its icon) is taken from the browser's HTTP cache, the rest from the server.
// A copy is kept only when it is this build's: each such fetch carries the
// file's digest, and one in the HTTP cache that differs (an older build's) is
// fetched again from the server. Names of one file ("./" and "index.html")
// are fetched once for all.
function keep(cache, names, integrity) {
  function cached(i) {
    if (!integrity) return Promise.reject(new Error('not the page\'s'));
    if (i === names.length) return Promise.reject(new Error('not cached'));
    return fetch(new Request(names[i], {cache: 'only-if-cached', mode: 'same-origin', integrity: integrity}))
        .then(function(response) {
          if (!response.ok) throw new Error(names[i] + ': ' + response.status);
          return response;
        }).catch(function() { return cached(i + 1); });
  }
  return cached(0).catch(function() {
    return fetch(new Request(names[0], {cache: 'reload', integrity: integrity || ''})).then(function(response) {
      if (!response.ok) throw new Error(names[0] + ': ' + response.status);
      return response;
    });
  }).then(function(response) {
    return Promise.all(names.map(function(name, i) {
      return cache.put(name, i < names.length - 1 ? response.clone() : response);
    }));
  });
}

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(CACHE).then(function(cache) {
    var byDigest = {};
    FILES.forEach(function(file) {
      if (file[1]) (byDigest[file[1]] = byDigest[file[1]] || []).push(file[0]);
    });
    return Promise.all(Object.keys(byDigest).map(function(integrity) {
      return keep(cache, byDigest[integrity], integrity);
    }).concat(FILES.filter(function(file) { return !file[1]; }).map(function(file) {
      return keep(cache, [file[0]], null);
    })));
  }).then(function() { return self.skipWaiting(); }));
});

self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(name) {
      return name.indexOf(PREFIX) === 0 && name !== CACHE;
    }).map(function(name) { return caches.delete(name); }));
  }));
});

self.addEventListener('fetch', function(event) {
  var request = event.request;
  if (request.method !== 'GET' || request.url.indexOf(self.registration.scope) !== 0) return;
  event.respondWith(caches.open(CACHE).then(function(cache) {
    // index.html?step and the like are the page itself.
    return cache.match(request, {ignoreSearch: true}).then(function(kept) {
      return kept || fetch(request);
    });
  }));
});
