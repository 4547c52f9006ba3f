// The C++ messages' translation, for the program and for the CSV importer's
// module (web.cmake): both look their messages up in the page's catalogues.
mergeInto(LibraryManager.library, {
  // A C++ message in the browser's language (hosts/common/messages.cpp): a
  // new string, or 0 where the catalogue has none (the English stays).
  ajusteTranslation__deps: ['malloc'],
  ajusteTranslation: function(english, count, counted) {
    var catalogue = typeof ajusteCatalogues === 'undefined' ? null
        : ajusteCatalogues[ajusteLanguage.language];
    var forms = catalogue && catalogue[UTF8ToString(english)];
    if (!forms) return 0;
    var text = counted && forms.length > 1 && count != 1 ? forms[1] : forms[0];
    var bytes = lengthBytesUTF8(text) + 1;
    var at = _malloc(bytes);
    if (at) stringToUTF8(text, at, bytes);
    return at;
  },
});
