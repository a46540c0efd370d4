// The service worker: keeps the page, the game and every file of the art it fetched, so that once the
// game was played online it plays with the network off. The page and the game are fetched from the
// network when it answers (a new build replaces the old at the next visit) and from the cache when
// not; the art, whose addresses name their content, comes from the cache first.
'use strict';
var BUILD = '@BUILD@';
var SHELL = 'doll-makeover-shell-' + BUILD;
var ART = 'doll-makeover-art';
var SHELL_FILES = ['./', 'index.html', 'page.js', 'doll-makeover.js', 'doll-makeover.wasm', 'manifest.webmanifest',
                   'art/index.json', 'icons/icon-192.png', 'icons/icon-512.png'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(SHELL).then(function (c) { return c.addAll(SHELL_FILES); }).then(function () {
    return self.skipWaiting();
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (keys) {
    return Promise.all(keys.filter(function (k) { return k.indexOf('doll-makeover-shell-') === 0 && k !== SHELL; })
      .map(function (k) { return caches.delete(k); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var req = event.request;
  if (req.method !== 'GET' || new URL(req.url).origin !== location.origin) return;
  var url = new URL(req.url);
  if (url.pathname.indexOf('/art/') >= 0 && url.search.indexOf('v=') >= 0) {
    event.respondWith(caches.open(ART).then(function (c) {
      return c.match(req).then(function (hit) {
        return hit || fetch(req).then(function (r) {
          if (r.ok) c.put(req, r.clone());
          return r;
        });
      });
    }));
    return;
  }
  // The page and the game: the network first, the kept copy without one.
  var key = url.pathname.endsWith('/') ? new Request(url.origin + url.pathname) : new Request(url.origin + url.pathname);
  event.respondWith(fetch(req).then(function (r) {
    if (r.ok) caches.open(SHELL).then(function (c) { c.put(key, r.clone()); });
    return r.clone();
  }).catch(function () {
    return caches.open(SHELL).then(function (c) { return c.match(key); }).then(function (hit) {
      return hit || Response.error();
    });
  }));
});
