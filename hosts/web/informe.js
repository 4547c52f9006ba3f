// The report of a data file of the folder ("Informe" beside it in the panel):
// a page made by the report's own module (ajuste-informe.js,
// informe_module.cpp), fetched the first time a report is asked for, and
// opened in a window of its own to print, save as PDF or download; so is
// the report of the points the program holds ("Informe de los datos").
'use strict';

(function() {
  var page = ajustePage;

  var maker = null;
  function loadMaker() {
    if (!maker) {
      maker = new Promise(function(resolve, reject) {
        var script = document.createElement('script');
        script.src = 'ajuste-informe.js';
        script.onload = function() {
          ajusteInformeModule().then(function(module) {
            // A tab of an older build does not use the new build's module.
            if (module.UTF8ToString(module._web_informeVersion()) ===
                UTF8ToString(Module._web_version())) resolve(module);
            else reject(new Error('another build'));
          }, reject);
        };
        script.onerror = function() { reject(new Error('ajuste-informe.js')); };
        document.head.appendChild(script);
      });
      maker.catch(function() { maker = null; });  // tried again at the next report
    }
    return maker;
  }

  // The report's HTML that `make` makes with the module, shown in a new
  // window (opened at once, while the click still allows it) unless the page
  // opens no dialogs; `what` names it in a message where it cannot be made.
  function report(make, what) {
    var view = page.openDialogs ? window.open('', '_blank') : null;
    if (view) {
      view.document.title = 'Informe';
      view.document.body.textContent = ajusteLanguage.text('Preparando el informe…');
    }
    return loadMaker().then(function(module) {
      var html = make(module);
      if (view) {
        view.document.open();
        view.document.write(html);
        view.document.close();
      }
      return html;
    }, function() {
      if (view) view.close();
      page.say(ajusteLanguage.text('No se puede preparar el informe de {0}.', what));
      return null;
    });
  }

  // `bytes` in the module's memory, for `call(at, length)`.
  function withBytes(module, bytes, call) {
    var at = module._malloc(Math.max(bytes.length, 1));
    module.HEAPU8.set(bytes, at);
    try { return call(at, bytes.length); } finally { module._free(at); }
  }

  // The report of the data file `name` of the folder.
  page.informe = function(name) {
    return report(function(module) {
      var text = page.newString(name, module);
      try {
        return withBytes(module, FS.readFile(page.folder() + '/' + name), function(at, length) {
          return module.UTF8ToString(module._web_informe(at, length, text));
        });
      } finally { module._free(text); }
    }, name);
  };

  // The report of the points the program holds now (typed, loaded or
  // corrected, saved or not).
  page.informeOfProgram = function() {
    var at = Module._web_dataSetText();
    var bytes = HEAPU8.slice(at, at + Module._web_dataSetTextSize());
    return report(function(module) {
      return withBytes(module, bytes, function(at, length) {
        return module.UTF8ToString(module._web_informeOfDataSet(at, length));
      });
    }, ajusteLanguage.text('los datos del programa'));
  };

  var button = document.getElementById('informe');
  if (button) button.onclick = function() { page.informeOfProgram(); this.blur(); };
})();
