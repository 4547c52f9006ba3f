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

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(CACHE).then(function(cache) {
    // Straight from the server, never from the browser's HTTP cache.
    return cache.addAll(FILES.map(function(name) { return new Request(name, {cache: 'reload'}); }));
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
