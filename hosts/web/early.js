// What the page starts before anything else, so that it goes on while the
// rest of the script is read: the program's code is fetched and compiled, and
// the browser's storage (where the folder lives) is opened. The page that runs
// from a folder (the program inside the script) leaves this file out.
'use strict';

var ajusteEarly = (function() {
  // As emscripten itself fetches it; a server that gives the wrong type for
  // .wasm (streaming compilation refuses it) still works, from the bytes.
  var compiled = fetch('ajuste.wasm', {credentials: 'same-origin'}).then(function(response) {
    if (!response.ok) throw new Error('ajuste.wasm: ' + response.status);
    return WebAssembly.compileStreaming(response.clone()).catch(function() {
      return response.arrayBuffer().then(function(bytes) { return WebAssembly.compile(bytes); });
    });
  });
  // Opening the storage takes longest the first time in a session: asking for
  // its list of databases opens it meanwhile.
  if (window.indexedDB && indexedDB.databases) indexedDB.databases().catch(function() {});

  Module.instantiateWasm = function(imports, receiveInstance) {
    compiled.then(function(module) { return WebAssembly.instantiate(module, imports); })
        .then(function(instance) { receiveInstance(instance); }, function(error) {
          console.error(error);
          if (window.ajustePage && window.ajusteLanguage)
            ajustePage.sayLasting(ajusteLanguage.text('No se pudo cargar el programa: vuelva a cargar la página.'));
        });
    return {};  // the exports come later, through receiveInstance
  };
  return {compiled: compiled};
})();
