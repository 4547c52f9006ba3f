// The web host's calls into the page (page.h). They reach the page through
// the global `ajustePage` that page.js sets up before the program starts.
mergeInto(LibraryManager.library, {
  ajustePicture: function(rgba) {
    ajustePage.showPicture(HEAPU8.subarray(rgba, rgba + 640 * 350 * 4));
  },
  ajusteOverlay: function(rgba, pointerShown) {
    ajustePage.showOverlay(HEAPU8.subarray(rgba, rgba + 640 * 350 * 4), pointerShown != 0);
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
  ajustePrintText: function(name, pages) {
    return ajustePage.printText(UTF8ToString(name), UTF8ToString(pages)) ? 1 : 0;
  },
  ajustePrintPictures: function(name, rgba, count) {
    var pictures = [];
    for (var i = 0; i < count; i++) {
      var from = rgba + i * 640 * 350 * 4;
      pictures.push(HEAPU8.slice(from, from + 640 * 350 * 4));
    }
    return ajustePage.printPictures(UTF8ToString(name), pictures) ? 1 : 0;
  },
});
