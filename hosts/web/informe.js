// The report of a data file of the folder ("Informe" beside it in the panel):
// a page made by the report's own module (ajuste-informe.js,
// informe_module.cpp), fetched the first time a report is asked for, and
// opened in a window of its own to print, save as PDF or download.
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

  // The report's HTML for the data file `name` of the folder; shown in a new
  // window (opened at once, while the click still allows it) unless the page
  // opens no dialogs.
  page.informe = function(name) {
    var view = page.openDialogs ? window.open('', '_blank') : null;
    if (view) {
      view.document.title = 'Informe';
      view.document.body.textContent = ajusteLanguage.text('Preparando el informe…');
    }
    return loadMaker().then(function(module) {
      var bytes = FS.readFile(page.folder() + '/' + name);
      var at = module._malloc(Math.max(bytes.length, 1));
      module.HEAPU8.set(bytes, at);
      var text = page.newString(name, module);
      var html = module.UTF8ToString(module._web_informe(at, bytes.length, text));
      module._free(text);
      module._free(at);
      if (view) {
        view.document.open();
        view.document.write(html);
        view.document.close();
      }
      return html;
    }, function() {
      if (view) view.close();
      page.say(ajusteLanguage.text('No se puede preparar el informe de {0}.', name));
      return null;
    });
  };
})();
