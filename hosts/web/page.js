// The page around the program: the folder panel, keys, paste, full screen and
// printing; frames.js draws the picture and keeps the program's waits. Built
// in front of the program's own script, so that `Module` is set up before the
// runtime starts.
//
// index.html             the program, its folder kept in the browser (IndexedDB)
// index.html?step        for tests: nothing runs until ajustePage.step(script,
//                        files) replays a recorded session in a fresh folder
'use strict';

var ajustePage = (function() {
  var FOLDER = '/ajuste';
  var WIDTH = 640, HEIGHT = 350;
  var stepMode = /(^|[?&])step(&|$)/.test(location.search.slice(1));
  var running = false;
  var folderReady = false;
  var snaps = [];
  var whenEnded = null;
  var syncing = false, syncAgain = false;
  var page = {
    times: {start: performance.now()},
    printRequests: [],
    exitStatus: null,
    // A replayed session prints into its folder only; tests may turn the dialog off too.
    openDialogs: !stepMode,
  };

  function $(id) { return document.getElementById(id); }

  function say(text) {
    var status = $('status');
    if (status) status.textContent = text;
  }

  // --- keys, mouse, paste ---

  function onKeyDown(e) {
    if (!running || e.isComposing) return;
    var flags = (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) |
        (e.getModifierState && e.getModifierState('AltGraph') ? 8 : 0) | (e.metaKey ? 16 : 0);
    var key = newString(e.key), code = newString(e.code);
    var taken = Module._web_keyDown(key, code, flags);
    Module._free(key);
    Module._free(code);
    if (taken) {
      e.preventDefault();
      page.delivered(true);
    }
  }

  function screenPixel(e) {
    var r = $('picture').getBoundingClientRect();
    return {
      x: Math.floor((e.clientX - r.left) * WIDTH / r.width),
      y: Math.floor((e.clientY - r.top) * HEIGHT / r.height),
    };
  }

  function onMouseMove(e) {
    if (!running) return;
    var p = screenPixel(e);
    Module._web_pointerMoved(p.x, p.y);
    page.delivered(false);
  }

  // A string in the program's memory, for the exports called below. (ccall
  // cannot be used while the program sleeps: it takes the call for a sleep.)
  function newString(text) {
    var bytes = lengthBytesUTF8(text) + 1;
    var at = Module._malloc(bytes);
    stringToUTF8(text, at, bytes);
    return at;
  }

  function paste(text) {
    if (!running || !text) return;
    var at = newString(text);
    Module._web_paste(at);
    Module._free(at);
    page.delivered(true);
  }

  function onPaste(e) {
    if (!running) return;
    e.preventDefault();
    paste(e.clipboardData ? e.clipboardData.getData('text/plain') : '');
  }

  function pasteButton() {
    if (!navigator.clipboard || !navigator.clipboard.readText) {
      say('Este navegador no deja leer el portapapeles: pegue con Ctrl+V.');
      return;
    }
    navigator.clipboard.readText().then(paste, function() {
      say('El navegador no dejó leer el portapapeles: pegue con Ctrl+V.');
    });
  }

  function fullScreen() {
    var stage = $('stage');
    if (document.fullscreenElement) {
      document.exitFullscreen();
      return;
    }
    if (!stage.requestFullscreen) return;
    stage.requestFullscreen().then(function() {
      // Esc belongs to the program; holding it leaves full screen.
      if (navigator.keyboard && navigator.keyboard.lock) navigator.keyboard.lock(['Escape']);
    }, function() {});
  }

  // --- the folder ---

  // The program's current folder.
  function folder() { return stepMode ? '/sesion' : FOLDER; }
  page.folder = folder;

  function fileNames() {
    var names = [];
    FS.readdir(folder()).forEach(function(name) {
      if (name[0] === '.') return;  // the program's temporaries, '.' and '..'
      try {
        if (FS.isFile(FS.stat(folder() + '/' + name).mode)) names.push(name);
      } catch (e) {}
    });
    return names.sort();
  }

  function refreshFiles() {
    var list = $('files');
    if (!list || !folderReady) return;
    list.textContent = '';
    fileNames().forEach(function(name) {
      var item = document.createElement('li');
      var label = document.createElement('span');
      label.textContent = name;
      label.title = FS.stat(folder() + '/' + name).size + ' bytes';
      var down = document.createElement('button');
      down.textContent = 'Descargar';
      down.onclick = function() { download(name); this.blur(); };
      var del = document.createElement('button');
      del.textContent = 'Borrar';
      del.onclick = function() { remove(name); this.blur(); };
      item.append(label, down, del);
      list.append(item);
    });
  }

  // Keeps the folder in IndexedDB: one sync at a time, and one more when
  // something changed meanwhile.
  function syncSoon() {
    if (stepMode) {
      refreshFiles();
      return;
    }
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function(error) {
      syncing = false;
      if (error) say('No se pudo guardar la carpeta en el navegador.');
      refreshFiles();
      if (syncAgain) {
        syncAgain = false;
        syncSoon();
      } else if (page.onSynced) {
        page.onSynced();
      }
    });
  }

  // Every file closed after writing, renamed or removed is synced at once.
  function watchFolder() {
    var O_ACCMODE = 3;
    ['close', 'rename', 'unlink'].forEach(function(operation) {
      var original = FS[operation];
      FS[operation] = function(stream) {
        var result = original.apply(FS, arguments);
        if (operation !== 'close' || (stream.flags & O_ACCMODE) !== 0) syncSoon();
        return result;
      };
    });
  }

  function download(name) {
    var data = FS.readFile(folder() + '/' + name);
    var type = /\.html$/i.test(name) ? 'text/html' : 'application/octet-stream';
    var url = URL.createObjectURL(new Blob([data], {type: type}));
    var a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(function() { URL.revokeObjectURL(url); }, 60000);
  }

  function remove(name) {
    if (!confirm('¿Borrar ' + name + '?')) return;
    FS.unlink(folder() + '/' + name);
  }

  // Data files from the computer. Only a plain name ending in .dmn is taken,
  // as the load dialogue lists and reads them.
  function upload(files) {
    Array.prototype.forEach.call(files, function(file) {
      var name = file.name;
      if (!/^[^/\\]+\.dmn$/i.test(name) || name[0] === '.') {
        say(name + ': solo se suben ficheros de datos .dmn.');
        return;
      }
      file.arrayBuffer().then(function(buffer) {
        var path = folder() + '/' + name;
        if (FS.analyzePath(path).exists && !confirm('¿Sustituir ' + name + '?')) return;
        FS.writeFile(path, new Uint8Array(buffer));
        say(name + ' subido.');
      });
    });
  }

  // --- printing ---

  // A picture for a print job's document: the PNG the canvas makes of it.
  page.pngDataUrl = function(rgba) {
    try {
      var canvas = document.createElement('canvas');
      canvas.width = WIDTH;
      canvas.height = HEIGHT;
      var image = new ImageData(new Uint8ClampedArray(rgba), WIDTH, HEIGHT);
      canvas.getContext('2d').putImageData(image, 0, 0);
      return canvas.toDataURL('image/png');
    } catch (e) {
      console.error(e);
      return null;
    }
  };

  // The printer wrote a job's document (HTML) into the folder: the browser's
  // print dialog opens on it.
  page.printed = function(path) {
    page.printRequests.push(path.slice(path.lastIndexOf('/') + 1));
    if (!page.openDialogs) return;
    var frame = $('printer');
    frame.onload = function() {
      frame.onload = null;
      frame.contentWindow.print();
      // The keys stay the program's once the dialog is closed.
      window.focus();
    };
    frame.srcdoc = FS.readFile(path, {encoding: 'utf8'});
  };

  // --- the run ---

  page.ended = function(status) {
    running = false;
    page.exitStatus = status;
    if (whenEnded) {
      whenEnded(status);
    } else {
      $('ended').hidden = false;
      refreshFiles();
    }
  };

  page.snap = function(name, text) {
    var pixels = $('picture').getContext('2d').getImageData(0, 0, WIDTH, HEIGHT).data;
    snaps.push({name: name, text: text, pixels: pixels});
  };

  function base64(bytes) {
    var s = '';
    for (var i = 0; i < bytes.length; i += 0x8000)
      s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(s);
  }

  var ready = new Promise(function(resolve) { Module.onRuntimeInitialized = resolve; });

  // Replays a headless script in a fresh folder holding `files` (name: base64).
  // Resolves to the exit status, the snapshots (text and canvas pixels, base64
  // RGBA) and every file the folder holds at the end (base64).
  page.step = function(script, files) {
    return ready.then(function() {
      FS.mkdir('/sesion');
      folderReady = true;
      Object.keys(files || {}).forEach(function(name) {
        FS.writeFile('/sesion/' + name, Uint8Array.from(atob(files[name]), function(c) {
          return c.charCodeAt(0);
        }));
      });
      FS.writeFile('/script', script);
      return new Promise(function(resolve) {
        whenEnded = resolve;
        running = true;
        callMain(['--step', '/script', '--dir', '/sesion']);
      });
    }).then(function(status) {
      var out = {};
      FS.readdir('/sesion').forEach(function(name) {
        var path = '/sesion/' + name;
        if (FS.isFile(FS.stat(path).mode)) out[name] = base64(FS.readFile(path));
      });
      return {
        status: status,
        snaps: snaps.map(function(s) {
          return {name: s.name, text: s.text, pixels: base64(new Uint8Array(s.pixels.buffer))};
        }),
        files: out,
      };
    });
  };

  page.screenText = function() { return UTF8ToString(Module._web_screenText()); };

  function setUpPage() {
    document.addEventListener('keydown', onKeyDown);
    // The mouse over the picture's side of the page: using the panel leaves the
    // pointer where it was.
    $('stage').addEventListener('mousemove', onMouseMove);
    document.addEventListener('paste', onPaste);
    $('paste').onclick = function() { pasteButton(); this.blur(); };
    $('fullscreen').onclick = function() { fullScreen(); this.blur(); };
    $('upload').onchange = function() { upload(this.files); this.value = ''; };
    $('restart').onclick = function() { location.reload(); };
    window.addEventListener('beforeunload', function(e) {
      if (!running || !syncing) return;
      // The folder is still being saved.
      e.preventDefault();
      e.returnValue = '';
    });
  }

  Module.noInitialRun = stepMode;
  Module.arguments = ['--dir', FOLDER];
  Module.preRun = [function() {
    if (stepMode) return;
    FS.mkdir(FOLDER);
    FS.mount(IDBFS, {}, FOLDER);
    addRunDependency('carpeta');
    FS.syncfs(true, function(error) {
      if (error) say('La carpeta del navegador no se pudo leer: los ficheros no se guardarán.');
      watchFolder();
      folderReady = true;
      running = true;
      refreshFiles();
      removeRunDependency('carpeta');
    });
  }];
  Module.print = function(text) { console.log(text); };
  Module.printErr = function(text) { console.error(text); };

  if (document.readyState === 'loading')
    document.addEventListener('DOMContentLoaded', setUpPage);
  else
    setUpPage();
  return page;
})();

