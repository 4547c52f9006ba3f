// Files from the computer into the folder ("Subir"): data files as they are,
// under a name the program can open, each one told in the panel.
'use strict';

(function(page) {
  function $(id) { return document.getElementById(id); }

  var DATA = /\.dmn$/i;

  // The folder's name for a file's stem (upload_name.h); '' when none.
  function dataFileNameFor(stem) {
    var at = page.newString(stem);
    var name = UTF8ToString(Module._web_dataFileNameFor(at));
    Module._free(at);
    return name;
  }

  function stemOf(name) {
    var dot = name.lastIndexOf('.');
    return dot > 0 ? name.slice(0, dot) : name;
  }

  // Stores `bytes` as `name`; resolves to what the panel says of it.
  function keep(original, name, bytes) {
    var path = page.folder() + '/' + name;
    if (FS.analyzePath(path).exists && !confirm('¿Sustituir ' + name + '?'))
      return Promise.resolve(original + ': no se ha subido.');
    return ajusteFolder.write(name, bytes).then(function() {
      return name === original ? name + ' subido.'
                               : original + ' subido como ' + name +
                                     ' (el programa no abre ese nombre).';
    }, function(e) {
      return ajusteFolder.isQuota(e) ? original + ': no cabe en el almacenamiento del navegador.'
                                     : original + ': no se pudo guardar en el navegador.';
    });
  }

  function uploadOne(file) {
    var original = file.name;
    if (!DATA.test(original))
      return Promise.resolve(original + ': solo se suben ficheros de datos .dmn.');
    var name = dataFileNameFor(stemOf(original));
    if (!name) return Promise.resolve(original + ': el programa no puede abrir ese nombre.');
    return file.arrayBuffer().then(function(buffer) {
      return keep(original, name, new Uint8Array(buffer));
    });
  }

  // One file after another (each may ask before it replaces one); every
  // file's outcome stays in the panel.
  function upload(files) {
    var told = [];
    var chain = Promise.resolve();
    Array.prototype.forEach.call(files, function(file) {
      chain = chain.then(function() { return uploadOne(file); }).then(function(line) {
        told.push(line);
        page.say(told.join('\n'));
      });
    });
    return chain;
  }

  function setUp() {
    $('upload').onchange = function() {
      var files = Array.prototype.slice.call(this.files);
      this.value = '';
      upload(files);
    };
  }

  if (document.readyState === 'loading')
    document.addEventListener('DOMContentLoaded', setUp);
  else
    setUp();
})(ajustePage);
