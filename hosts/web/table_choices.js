// The upload dialog's choices that only a table needs (upload.js): a
// workbook's sheet, the columns of a table of more than four, and the
// functions its X and Y go through, as import's --sheet, --columns,
// --transform-x and --transform-y. Carried by the importer modules (a
// --pre-js of ajuste-csv.js and ajuste-sheet.js), so that opening the page
// carries none of it; the module's tableChoices(workbook, read) puts the
// fields into the dialog once and sets them up for one table, `read` reading
// it again when one changes.
'use strict';

Module['tableChoices'] = (function() {
  function $(id) { return document.getElementById(id); }
  function t(spanish) { return ajusteLanguage.text(spanish); }

  function element(tag, properties, children) {
    var e = document.createElement(tag);
    Object.keys(properties || {}).forEach(function(key) { e[key] = properties[key]; });
    (children || []).forEach(function(child) {
      e.appendChild(typeof child === 'string' ? document.createTextNode(child) : child);
    });
    return e;
  }

  function option(value, text) { return element('option', {value: value, textContent: text}); }

  function labelled(text, field) { return element('label', {}, [text + ' ', field]); }

  // The fields, once: the sheet before the separator, the columns and the
  // transforms after what the dialog found.
  function make() {
    if ($('csv-sheet')) return;
    var sheet = labelled(t('Hoja'), element('select', {id: 'csv-sheet'}));
    sheet.id = 'csv-sheet-choice';
    $('csv-separator-choice').parentNode.insertBefore(sheet, $('csv-separator-choice'));
    var columns = element('div', {className: 'fields', id: 'csv-columns'}, [
      labelled(t('Columna X'), element('select', {id: 'csv-col-x'})),
      labelled(t('Columna del error de X'), element('select', {id: 'csv-col-ex'})),
      labelled(t('Columna Y'), element('select', {id: 'csv-col-y'})),
      labelled(t('Columna del error de Y'), element('select', {id: 'csv-col-ey'}))]);
    var transforms = element('div', {className: 'fields'}, ['x', 'y'].map(function(v) {
      var select = element('select', {id: 'csv-t' + v});
      [['', t('no')], ['ln', 'ln ' + v], ['log10', 'log ' + v], ['inv', '1/' + v],
       ['sq', v + '\u00B2'], ['sqrt', '\u221A' + v],
       ['pow', ajusteLanguage.text('{0} elevado a K', v)]].forEach(function(f) {
        select.appendChild(option(f[0], f[1]));
      });
      var power = element('input', {id: 'csv-t' + v + '-k', autocomplete: 'off', placeholder: 'K',
                                    size: 4});
      power.style.width = '3rem';
      power.style.minWidth = '3rem';
      select.style.minWidth = '8rem';
      var both = element('span', {}, [select, power]);
      both.style.display = 'flex';
      both.style.gap = '0.4rem';
      return labelled(v === 'x' ? t('Transformar X') : t('Transformar Y'), both);
    }));
    var found = $('csv-found');
    found.parentNode.insertBefore(transforms, found.nextSibling);
    found.parentNode.insertBefore(columns, found.nextSibling);
  }

  return function(workbook, read) {
    make();
    var columnFields = [$('csv-col-x'), $('csv-col-ex'), $('csv-col-y'), $('csv-col-ey')];
    // The columns are chosen once the table shows more than four of them (a
    // sensor app's export): X the first, Y the second, no errors.
    var choosing = false, choiceOf = '';
    $('csv-sheet-choice').hidden = true;
    $('csv-sheet').innerHTML = '';
    $('csv-columns').hidden = true;
    ['x', 'y'].forEach(function(v) {
      $('csv-t' + v).value = $('csv-t' + v + '-k').value = '';
      $('csv-t' + v + '-k').hidden = true;
      $('csv-t' + v).onchange = $('csv-t' + v + '-k').oninput = read;
    });
    $('csv-sheet').onchange = read;
    columnFields.forEach(function(field) { field.onchange = read; });

    function offerColumns(names, count) {
      columnFields.forEach(function(field, i) {
        field.innerHTML = '';
        if (i % 2) field.appendChild(option('-', t('(ninguna)')));
        for (var c = 1; c <= count; ++c)
          field.appendChild(option(String(c), names[c - 1] || ajusteLanguage.text('columna {0}', c)));
        field.value = i === 0 ? '1' : i === 2 ? '2' : '-';
      });
      $('csv-columns').hidden = false;
      choosing = true;
    }

    function transformOf(v) {
      var select = $('csv-t' + v), power = $('csv-t' + v + '-k');
      power.hidden = select.value !== 'pow';
      if (select.value !== 'pow') return select.value;
      return 'pow:' + power.value.trim().replace(',', '.');
    }

    return {
      // csv_upload.h's columns, transformX, transformY and sheet.
      options: function() {
        return {
          columns: choosing ? columnFields.map(function(field) { return field.value; }).join(',') : '',
          transformX: transformOf('x'), transformY: transformOf('y'),
          sheet: $('csv-sheet').value || ''};
      },
      // After a reading with `options`: true when the table must be read
      // again, its columns offered anew (a table of more than four, or
      // another sheet's) or no longer.
      settle: function(reading, options) {
        if (reading.sheets && reading.sheets.length > 1 && !$('csv-sheet').options.length) {
          reading.sheets.forEach(function(sheet) { $('csv-sheet').appendChild(option(sheet, sheet)); });
          $('csv-sheet-choice').hidden = false;
        }
        var shape = options.sheet + '\n' + reading.fileColumns + '\n' + (reading.fileNames || []).join('\n');
        if (reading.fileColumns > 4 && shape !== choiceOf) {
          choiceOf = shape;
          offerColumns(reading.fileNames || [], reading.fileColumns);
          return true;
        }
        if (reading.fileColumns <= 4 && choosing && shape !== choiceOf) {
          $('csv-columns').hidden = true;
          choosing = false;
          choiceOf = '';
          return true;
        }
        return false;
      },
      choosing: function() { return choosing; },
      // The sheet read, for the dialog to name.
      sheet: function(reading) { return workbook ? ($('csv-sheet').value || reading.sheets[0]) : null; },
    };
  };
})();
