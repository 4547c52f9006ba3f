// The screen for a screen reader: the program's 80 x 25 text, read back from
// the picture, mirrored into the page (rows the accessibility tree exposes,
// out of sight), a live region that says what changed after each key (a new
// screen or prompt, a refusal, what was typed), and a key (Alt+L) and a
// panel button that read the whole screen again. At the graph, the picture's
// own text alternative tells the fitted line and the read-out's X and Y as
// the pointer moves. The text is read only when the picture changed, a moment
// after, so an idle page does nothing here.
'use strict';

(function(page) {
  var ROWS = 25;
  function $(id) { return document.getElementById(id); }

  // The graph's pixels read as block and box characters, and a cell no glyph
  // matches as U+FFFD: none of them is text to read.
  function readable(line) { return line.replace(/[\u2500-\u259f\ufffd]/g, ' ').replace(/\s+$/, ''); }

  var rows = [];       // the rows as the page shows them to readers
  var pending = null;  // the read that follows a change of the picture
  var flip = false;    // the same words said twice are said again

  function say(text) {
    var spoken = $('spoken');
    if (!spoken || !text) return;
    flip = !flip;
    spoken.textContent = text + (flip ? '\u00a0' : '');
  }

  function joined(lines) {
    return lines.map(function(l) { return l.trim().replace(/\s{2,}/g, '  '); })
        .filter(function(l) { return l; }).join('\n');
  }

  // What a key changed: what was typed or deleted at the end of the one row
  // it changed, else the rows it changed.
  function changes(before, after) {
    var changed = [];
    for (var i = 0; i < ROWS; i++)
      if ((before[i] || '') !== (after[i] || '')) changed.push(i);
    if (changed.length === 1) {
      var was = before[changed[0]] || '', now = after[changed[0]] || '';
      if (now.length > was.length && now.slice(0, was.length) === was) return now.slice(was.length).trim() || ' ';
      if (was.length > now.length && was.slice(0, now.length) === now) return was.slice(now.length).trim() || ' ';
    }
    return joined(changed.map(function(i) { return after[i] || ''; }));
  }

  // The graph's text alternative, while its read-out runs (the program shows
  // the pointer only there).
  var atGraph = false;
  function describePicture() {
    var picture = $('picture');
    if (!picture) return;
    if (!atGraph) {
      picture.setAttribute('aria-label', ajusteLanguage.text('Pantalla del programa'));
      return;
    }
    var line = UTF8ToString(Module._web_graphLine()).split('\n');
    var readOut = /X:\s*(\S+)\s+Y:\s*(\S+)/.exec(rows.join('\n'));
    var title = line[2] && line[2] !== '.' ? line[2] : '';
    picture.setAttribute('aria-label', ajusteLanguage.text(
        'Gráfica {0}: la recta Y = m X + n con m = {1} y n = {2}, el puntero en X = {3}, Y = {4}.',
        title, line[0].trim(), line[1].trim(), readOut ? readOut[1] : '?', readOut ? readOut[2] : '?'));
  }

  function mirror() {
    pending = null;
    var now = page.screenText().split('\n').slice(0, ROWS).map(readable);
    var list = $('screen-text');
    if (!list) return;
    while (list.children.length < ROWS) list.append(document.createElement('div'));
    for (var i = 0; i < ROWS; i++)
      if (now[i] !== rows[i]) list.children[i].textContent = now[i];
    var said = changes(rows, now);
    rows = now;
    describePicture();
    say(said);
  }

  // The picture changed: its text is read a moment later, once for a burst.
  page.screenChanged = function() {
    if (!pending) pending = setTimeout(mirror, 120);
  };

  page.pointerShownChanged = function(shown) {
    atGraph = shown;
    describePicture();
  };

  // Reads the whole screen again.
  page.readScreen = function() { say(joined(rows)); };

  function setUp() {
    $('read').onclick = page.afterClick(page.readScreen);
    window.addEventListener('keydown', function(e) {
      if (e.altKey && !e.ctrlKey && !e.metaKey && !e.shiftKey && e.code === 'KeyL') {
        e.preventDefault();
        e.stopImmediatePropagation();
        page.readScreen();
      }
    }, true);
    describePicture();
  }

  if (document.readyState === 'loading')
    document.addEventListener('DOMContentLoaded', setUp);
  else
    setUp();
})(ajustePage);
