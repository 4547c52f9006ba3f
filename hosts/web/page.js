// The page around the program: the folder panel, full screen and printing.
// Built in front of the program's own script, so that `Module` is set up
// before the runtime starts; folder.js keeps the folder, frames.js draws the
// picture and keeps the program's waits, input.js and upload.js take what the
// person gives.
//
// index.html             the program, its folder kept in the browser (IndexedDB)
// index.html?step        for tests: nothing runs until ajustePage.step(script,
//                        files) replays a recorded session in a fresh folder
'use strict';

var ajustePage = (function() {
  var WIDTH = 640, HEIGHT = 350;
  var stepMode = /(^|[?&])step(&|$)/.test(location.search.slice(1));
  var running = false;
  var folderReady = false;
  var snaps = [];
  var whenEnded = null;
  var page = {
    // The title page the page draws before the program comes (index.html)
    // counts as the first picture; the program's own is `programPicture`.
    times: {start: performance.now(), firstPicture: window.ajusteTitleShown},
    printRequests: [],
    exitStatus: null,
    // A replayed session prints into its folder only; tests may turn the dialog off too.
    openDialogs: !stepMode,
  };

  function $(id) { return document.getElementById(id); }

  // A message in the panel (messages.js).
  function say(text) { page.say(text); }

  // The program takes input: it runs, and its folder is this tab's.
  page.takesInput = function() { return running && ajusteFolder.held; };

  // A string in the program's memory (or in another module's, the CSV
  // importer's), for the exports the page calls. (ccall cannot be used while
  // the program sleeps: it takes the call for a sleep.)
  page.newString = function(text, module) {
    module = module || Module;
    var bytes = module.lengthBytesUTF8(text) + 1;
    var at = module._malloc(bytes);
    module.stringToUTF8(text, at, bytes);
    return at;
  };

  // What the panel says of a file the browser's storage did not take.
  page.notStored = function(name, quota) {
    return quota ? ajusteLanguage.text('{0}: no cabe en el almacenamiento del navegador.', name)
                 : ajusteLanguage.text('{0}: no se pudo guardar en el navegador.', name);
  };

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
  function folder() { return stepMode ? '/sesion' : ajusteFolder.path; }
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

  // A button's action: pressed with the mouse or a finger, the keys go back
  // to the program; pressed with a key, the focus stays for the next one.
  function afterClick(action) {
    return function(e) {
      action.call(this, e);
      if (e.detail) this.blur();
    };
  }
  page.afterClick = afterClick;

  function refreshFiles() {
    var list = $('files');
    if (!list || !folderReady) return;
    list.textContent = '';
    fileNames().forEach(function(name) {
      var item = document.createElement('li');
      var label = document.createElement('span');
      label.textContent = name;
      label.title = name + ': ' + FS.stat(folder() + '/' + name).size + ' bytes';
      var down = document.createElement('button');
      down.textContent = ajusteLanguage.text('Descargar');
      down.setAttribute('aria-label', ajusteLanguage.text('Descargar {0}', name));
      down.onclick = afterClick(function() { download(name); });
      var del = document.createElement('button');
      del.textContent = ajusteLanguage.text('Borrar');
      del.setAttribute('aria-label', ajusteLanguage.text('Borrar {0}', name));
      del.onclick = afterClick(function() { remove(name); });
      item.append(label, down, del);
      // A data file's report (informe.js).
      if (/\.dmn$/i.test(name) && page.informe) {
        var report = document.createElement('button');
        report.textContent = ajusteLanguage.text('Informe');
        report.title = ajusteLanguage.text('El resultado para el informe, para imprimir');
        report.setAttribute('aria-label', ajusteLanguage.text('Informe de {0}', name));
        report.onclick = afterClick(function() { page.informe(name); });
        item.insertBefore(report, del);
      }
      list.append(item);
    });
  }
  page.refreshFiles = refreshFiles;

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

  // Only the tab that holds the folder changes it.
  function elsewhere() {
    return ajusteLanguage.text('La carpeta de esta página está abierta en otra pestaña.');
  }
  page.changesFolder = function() {
    if (stepMode || ajusteFolder.held) return true;
    say(elsewhere());
    return false;
  };

  function remove(name) {
    if (!page.changesFolder() || !confirm(ajusteLanguage.text('¿Borrar {0}?', name))) return;
    FS.unlink(folder() + '/' + name);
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

  // The folder is another tab's: this one shows why it waits and offers to
  // take it; nothing reaches the program meanwhile.
  var elsewhereTold = null;
  function showElsewhere(shown) {
    $('elsewhere').hidden = !shown;
    if (shown && !elsewhereTold)
      elsewhereTold = page.sayLasting(elsewhere());
    if (!shown && elsewhereTold) {
      elsewhereTold();
      elsewhereTold = null;
    }
  }

  // Taking the folder reads it again, with what the other tab stored.
  var whenTaken = null;
  function takeFolder() {
    $('take').disabled = true;
    ajusteFolder.take().then(function() {
      $('take').disabled = false;
      showElsewhere(false);
      refreshFiles();
      if (whenTaken) whenTaken();
      whenTaken = null;
    });
  }

  // A copy of the page opened from a file that finds its folder empty: the
  // files of another copy (the folder before it was moved or unzipped again)
  // are offered.
  function offerOtherCopy() {
    if (fileNames().length) return;
    ajusteFolder.otherCopy().then(function(copy) {
      if (!copy || fileNames().length) return;
      var count = Object.keys(copy.files).length;
      $('other-copy-text').textContent = ajusteLanguage.text(
          'Esta copia de la página no tiene ficheros; el navegador guarda {0} de otra copia, en {1}.', count,
          copy.path);
      $('other-copy').hidden = false;
      $('bring').onclick = afterClick(function() {
        if (!page.changesFolder()) return;
        $('bring').disabled = true;
        ajusteFolder.bring(copy).then(function(brought) {
          $('other-copy').hidden = true;
          say(ajusteLanguage.text('Traídos {0} ficheros de la otra copia.', brought));
        }, function(e) {
          $('bring').disabled = false;
          say(page.notStored(ajusteLanguage.text('los ficheros de la otra copia'), ajusteFolder.isQuota(e)));
        });
      });
    });
  }

  function setUpPage() {
    $('fullscreen').onclick = afterClick(fullScreen);
    $('restart').onclick = function() { location.reload(); };
    $('take').onclick = takeFolder;
    window.addEventListener('beforeunload', function(e) {
      if (stepMode || !running) return;
      // Points typed and not saved, or a change still on its way to the
      // browser's storage: the browser asks before the page goes.
      if (!Module._web_pointsUnsaved() && ajusteFolder.pending === 0) return;
      e.preventDefault();
      e.returnValue = '';
    });
  }

  Module.noInitialRun = stepMode;
  Module.arguments = ['--dir', ajusteFolder.path];
  // The program starts at once, its folder still empty: it draws its title
  // page, which reads no file, while the folder is read from the browser's
  // storage. No input reaches it before the folder is this tab's (`running`),
  // and it touches no file before a key.
  Module.preRun = [function() {
    if (stepMode) return;
    ajusteFolder.onChanged = refreshFiles;
    ajusteFolder.onStoreFailed = function(name, quota) { say(page.notStored(name, quota)); };
    ajusteFolder.onLost = function() { showElsewhere(true); };
    ajusteFolder.open().then(function(state) {
      function start() {
        folderReady = true;
        running = true;
        refreshFiles();
        page.inputOpened();
        if (state === 'held') offerOtherCopy();
      }
      if (state === 'unkept')
        page.sayLasting(
            ajusteLanguage.text('El navegador no guarda ficheros para esta página: se perderán al cerrarla.'));
      if (state !== 'elsewhere') return start();
      whenTaken = start;
      showElsewhere(true);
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

