// The panel's messages, its version line and its help link. A message says
// what happened to which file; each stays a few seconds, long enough to be
// read, and several at once (an upload of several files) are listed together.
// A lasting message (a new version is ready, the folder cannot be kept) stays
// until the page is left.
'use strict';

(function(page) {
  page.messageShownMs = 8000;

  function $(id) { return document.getElementById(id); }

  // Returns what takes the message away before its time.
  function add(text, lasting) {
    var list = $('status');
    if (!list) {
      console.log(text);
      return function() {};
    }
    var line = document.createElement('li');
    line.textContent = text;
    if (lasting) line.className = 'lasting';
    list.append(line);
    if (!lasting) setTimeout(function() { line.remove(); }, page.messageShownMs);
    return function() { line.remove(); };
  }

  page.say = function(text) { return add(text, false); };
  // What the program's host tells beside the screen (a paste cut, a print).
  page.notice = page.say;
  page.sayLasting = function(text) { return add(text, true); };

  // The program's own version, as every other program of it tells it.
  // It is shown whole, since a version is read to be told or compared, but
  // may break after its "~", "+" and dots where the panel is narrow (a
  // build's version is as long as 4.0.0~git20270104.329.g692461f).
  page.showVersion = function() {
    var line = $('version');
    if (!line) return;
    var text = ajusteLanguage.text('Versión {0}', UTF8ToString(Module._web_version()));
    line.textContent = '';
    text.split(/(?<=[~+.])/).forEach(function(part, i) {
      if (i) line.appendChild(document.createElement('wbr'));
      line.appendChild(document.createTextNode(part));
    });
    line.title = text;
  };
  var whenStarted = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function() {
    page.showVersion();
    if (whenStarted) whenStarted();
  };
})(ajustePage);
