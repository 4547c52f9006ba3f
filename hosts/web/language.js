// The page's own words in the browser's language: Spanish, the page's own, or
// English for a browser that prefers it (or no language the page has). The
// program's screens stay Spanish, as in every other host.
//
//   ajusteLanguage.text('Subidos {0} ficheros', n)   a message, its values put in
//   ajusteLanguage.translateDocument(document)       the labels of index.html
//
// Every Spanish text the page shows is a key of english.js's table; the
// messages test checks that none is missing. Most students' browsers prefer
// Spanish: the served page fetches that table (ajuste-english.js) only when
// it speaks English, and holds its program until it has come.
'use strict';

var ajusteLanguage = (function() {
  // The table of english.js: inside the script of the page that runs from a
  // folder, fetched by the served page below.
  var english = typeof ajusteEnglish === 'undefined' ? null : ajusteEnglish;

  // The first of the browser's languages that the page speaks.
  function chosen(preferred) {
    for (var i = 0; i < preferred.length; ++i) {
      var primary = String(preferred[i]).toLowerCase().split('-')[0];
      if (primary === 'es' || primary === 'en') return primary;
    }
    return 'en';
  }

  var language = chosen(typeof navigator === 'undefined'
      ? ['es'] : navigator.languages && navigator.languages.length
      ? navigator.languages : [navigator.language || 'es']);

  function fill(text, values) {
    return text.replace(/\{(\d+)\}/g, function(whole, n) {
      return n < values.length ? String(values[n]) : whole;
    });
  }

  function text(spanish) {
    var values = Array.prototype.slice.call(arguments, 1);
    var said = language === 'en' && english && Object.prototype.hasOwnProperty.call(english, spanish)
        ? english[spanish] : spanish;
    return fill(said, values);
  }

  // The texts, titles and labels of the page's elements that the table knows.
  function translateDocument(doc) {
    doc.documentElement.lang = language;
    if (language === 'es' || !english) return;
    var walker = doc.createTreeWalker(doc.body, NodeFilter.SHOW_TEXT);
    for (var node = walker.nextNode(); node; node = walker.nextNode()) {
      var t = node.nodeValue.trim();
      if (t && Object.prototype.hasOwnProperty.call(english, t))
        node.nodeValue = node.nodeValue.replace(t, english[t]);
    }
    ['title', 'aria-label', 'placeholder'].forEach(function(attribute) {
      doc.querySelectorAll('[' + attribute + ']').forEach(function(element) {
        var t = element.getAttribute(attribute);
        if (Object.prototype.hasOwnProperty.call(english, t))
          element.setAttribute(attribute, english[t]);
      });
    });
    if (Object.prototype.hasOwnProperty.call(english, doc.title)) doc.title = english[doc.title];
  }

  // The page is parsed when the program's script, and this in front of it, runs.
  if (typeof document !== 'undefined' && document.body) {
    if (language === 'en' && !english) {
      // The program waits for the table (emscripten's run dependencies), so
      // that all it says is in English; without it (offline before the
      // first visit kept it) the page stays in Spanish.
      addRunDependency('ajuste-english');
      var script = document.createElement('script');
      script.src = 'ajuste-english.js';
      script.onload = script.onerror = function() {
        english = typeof ajusteEnglish === 'undefined' ? null : ajusteEnglish;
        translateDocument(document);
        removeRunDependency('ajuste-english');
      };
      document.head.appendChild(script);
    } else {
      translateDocument(document);
    }
  }

  return {language: language, chosen: chosen, text: text, translateDocument: translateDocument};
})();
