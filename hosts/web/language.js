// The page's own words in the browser's language: Spanish, the page's own, or
// English for a browser that prefers it (or no language the page has). The
// program's screens stay Spanish, as in every other host.
//
//   ajusteLanguage.text('Subidos {0} ficheros', n)   a message, its values put in
//   ajusteLanguage.translateDocument(document)       the labels of index.html
//
// Every Spanish text the page shows is a key of `english` below; the messages
// test checks that none is missing.
'use strict';

var ajusteLanguage = (function() {
  var english = {
    // index.html
    'Ayuda': 'Help',
    'Versión {0}': 'Version {0}',
    'Hay una versión nueva de AJUSTE: se usará al volver a cargar la página.':
        'A new version of AJUSTE is ready: it is used when the page is loaded again.',
    'No se pudo cargar el programa: vuelva a cargar la página.':
        'The program could not be loaded: load the page again.',
    'El navegador no guarda ficheros para esta página: se perderán al cerrarla.':
        'The browser keeps no files for this page: they are lost when it is closed.',
    'AJUSTE': 'AJUSTE',
    'Teclado del programa': 'The program\'s keyboard',
    'El programa ha terminado.': 'The program has ended.',
    'Empezar de nuevo': 'Start again',
    'La carpeta de esta página está abierta en otra pestaña.':
        'This page\'s folder is open in another tab.',
    'Usarla aquí': 'Use it here',
    'Esc': 'Esc',
    'Izquierda': 'Left',
    '←': '←',
    'Derecha': 'Right',
    '→': '→',
    'Inicio': 'Home',
    'Fin': 'End',
    'Ins': 'Ins',
    'Insertar': 'Insert',
    'Supr': 'Del',
    'Borrar': 'Delete',
    '⌫': '⌫',
    'Intro': 'Enter',
    'Alt+Mayús+F9': 'Alt+Shift+F9',
    'Captura': 'Capture',
    'Carpeta': 'Folder',
    'Subir': 'Upload',
    'Pegar': 'Paste',
    'Informe de los datos': 'Report of the data',
    'El informe de los puntos que tiene ahora el programa': 'The report of the points the program holds now',
    'Pantalla completa': 'Full screen',
    'Leer la pantalla': 'Read the screen',
    'Alt+L': 'Alt+L',
    'Pantalla del programa': 'The program\'s screen',
    'Texto de la pantalla': 'The screen\'s text',
    'Las teclas van al programa, el tabulador también. F6 lleva al panel y vuelve; Alt+L lee la pantalla.':
        'The keys go to the program, Tab too. F6 goes to the panel and back; Alt+L reads the screen.',
    'Gráfica {0}: la recta Y = m X + n con m = {1} y n = {2}, el puntero en X = {3}, Y = {4}.':
        'Graph {0}: the line Y = m X + n with m = {1} and n = {2}, the pointer at X = {3}, Y = {4}.',
    'Impresión': 'Print',
    'Error de cada X': 'Error of every X',
    'Error de cada Y': 'Error of every Y',
    '0.05 o 2%': '0.05 or 2%',
    'Los errores son (--errors-are)': 'The errors are (--errors-are)',
    'anchuras totales': 'full widths',
    'semianchuras (±)': 'half widths (±)',
    'desviaciones típicas σ': 'standard deviations σ',
    'Restar de cada X (--x-offset)': 'Subtract from every X (--x-offset)',
    'Restar de cada Y (--y-offset)': 'Subtract from every Y (--y-offset)',
    'Redondear a 7 cifras (--round)': 'Round to 7 digits (--round)',
    '2015': '2015',
    '101000': '101000',
    'Separador': 'Separator',
    'el del fichero': 'the file\'s',
    'coma (,)': 'comma (,)',
    'punto y coma (;)': 'semicolon (;)',
    'tabulador': 'tab',
    'Decimales con': 'Decimals with',
    'lo que diga el fichero': 'what the file says',
    'punto': 'point',
    'coma': 'comma',
    'Primera fila': 'First row',
    'según el fichero': 'as the file has it',
    'cabecera': 'header',
    'datos': 'data',
    'Título del eje Y': 'Title of the Y axis',
    'Título del eje X': 'Title of the X axis',
    'Título de la gráfica': 'Title of the graph',
    'No subir': 'Do not upload',
    'Hoja': 'Sheet',
    'Columna X': 'X column',
    'Columna del error de X': 'Column of the error of X',
    'Columna Y': 'Y column',
    'Columna del error de Y': 'Column of the error of Y',
    'Transformar X': 'Transform X',
    'Transformar Y': 'Transform Y',
    'no': 'no',
    '{0} elevado a K': '{0} to the power K',
    'K': 'K',
    // The folder's list and the page's messages
    'Descargar': 'Download',
    'Traer los ficheros de la otra copia': 'Bring the files of the other copy',
    'Esta copia de la página no tiene ficheros; el navegador guarda {0} de otra copia, en {1}.':
        'This copy of the page has no files; the browser keeps {0} of another copy, in {1}.',
    'Traídos {0} ficheros de la otra copia.': '{0} files of the other copy brought.',
    'los ficheros de la otra copia': 'the files of the other copy',
    'Descargar {0}': 'Download {0}',
    'Borrar {0}': 'Delete {0}',
    'Informe': 'Report',
    'Informe de {0}': 'Report of {0}',
    'El resultado para el informe, para imprimir': 'The result for the lab report, to print',
    'Preparando el informe…': 'Preparing the report…',
    'No se puede preparar el informe de {0}.': 'The report of {0} cannot be prepared.',
    'los datos del programa': 'the program\'s data',
    '¿Borrar {0}?': 'Delete {0}?',
    '¿Sustituir {0}?': 'Replace {0}?',
    '{0}: no cabe en el almacenamiento del navegador.': '{0}: the browser\'s storage is full.',
    '{0}: no se pudo guardar en el navegador.': '{0}: could not be stored in the browser.',
    'El navegador no guarda ficheros para esta página: se perderán al cerrarla.':
        'The browser keeps no files for this page: they will be lost when it is closed.',
    'Para pegar: Ctrl+V, o mantenga el dedo sobre la imagen y elija Pegar.':
        'To paste: Ctrl+V, or hold a finger on the picture and choose Paste.',
    '{0}: no se ha subido.': '{0}: not uploaded.',
    '{0}: no se pudo cargar el lector de tablas.': '{0}: the table reader could not be loaded.',
    '{0}: hay una versión nueva de AJUSTE; vuelva a cargar la página para subir tablas.':
        '{0}: a new version of AJUSTE is ready; load the page again to upload tables.',
    '{0} subido.': '{0} uploaded.',
    '{0} subido como {1}.': '{0} uploaded as {1}.',
    '{0} subido como {1} (el programa no abre ese nombre).':
        '{0} uploaded as {1} (the program does not open that name).',
    '{0}: solo se suben ficheros .dmn, .csv, .tsv, .txt, .ods o .xlsx.':
        '{0}: only .dmn, .csv, .tsv, .txt, .ods or .xlsx files are uploaded.',
    '{0}: no se pudo cargar el lector de hojas de cálculo.': '{0}: the spreadsheet reader could not be loaded.',
    '{0}: el programa no puede abrir ese nombre.': '{0}: the program cannot open that name.',
    '{0}: más de {1} MiB, mucho más que una tabla de 100 puntos.':
        '{0}: more than {1} MiB, far beyond a table of 100 points.',
    '{0}: más de {1} KiB, mucho más que un fichero de datos.': '{0}: more than {1} KiB, far beyond a data file.',
    '{0}: no se pudo leer el fichero.': '{0}: the file could not be read.',
    // The CSV dialog's reading of a table
    'punto y coma': 'semicolon',
    'cabecera en la línea {0} ({1})': 'header on line {0} ({1})',
    'sin cabecera': 'no header',
    '{0} puntos en {1} columnas; separador {2}, decimales con {3}, {4}.':
        '{0} points in {1} columns; separator {2}, decimals with {3}, {4}.',
    'un título no puede llevar comas': 'a title cannot hold commas',
    '{0} puntos en {1} columnas de la hoja «{2}»; {3}.': '{0} points in {1} columns of the sheet “{2}”; {3}.',
    '(ninguna)': '(none)',
    'columna {0}': 'column {0}',
  };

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
    var said = language === 'en' && Object.prototype.hasOwnProperty.call(english, spanish)
        ? english[spanish] : spanish;
    return fill(said, values);
  }

  // The texts, titles and labels of the page's elements that the table knows.
  function translateDocument(doc) {
    doc.documentElement.lang = language;
    if (language === 'es') return;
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
  if (typeof document !== 'undefined' && document.body) translateDocument(document);

  return {language: language, chosen: chosen, text: text, translateDocument: translateDocument,
          english: english};
})();
