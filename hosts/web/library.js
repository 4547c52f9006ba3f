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
});
