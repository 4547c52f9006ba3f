// The program's folder, kept in this browser's IndexedDB: one database for each
// page (named from the page's own path, so that two copies on one server keep
// their folders apart), held by one tab at a time. Every change reaches the
// database as it is made, file by file: a tab never writes a copy of the whole
// folder, so it never removes what another tab wrote. A file the program
// completes (the platform names every new file by a rename once it is whole)
// is stored before the rename returns, so that a full storage fails the
// program's own write (disk full) instead of losing the file afterwards. The
// page opened from a file that finds its folder empty looks for another
// copy's (`otherCopy`), so that moving the unzipped folder hides no file.
'use strict';

var ajusteFolder = (function() {
  var HOME = '/ajuste';
  // As the runtime's own IndexedDB file system stores a folder, so that the
  // files of earlier versions of the page are found.
  var VERSION = 21, STORE = 'FILE_DATA';
  // The program's temporaries: a save cut off by closing the tab leaves one.
  var TEMPORARY = /^\.ajuste-/;

  var folder = {
    path: HOME,
    database: databaseName(location.pathname),
    kept: false,    // the folder's files are in the browser's storage
    held: true,     // this tab holds the folder
    pending: 0,     // changes on their way to the browser's storage
    onLost: null,   // another tab took the folder
    onChanged: null,  // a file came, went or was renamed
    onStoreFailed: null,  // a change could not be stored: (name, quota)
  };
  var db = null;

  // The page at the server's root keeps the name every copy used before.
  function databaseName(pathname) {
    var dir = pathname.slice(0, pathname.lastIndexOf('/') + 1);
    return dir === '/' ? HOME : HOME + dir.slice(0, -1);
  }

  function inFolder(path) {
    return path.slice(0, HOME.length + 1) === HOME + '/' &&
        path.indexOf('/', HOME.length + 1) < 0;
  }

  function baseName(path) { return path.slice(path.lastIndexOf('/') + 1); }

  function isQuota(error) { return !!error && error.name === 'QuotaExceededError'; }

  function openDatabase(name) {
    return new Promise(function(resolve, reject) {
      var request = indexedDB.open(name || folder.database, VERSION);
      request.onupgradeneeded = function() {
        var store = request.result.objectStoreNames.contains(STORE)
            ? request.transaction.objectStore(STORE)
            : request.result.createObjectStore(STORE);
        if (!store.indexNames.contains('timestamp'))
          store.createIndex('timestamp', 'timestamp', {unique: false});
      };
      request.onsuccess = function() { resolve(request.result); };
      request.onerror = function() { reject(request.error); };
      request.onblocked = function() { reject(new Error('blocked')); };
    });
  }

  // Runs `work(store)` in one transaction; resolves once it is on the disk,
  // rejects with the transaction's error (a QuotaExceededError when full).
  function change(work) {
    folder.pending++;
    return new Promise(function(resolve, reject) {
      var transaction;
      try {
        transaction = db.transaction([STORE], 'readwrite', {durability: 'strict'});
        work(transaction.objectStore(STORE));
      } catch (e) {
        reject(e);
        return;
      }
      transaction.oncomplete = function() { resolve(); };
      transaction.onabort = transaction.onerror = function(e) {
        if (e) e.preventDefault();
        reject(transaction.error || new Error('aborted'));
      };
    }).finally(function() { folder.pending--; });
  }

  function entryOf(path) {
    var stat = FS.stat(path);
    return {timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path)};
  }

  function changed() {
    if (folder.onChanged) folder.onChanged();
  }

  // Puts the folder's stored files in the page's file system, in place of what
  // it held; removes the temporaries of saves cut off.
  function load() {
    return new Promise(function(resolve, reject) {
      var transaction = db.transaction([STORE], 'readwrite');
      var store = transaction.objectStore(STORE);
      var found = {};
      store.openCursor().onsuccess = function(e) {
        var cursor = e.target.result;
        if (!cursor) return;
        var key = String(cursor.key);
        if (inFolder(key) && cursor.value && cursor.value.contents) {
          if (TEMPORARY.test(baseName(key))) cursor.delete();
          else found[key] = cursor.value;
        }
        cursor.continue();
      };
      transaction.oncomplete = function() {
        FS.readdir(HOME).forEach(function(name) {
          var path = HOME + '/' + name;
          if (name !== '.' && name !== '..' && FS.isFile(FS.stat(path).mode)) unlinkHere(path);
        });
        Object.keys(found).forEach(function(path) {
          var entry = found[path];
          FS.writeFile(path, entry.contents);
          FS.chmod(path, entry.mode);
          var time = entry.timestamp instanceof Date ? entry.timestamp.getTime() : Date.now();
          FS.utime(path, time, time);
        });
        resolve();
      };
      transaction.onabort = function() { reject(transaction.error); };
    });
  }

  var unlinkHere = null;  // the file system's own unlink, without storing

  // Removals reach the browser's storage too.
  function watchRemovals() {
    unlinkHere = FS.unlink;
    FS.unlink = function(path) {
      unlinkHere.apply(FS, arguments);
      var full = PATH_FS.resolve(path);
      if (folder.kept && inFolder(full)) {
        change(function(store) { store.delete(full); }).catch(function(e) {
          console.error('ajuste: removing ' + full + ': ' + e);
        });
      }
      changed();
    };
  }

  // --- one tab at a time ---

  var lockName = 'ajuste-carpeta:' + folder.database;

  // Resolves to true once this tab holds the folder, false when another one
  // does (unless `take`: then it is taken from it, which tells that tab). A
  // page just reloaded may find its former self still letting go: it waits a
  // moment before it gives up.
  function hold(take) {
    if (!navigator.locks) return holdByChannel(take);
    return new Promise(function(resolve) {
      var granted = false, options = {steal: true}, timer = null;
      if (!take) {
        var giveUp = new AbortController();
        timer = setTimeout(function() { giveUp.abort(); }, 1500);
        options = {signal: giveUp.signal};
      }
      navigator.locks.request(lockName, options, function() {
        clearTimeout(timer);
        granted = true;
        folder.held = true;
        resolve(true);
        return new Promise(function() {});  // held as long as the page is open
      }).catch(function() {
        if (!granted) {
          resolve(false);  // another tab holds it
          return;
        }
        // Another tab took it.
        folder.held = false;
        if (folder.onLost) folder.onLost();
      });
    });
  }

  // Without Web Locks (a page served over plain http is no secure context),
  // the tabs of the page ask each other over a BroadcastChannel: a tab that
  // holds the folder answers one that asks, and lets it go to one that takes.
  var channel = null, claimed = false, answered = null;

  function holdByChannel(take) {
    if (typeof BroadcastChannel === 'undefined') return Promise.resolve(true);
    if (!channel) {
      channel = new BroadcastChannel(lockName);
      channel.onmessage = function(e) {
        if (e.data === 'who' && claimed && folder.held) channel.postMessage('held');
        if (e.data === 'held' && answered) answered();
        if (e.data === 'take' && claimed && folder.held) {
          folder.held = false;
          if (folder.onLost) folder.onLost();
        }
      };
    }
    if (take) {
      channel.postMessage('take');
      claimed = folder.held = true;
      return Promise.resolve(true);
    }
    return new Promise(function(resolve) {
      var elsewhere = false;
      answered = function() { elsewhere = true; };
      channel.postMessage('who');
      setTimeout(function() {
        answered = null;
        claimed = !elsewhere;
        resolve(!elsewhere);
      }, 300);
    });
  }

  // --- what the page calls ---

  // Opens the folder: the database, the lock, the files. Resolves to 'held',
  // 'elsewhere' (another tab holds it; take() takes it over) or 'unkept' (the
  // browser keeps no files for the page: the folder lasts as long as the page).
  folder.open = function() {
    FS.mkdir(HOME);
    watchRemovals();
    if (typeof indexedDB === 'undefined') return Promise.resolve('unkept');
    return openDatabase().then(function(opened) {
      db = opened;
      folder.kept = true;
      return hold(false);
    }).then(function(held) {
      if (!held) {
        folder.held = false;
        return 'elsewhere';
      }
      return load().then(function() { return 'held'; });
    }, function(e) {
      console.error('ajuste: the folder in the browser: ' + e);
      return 'unkept';
    });
  };

  // Takes the folder from the tab that holds it and reads it again, with what
  // that tab stored meanwhile.
  folder.take = function() {
    return hold(true).then(function() { return load(); }).then(changed);
  };

  // Whether a rename from or to `path` must reach the browser's storage.
  folder.keeps = function(path) { return folder.kept && inFolder(path); };

  // The program renames `from` to `to` (inside the folder or into it): the
  // file is stored under its new name, then renamed here. `done(problem)`:
  // null, 'quota' when the browser's storage is full, or the error.
  folder.rename = function(from, to, done) {
    var entry;
    try {
      entry = entryOf(from);
    } catch (e) {
      done(e);
      return;
    }
    change(function(store) {
      if (inFolder(to)) store.put(entry, to);
      if (inFolder(from)) store.delete(from);
    }).then(function() {
      try {
        FS.rename(from, to);
      } catch (e) {
        done(e);
        return;
      }
      changed();
      done(null);
    }, function(e) {
      if (folder.onStoreFailed) folder.onStoreFailed(baseName(to), isQuota(e));
      done(isQuota(e) ? 'quota' : e);
    });
  };

  // A file from outside (an upload) into the folder: resolves once it is
  // stored; rejects (its error's name is 'QuotaExceededError' when the
  // storage is full) leaving the folder as it was.
  folder.write = function(name, bytes) {
    var path = HOME + '/' + name;
    var stored = folder.kept
        ? change(function(store) {
            store.put({timestamp: new Date(), mode: 33188, contents: bytes}, path);
          })
        : Promise.resolve();
    return stored.then(function() {
      FS.writeFile(path, bytes);
      changed();
    });
  };

  // --- another copy's files ---

  // The page opened from a file keeps its folder under its own path: an
  // unzipped folder moved, renamed or unzipped again ("ajuste-sin-servidor
  // (1)") opens empty, while this browser still holds the files of the copy
  // it was. Resolves to that copy, the one changed last: {path, files} (the
  // files as stored, by name), or null when there is none.
  folder.otherCopy = function() {
    if (location.protocol !== 'file:' || typeof indexedDB === 'undefined' || !indexedDB.databases)
      return Promise.resolve(null);
    return indexedDB.databases().then(function(list) {
      var others = list.map(function(d) { return d.name; }).filter(function(name) {
        return name !== folder.database && name.slice(0, HOME.length + 1) === HOME + '/';
      });
      return Promise.all(others.map(function(name) {
        return openDatabase(name).then(function(other) {
          return new Promise(function(resolve) {
            var files = {}, newest = 0;
            var transaction = other.transaction([STORE], 'readonly');
            transaction.objectStore(STORE).openCursor().onsuccess = function(e) {
              var cursor = e.target.result;
              if (!cursor) return;
              var key = String(cursor.key), entry = cursor.value;
              if (inFolder(key) && entry && entry.contents && !TEMPORARY.test(baseName(key))) {
                files[baseName(key)] = entry;
                var time = entry.timestamp instanceof Date ? entry.timestamp.getTime() : 0;
                if (time > newest) newest = time;
              }
              cursor.continue();
            };
            transaction.oncomplete = function() {
              other.close();
              resolve(Object.keys(files).length ? {path: name.slice(HOME.length), files: files, newest: newest}
                                                : null);
            };
            transaction.onabort = function() {
              other.close();
              resolve(null);
            };
          });
        }, function() { return null; });
      }));
    }).then(function(copies) {
      return copies.filter(Boolean).sort(function(a, b) { return b.newest - a.newest; })[0] || null;
    }, function() { return null; });
  };

  // Stores a copy's files in this folder, each unless one of its name is
  // here already; resolves to how many came.
  folder.bring = function(copy) {
    var names = Object.keys(copy.files).filter(function(name) {
      return !FS.analyzePath(HOME + '/' + name).exists;
    });
    return change(function(store) {
      names.forEach(function(name) { store.put(copy.files[name], HOME + '/' + name); });
    }).then(function() {
      names.forEach(function(name) {
        var entry = copy.files[name], path = HOME + '/' + name;
        FS.writeFile(path, entry.contents);
        FS.chmod(path, entry.mode);
        var time = entry.timestamp instanceof Date ? entry.timestamp.getTime() : Date.now();
        FS.utime(path, time, time);
      });
      changed();
      return names.length;
    });
  };

  folder.isQuota = isQuota;
  return folder;
})();
