// The web host's calls into the page (page.h). They reach the page through
// the global `ajustePage` that page.js sets up before the program starts.
mergeInto(LibraryManager.library, {
  ajustePicture: function(rgba) {
    ajustePage.showPicture(HEAPU8.subarray(rgba, rgba + 640 * 350 * 4));
  },
  ajusteOverlay: function(rgba, x, y, width, height) {
    ajustePage.showOverlay(HEAPU8.subarray(rgba, rgba + 640 * 350 * 4), x, y, width, height);
  },
  ajustePointerDrawn: function(shown) {
    ajustePage.showPointerDrawn(shown != 0);
  },
  ajusteWait__deps: ['$Asyncify'],
  ajusteWait: function(ms, keysOnly) {
    return Asyncify.handleSleep(function(wakeUp) {
      ajustePage.waitForInput(ms, keysOnly != 0, wakeUp);
    });
  },
  ajusteSnap: function(name, text) {
    ajustePage.snap(UTF8ToString(name), UTF8ToString(text));
  },
  ajusteEnded: function(status) {
    ajustePage.ended(status);
  },
  ajustePngDataUrl__deps: ['malloc'],
  ajustePngDataUrl: function(rgba) {
    var url = ajustePage.pngDataUrl(HEAPU8.subarray(rgba, rgba + 640 * 350 * 4));
    if (url === null) return 0;
    var bytes = lengthBytesUTF8(url) + 1;
    var at = _malloc(bytes);
    if (at) stringToUTF8(url, at, bytes);
    return at;
  },
  ajustePrinted: function(path) {
    ajustePage.printed(UTF8ToString(path));
  },
  // A rename in the page's kept folder (folder.js) returns once the file is
  // stored under its new name: every file the program completes is named by a
  // rename, so a full storage fails the program's own write. -ENOSPC then is
  // the program's disk full.
  $ajusteRename__deps: ['$FS', '$Asyncify'],
  $ajusteRename: function(from, to) {
    if (!ajusteFolder.keeps(from) && !ajusteFolder.keeps(to)) {
      try {
        FS.rename(from, to);
        return 0;
      } catch (e) {
        if (!(e instanceof FS.ErrnoError)) throw e;
        return -e.errno;
      }
    }
    return Asyncify.handleSleep(function(wakeUp) {
      ajusteFolder.rename(from, to, function(problem) {
        if (!problem) wakeUp(0);
        else if (problem === 'quota') wakeUp(-{{{ cDefine('ENOSPC') }}});
        else if (problem instanceof FS.ErrnoError) wakeUp(-problem.errno);
        else wakeUp(-{{{ cDefine('EIO') }}});
      });
    });
  },
  __syscall_rename__deps: ['$ajusteRename', '$PATH_FS', '$SYSCALLS'],
  __syscall_rename: function(oldpath, newpath) {
    return ajusteRename(PATH_FS.resolve(SYSCALLS.getStr(oldpath)),
                        PATH_FS.resolve(SYSCALLS.getStr(newpath)));
  },
  __syscall_renameat__deps: ['$ajusteRename', '$FS', '$SYSCALLS'],
  __syscall_renameat: function(olddirfd, oldpath, newdirfd, newpath) {
    var from, to;
    try {
      from = SYSCALLS.calculateAt(olddirfd, SYSCALLS.getStr(oldpath));
      to = SYSCALLS.calculateAt(newdirfd, SYSCALLS.getStr(newpath));
    } catch (e) {
      if (!(e instanceof FS.ErrnoError)) throw e;
      return -e.errno;
    }
    return ajusteRename(from, to);
  },
  // A notice in the page's language: the Spanish the window's title shows, or
  // the English its terminal line says.
  ajusteNotice: function(shown, logged) {
    ajustePage.notice(UTF8ToString(ajusteLanguage.language === 'es' ? shown : logged));
  },
});
