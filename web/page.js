// The page of the web build: reads the address's options as the game's command line, fetches the
// art the first screen needs while the game's code arrives (a progress bar meanwhile), mounts the
// art and the saves, and starts the game; then fetches the rest of the art in the order the game
// wants it, while the player plays. Every file fetched is kept in the browser's cache storage.
'use strict';
(function () {
  var params = new URLSearchParams(location.search);
  var scripted = params.has('script');
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var fill = document.getElementById('fill');
  var statusLine = document.getElementById('status');
  var errorBox = document.getElementById('errors');
  var DATA_DIR = '/home/web_user/.local/share/doll-makeover';
  var ART_CACHE = 'doll-makeover-art';

  // --- the game's log and errors: the log goes to the console as information, not as errors.
  var errorLines = [];
  function logLine(text) { console.log(text); }
  function errLine(text) { errorLines.push(text); console.log(text); }

  function showErrors(lines) {
    loading.style.display = 'none';
    canvas.style.display = 'none';
    errorBox.textContent = lines.join('\n');
    errorBox.style.display = 'block';
  }

  // --- the art
  var art = {
    index: null,
    files: new Map(),   // path -> Uint8Array, once arrived
    wanted: null,       // paths in the order the game wants them
    cache: null,
    failed: new Set(),
    coming: new Set(),  // asked for by the game's sound
    offline: false,
    head: function (path) {
      var e = art.index.files[path];
      if (e && e.head && !e.headBytes) {
        e.headBytes = decode64(e.head);
        e.tailBytes = decode64(e.tail);
      }
      return e;
    },
    // Bytes [start, end) of a file: from the file once it arrived, else from the header or the tail
    // that the index holds; null when neither has them.
    bytes: function (path, start, end) {
      var whole = art.files.get(path);
      if (whole) return whole.subarray(start, end);
      var e = art.head(path);
      if (!e || !e.headBytes) return null;
      if (end <= e.headBytes.length) return e.headBytes.subarray(start, end);
      if (start < e.headBytes.length) return e.headBytes.subarray(start);  // a short read: the rest is asked for again
      var tailStart = e.size - e.tailBytes.length;
      if (start >= tailStart) return e.tailBytes.subarray(start - tailStart, end - tailStart);
      return null;
    },
    // For the game's sound: 1 when the file is here (or is no file of the art), 0 when it is on its
    // way (asked for now, first in line), -1 when it cannot arrive.
    ready: function (file) {
      if (file.indexOf('/resources/') !== 0) return 1;
      var path = file.slice('/resources/'.length);
      if (!art.index.files[path] || art.files.has(path)) return 1;
      if (art.failed.has(path)) return -1;
      if (!art.coming.has(path)) {
        art.coming.add(path);
        fetchArt(path).then(function (ok) {
          if (!ok) {
            logLine('web: art/' + path + ' did not arrive (no connection)');
            art.failed.add(path);
          }
        });
      }
      return 0;
    },
    // A file the game reads before it arrived: fetched at once, synchronously (the service worker or
    // the network answers). False, logged once, when it cannot arrive.
    fetchNow: function (path) {
      if (art.failed.has(path)) return false;
      try {
        var xhr = new XMLHttpRequest();
        xhr.open('GET', artUrl(path), false);
        xhr.overrideMimeType('text/plain; charset=x-user-defined');
        xhr.send();
        if (xhr.status === 200 && xhr.responseText.length === art.index.files[path].size) {
          var text = xhr.responseText, bytes = new Uint8Array(text.length);
          for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i) & 0xff;
          arrived(path, bytes, true);
          return true;
        }
        logLine('web: art/' + path + ' did not arrive (' + (xhr.status ? 'status ' + xhr.status : 'no connection') + ')');
      } catch (e) {
        logLine('web: art/' + path + ' did not arrive (no connection)');
      }
      art.failed.add(path);
      return false;
    },
  };

  function decode64(s) {
    var bin = atob(s), out = new Uint8Array(bin.length);
    for (var i = 0; i < bin.length; i++) out[i] = bin.charCodeAt(i);
    return out;
  }
  function artUrl(path) {
    return 'art/' + path.split('/').map(encodeURIComponent).join('/') + '?v=' + art.index.files[path].hash;
  }
  function arrived(path, bytes, keep) {
    art.files.set(path, bytes);
    if (keep && art.cache) art.cache.put(artUrl(path), new Response(bytes)).catch(function () {});
  }

  // One file, from the cache storage or the network; resolves true when it arrived whole. A file
  // asked for again while on its way is not fetched twice.
  var onTheWay = new Map();
  function fetchArt(path) {
    if (art.files.has(path)) return Promise.resolve(true);
    if (onTheWay.has(path)) return onTheWay.get(path);
    var p = fetchArtOnce(path);
    onTheWay.set(path, p);
    return p.then(function (ok) { onTheWay.delete(path); return ok; });
  }
  function fetchArtOnce(path) {
    var url = artUrl(path), size = art.index.files[path].size;
    var fromCache = art.cache ? art.cache.match(url) : Promise.resolve(undefined);
    return fromCache.then(function (hit) {
      return hit || fetch(url).then(function (r) {
        if (!r.ok) throw new Error('status ' + r.status);
        return r;
      });
    }).then(function (r) { return r.arrayBuffer(); }).then(function (buf) {
      if (buf.byteLength !== size) throw new Error('cut short');
      arrived(path, new Uint8Array(buf), true);
      return true;
    }).catch(function (e) {
      if (!navigator.onLine || e instanceof TypeError) art.offline = true;
      return false;
    });
  }

  // Fetches the files, a few at a time, reporting progress by bytes; resolves once all arrived,
  // retrying (with "No connection" on the loading screen) while the network is away.
  function fetchAll(paths, progress) {
    var total = 0, done = 0;
    paths.forEach(function (p) { total += art.index.files[p].size; });
    var queue = paths.slice();
    function worker() {
      if (!queue.length) return Promise.resolve();
      var p = queue.shift();
      return fetchArt(p).then(function (ok) {
        if (ok) {
          done += art.index.files[p].size;
          if (progress) progress(done / Math.max(1, total));
          return worker();
        }
        queue.push(p);
        if (progress) statusLine.textContent = 'No connection';
        return waitForNetwork().then(function () { statusLine.textContent = ''; return worker(); });
      });
    }
    var workers = [];
    for (var i = 0; i < 6; i++) workers.push(worker());
    return Promise.all(workers);
  }
  function waitForNetwork() {
    return new Promise(function (resolve) {
      var t = setTimeout(resolve, 3000);
      window.addEventListener('online', function go() { clearTimeout(t); window.removeEventListener('online', go); resolve(); });
    });
  }

  // Which copies of the art the game will read: the half-size ones when its canvas is between a
  // third and a half of the layout's size (as the game decides), else the full ones.
  function variant(w, h) {
    var scale = Math.min(w / 1080, h / 1920);
    return scale <= 0.5 && scale > 1 / 3 ? 'half' : 'full';
  }

  // --- the command line from the address
  function commandLine(scriptPath) {
    var args = [];
    params.forEach(function (value, key) {
      if (key === 'script') args.push('--script', scriptPath);
      else if (value === '') args.push('--' + key);
      else args.push('--' + key, value);
    });
    if (scripted && !params.has('headless')) args.push('--headless');
    return args;
  }
  function windowSize() {
    var size = params.get('size');
    var m = size && /^(\d+)x(\d+)$/.exec(size);
    if (m) return [+m[1], +m[2]];
    return [window.innerWidth, window.innerHeight];
  }

  // --- the game's module
  var started = false;
  var runtimeReady = new Promise(function (resolve) {
    window.Module = {
      canvas: canvas,
      noInitialRun: true,
      print: logLine,
      printErr: errLine,
      art: art,
      locateFile: function (name) { return name; },
      onRuntimeInitialized: resolve,
      page: {
        framesStarted: function () { started = true; },
        firstFrame: function () {
          performance.mark('dm-first-frame');
          loading.style.display = 'none';
          backgroundFetch();
        },
        finished: function (code) { finish(code); },
        // Every frame's time in milliseconds, by the scene it played in (the bench reads them).
        frames: {},
        frame: function (ms) {
          var scene = document.body.dataset.scene || '';
          (Module.page.frames[scene] = Module.page.frames[scene] || []).push(ms);
        },
      },
    };
  });

  function finish(code) {
    if (Module.page.storageOk) syncSaves();
    document.body.dataset.exit = String(code);
  }

  // --- the saves in IndexedDB
  var syncing = false, syncAgain = false;
  // document.body.dataset.kept says "yes" once every change so far is in IndexedDB.
  function syncSaves() {
    document.body.dataset.kept = 'no';
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    Module.FS.syncfs(false, function (err) {
      syncing = false;
      if (err) logLine('web: the saves could not be kept in IndexedDB (' + err + ')');
      if (syncAgain) { syncAgain = false; syncSaves(); }
      else if (!err) document.body.dataset.kept = 'yes';
    });
  }
  function mountSaves() {
    var FS = Module.FS;
    FS.mkdirTree(DATA_DIR);
    return new Promise(function (resolve) {
      if (typeof indexedDB === 'undefined' || !indexedDB) { resolve(false); return; }
      try {
        FS.mount(Module.IDBFS, {}, DATA_DIR);
      } catch (e) { resolve(false); return; }
      FS.syncfs(true, function (err) { resolve(!err); });
    }).then(function (ok) {
      if (!ok) {
        try { FS.unmount(DATA_DIR); } catch (e) {}
        FS.mkdirTree(DATA_DIR);
      }
      Module.page.storageOk = ok;
      Module.page.persist = syncSaves;
    });
  }

  // --- input the game takes from the page: the browser's back, as the game's back key. The page keeps
  // one history entry of its own (made at the first touch, as browsers skip entries made without one).
  var historyKept = false;
  function keepHistory() {
    if (historyKept) return;
    historyKept = true;
    history.pushState({ dm: 1 }, '');
  }
  window.addEventListener('pointerdown', keepHistory, true);
  window.addEventListener('keydown', keepHistory, true);
  window.addEventListener('popstate', function () {
    historyKept = false;
    keepHistory();
    if (started && Module._dm_page_back) Module._dm_page_back();
  });

  // --- sound: none while the page is hidden (its frames stop then, so the game itself cannot see it
  // go), and back when it shows again. (It starts at the first touch, as browsers allow.)
  document.addEventListener('visibilitychange', function () {
    var sdl = window.Module && Module.SDL2, ctx = sdl && sdl.audioContext;
    if (!ctx) return;
    if (document.hidden) ctx.suspend();
    else ctx.resume();
  });

  // --- after the first frame: the rest of the art, in the order the game wants it
  function backgroundFetch() {
    var rest = art.wanted.filter(function (p) { return !art.files.has(p); });
    // document.body.dataset.art says "all" once every file of the art this screen uses is here.
    fetchAll(rest, null).then(function () { document.body.dataset.art = 'all'; });
  }

  function start() {
    var size = windowSize();
    if (params.get('size')) {
      canvas.style.width = size[0] + 'px';
      canvas.style.height = size[1] + 'px';
    }
    var dpr = params.get('size') ? 1 : (window.devicePixelRatio || 1);
    var which = variant(size[0] * dpr, size[1] * dpr);
    var script = params.get('script');
    var scriptText = script ? fetch(script).then(function (r) {
      if (!r.ok) throw new Error('status ' + r.status);
      return r.text();
    }).catch(function () { return null; }) : Promise.resolve(null);

    var cacheOpen = 'caches' in window ? caches.open(ART_CACHE).catch(function () { return null; }) : Promise.resolve(null);
    var game = document.createElement('script');
    game.src = 'doll-makeover.js';
    document.body.appendChild(game);

    Promise.all([cacheOpen, fetch('art/index.json').then(function (r) { return r.json(); })]).then(function (got) {
      art.cache = got[0];
      art.index = got[1];
      art.wanted = art.index.order[which];
      var first = art.wanted.slice(0, art.index.start[which]);
      return fetchAll(first, function (f) { fill.style.width = Math.round(f * 100) + '%'; });
    }).then(function () {
      return Promise.all([runtimeReady, scriptText]);
    }).then(function (got) {
      var FS = Module.FS;
      FS.mkdir('/resources');
      FS.mount(Module.ARTFS, {}, '/resources');
      FS.chdir('/');
      var scriptPath = '/script/' + (script || 'script.txt').split('/').pop().split('?')[0];
      if (script) {
        FS.mkdirTree('/script');
        if (got[1] !== null) FS.writeFile(scriptPath, got[1]);
      }
      return mountSaves().then(function () {
        var args = commandLine(scriptPath);
        if (!params.get('size')) args.push('--size', size[0] + 'x' + size[1]);
        var code = Module.callMain(args);
        if (!started) {
          // The game stopped before its first frame: a bad option, or --help and --version.
          if (code !== 0) showErrors(errorLines.length ? errorLines : ['doll-makeover: stopped with exit code ' + code]);
          else showErrors(errorLines.length ? errorLines : []);
          document.body.dataset.exit = String(code);
        }
      });
    }).catch(function (e) {
      showErrors(['doll-makeover: the page could not start the game: ' + e]);
      document.body.dataset.exit = '1';
    });
  }

  if ('serviceWorker' in navigator && !params.has('no-offline')) {
    navigator.serviceWorker.register('sw.js').catch(function () {});
  }
  params.delete('no-offline');
  start();
})();
