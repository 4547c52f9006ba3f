// Files from the computer into the folder ("Subir"): data files as they are,
// CSV tables and spreadsheets (.ods, .xlsx) as the data files the batch
// tool's importer makes of them (with the options of a dialog: separator,
// columns, transforms, titles...), each under a name the program can open,
// each one told in the panel.
'use strict';

(function(page) {
  function $(id) { return document.getElementById(id); }

  var DATA = /\.dmn$/i, TABLE = /\.(csv|tsv|txt|ods|xlsx)$/i;
  // A zip archive's first bytes: a spreadsheet, whatever its name says.
  function isWorkbook(bytes) {
    return bytes.length >= 4 && bytes[0] === 0x50 && bytes[1] === 0x4B && bytes[2] === 3 && bytes[3] === 4;
  }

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
    if (FS.analyzePath(path).exists && !confirm(ajusteLanguage.text('¿Sustituir {0}?', name)))
      return Promise.resolve(ajusteLanguage.text('{0}: no se ha subido.', original));
    return ajusteFolder.write(name, bytes).then(function() {
      if (name === original) return ajusteLanguage.text('{0} subido.', name);
      if (TABLE.test(original)) return ajusteLanguage.text('{0} subido como {1}.', original, name);
      return ajusteLanguage.text('{0} subido como {1} (el programa no abre ese nombre).', original, name);
    }, function(e) { return page.notStored(original, ajusteFolder.isQuota(e)); });
  }

  // --- a CSV table ---

  // The importers, modules of their own (csv_module.cpp) fetched the first
  // time a table of their kind is uploaded: ajuste-csv.js for CSV text,
  // ajuste-sheet.js for spreadsheets; resolves to the one for `workbook`.
  var importers = {};
  function loadImporter(workbook) {
    var file = workbook ? 'ajuste-sheet.js' : 'ajuste-csv.js';
    if (!importers[file]) {
      importers[file] = new Promise(function(resolve, reject) {
        var script = document.createElement('script');
        script.src = file;
        script.onload = function() {
          (workbook ? ajusteSheetModule : ajusteCsvModule)().then(function(csv) {
            // A tab still running the build before the one now kept gets the
            // new build's module: not used, since the two may not agree.
            if (csv.UTF8ToString(csv._web_csvVersion()) === UTF8ToString(Module._web_version())) resolve(csv);
            else reject(new Error('another build'));
          }, reject);
        };
        script.onerror = function() { reject(new Error(file)); };
        document.head.appendChild(script);
      });
      importers[file].catch(function() { importers[file] = null; });  // tried again at the next upload
    }
    return importers[file];
  }

  // The importer's reading of `bytes` with the options (csv_upload.h), and
  // the data file it made.
  function readTable(csv, bytes, o) {
    var at = csv._malloc(Math.max(bytes.length, 1));
    csv.HEAPU8.set(bytes, at);
    var texts = [o.titles, o.eX, o.eY, o.xOffset, o.yOffset, o.columns, o.transformX, o.transformY,
                 o.sheet].map(function(text) {
      return page.newString(text, csv);
    });
    var reading = JSON.parse(csv.UTF8ToString(
        csv._web_csvRead(at, bytes.length, o.separator, o.decimal, o.firstRow, texts[0], texts[1],
                         texts[2], o.errorsAre, texts[3], texts[4], o.round ? 1 : 0, texts[5],
                         texts[6], texts[7], texts[8])));
    texts.forEach(function(text) { csv._free(text); });
    csv._free(at);
    if (reading.ok) {
      var file = csv._web_csvDataFile();
      reading.dataFile = csv.HEAPU8.slice(file, file + csv._web_csvDataFileSize());
    }
    return reading;
  }

  function describe(reading, sheet) {
    var header = reading.header
        ? ajusteLanguage.text('cabecera en la línea {0} ({1})', reading.header, reading.names.join(', '))
        : ajusteLanguage.text('sin cabecera');
    // Columns chosen from a wider table: "2 de las 5", not the table's own count.
    var columns = reading.fileColumns > reading.columns
        ? ajusteLanguage.text('{0} de las {1}', reading.columns, reading.fileColumns) : reading.columns;
    if (sheet !== null)
      return ajusteLanguage.text('{0} puntos en {1} columnas de la hoja «{2}»; {3}.', reading.rows,
                                 columns, sheet, header);
    var separator = {',': ajusteLanguage.text('coma'), ';': ajusteLanguage.text('punto y coma'),
                     '\t': ajusteLanguage.text('tabulador')}[reading.separator];
    return ajusteLanguage.text('{0} puntos en {1} columnas; separador {2}, decimales con {3}, {4}.',
        reading.rows, columns, separator,
        ajusteLanguage.text(reading.decimal === 'comma' ? 'coma' : 'punto'), header);
  }

  // The dialog: the reading shown, the options changed and read again, until
  // the table is taken or left. Resolves to what the panel says.
  function tableDialog(csv, original, name, bytes) {
    var dialog = $('csv'), titleFields = [$('csv-y'), $('csv-x'), $('csv-g')];
    var titlesTyped = false, reading = null;
    var workbook = isWorkbook(bytes);
    // The sheet, the columns and the transforms (table_choices.js, in the module).
    var choices = csv.tableChoices(workbook, read);
    $('csv-separator-choice').hidden = $('csv-decimal-choice').hidden = workbook;
    $('csv-file').textContent = original + ' \u2192 ' + name;
    $('csv-separator').value = '0';
    $('csv-decimal').value = '0';
    $('csv-first').value = '0';
    titleFields.forEach(function(field) { field.value = ''; });
    $('csv-ex').value = $('csv-ey').value = '';
    $('csv-ex').oninput = $('csv-ey').oninput = read;
    $('csv-errors-are').value = '0';
    $('csv-x-offset').value = $('csv-y-offset').value = '';
    $('csv-round').checked = false;
    $('csv-x-offset').oninput = $('csv-y-offset').oninput = read;
    $('csv-errors-are').onchange = $('csv-round').onchange = read;
    function read() {
      var titles = titleFields.map(function(field) { return field.value; });
      if (titlesTyped && titles.some(function(t) { return t.indexOf(',') >= 0; })) {
        reading = {ok: false, refusal: ajusteLanguage.text('un título no puede llevar comas')};
      } else {
        var chosen = choices.options();
        var options = {
          separator: workbook ? 0 : Number($('csv-separator').value),
          decimal: workbook ? 0 : Number($('csv-decimal').value),
          firstRow: Number($('csv-first').value),
          titles: titlesTyped ? titles.join(',') : '', eX: $('csv-ex').value.trim(),
          eY: $('csv-ey').value.trim(), errorsAre: Number($('csv-errors-are').value),
          xOffset: $('csv-x-offset').value.trim(), yOffset: $('csv-y-offset').value.trim(),
          round: $('csv-round').checked, columns: chosen.columns, transformX: chosen.transformX,
          transformY: chosen.transformY, sheet: chosen.sheet};
        reading = readTable(csv, bytes, options);
        if (choices.settle(reading, options)) return read();
      }
      // Errors for every point, where the table has no columns of its own.
      $('csv-errors').hidden = reading.ok && reading.columns === 4 && !choices.choosing();
      $('csv-found').textContent = reading.ok ? describe(reading, choices.sheet(reading)) : '';
      $('csv-refusal').textContent = reading.ok ? '' : reading.refusal;
      $('csv-keep').disabled = !reading.ok;
      if (reading.ok && !titlesTyped) {
        reading.titles.forEach(function(title, i) { titleFields[i].value = title === '.' ? '' : title; });
      }
    }
    $('csv-separator').onchange = $('csv-decimal').onchange = $('csv-first').onchange = read;
    titleFields.forEach(function(field) {
      field.oninput = function() {
        titlesTyped = true;
        read();
      };
    });
    read();
    return new Promise(function(resolve) {
      dialog.onclose = function() {
        dialog.onclose = null;
        if (dialog.returnValue === 'keep' && reading.ok) {
          resolve(keep(original, name, reading.dataFile));
        } else {
          resolve(reading.ok ? ajusteLanguage.text('{0}: no se ha subido.', original)
                             : original + ': ' + reading.refusal);
        }
      };
      dialog.returnValue = '';
      dialog.showModal();
    });
  }

  // The most a file of each kind may hold (main.cpp): a larger one is told
  // before it is read.
  function sizeRefusal(file, table) {
    var limit = Module._web_uploadLimit(table ? 1 : 0);
    if (file.size <= limit) return null;
    return table
        ? ajusteLanguage.text('{0}: más de {1} MiB, mucho más que una tabla de 100 puntos.', file.name, limit / 1048576)
        : ajusteLanguage.text('{0}: más de {1} KiB, mucho más que un fichero de datos.', file.name, limit / 1024);
  }

  function uploadOne(file) {
    var original = file.name;
    var table = TABLE.test(original);
    if (!table && !DATA.test(original))
      return Promise.resolve(ajusteLanguage.text('{0}: solo se suben ficheros .dmn, .csv, .tsv, .txt, .ods o .xlsx.', original));
    var name = dataFileNameFor(stemOf(original));
    if (!name) return Promise.resolve(ajusteLanguage.text('{0}: el programa no puede abrir ese nombre.', original));
    var refused = sizeRefusal(file, table);
    if (refused) return Promise.resolve(refused);
    return file.arrayBuffer().then(function(buffer) {
      var bytes = new Uint8Array(buffer);
      if (!table) return keep(original, name, bytes);
      var workbook = isWorkbook(bytes);
      return loadImporter(workbook).then(function(csv) { return tableDialog(csv, original, name, bytes); },
                                         function(e) {
                                           return e && e.message === 'another build'
                                               ? ajusteLanguage.text('{0}: hay una versión nueva de AJUSTE; vuelva a cargar la página para subir tablas.', original)
                                               : workbook
                                               ? ajusteLanguage.text('{0}: no se pudo cargar el lector de hojas de cálculo.', original)
                                               : ajusteLanguage.text('{0}: no se pudo cargar el lector de tablas.', original);
                                         });
    }, function(e) {
      // Moved, deleted or locked since it was chosen.
      console.error(original + ': ' + e);
      return ajusteLanguage.text('{0}: no se pudo leer el fichero.', original);
    });
  }

  // One file after another (each may ask before it replaces one); each
  // file's outcome is a message of its own in the panel, and one that fails
  // leaves the others to come.
  function upload(files) {
    if (!page.changesFolder()) return Promise.resolve();
    var chain = Promise.resolve();
    Array.prototype.forEach.call(files, function(file) {
      chain = chain.then(function() { return uploadOne(file); }).catch(function(e) {
        console.error(file.name + ': ' + e);
        return ajusteLanguage.text('{0}: no se ha subido.', file.name);
      }).then(function(line) {
        page.say(line);
      });
    });
    return chain;
  }

  function setUp() {
    $('upload-button').onclick = page.afterClick(function() { $('upload').click(); });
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
