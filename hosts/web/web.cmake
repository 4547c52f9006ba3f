# The program in a web page, built with emscripten (tools/build-web): the same
# platform and program sources, without cairo (the page prints through the
# browser) and without the window.
file(GLOB WEB_PLATFORM_SOURCES CONFIGURE_DEPENDS platform/*.cpp)
# The PNG snapshot uses libpng. The printer is the native one, with a print
# backend of the page's that makes HTML for the browser's print dialog
# (hosts/web/html_print_backend.cpp) instead of the module's PDF.
list(FILTER WEB_PLATFORM_SOURCES EXCLUDE REGEX "/platform/snapshot_png\\.cpp$")
# Another system's own files are no part of the page (for_this_system).
for_this_system(WEB_PLATFORM_SOURCES)
# The page loads no shared modules and has no print queue: its own files take
# the place of those (hosts/web/loaded_module.cpp, print_queue.cpp).
list(FILTER WEB_PLATFORM_SOURCES EXCLUDE REGEX "/platform/(loaded_module|print_queue)\\.cpp$")
file(GLOB WEB_PROGRAM_SOURCES CONFIGURE_DEPENDS flow/*.cpp table/*.cpp fit/*.cpp graph/*.cpp files/*.cpp printing/*.cpp)
file(GLOB WEB_HOST_SOURCES CONFIGURE_DEPENDS hosts/web/*.cpp hosts/common/*.cpp)
for_this_system(WEB_HOST_SOURCES)
# The table uploads are modules of their own, fetched when a table is uploaded.
list(FILTER WEB_HOST_SOURCES EXCLUDE REGEX "/hosts/web/(csv|sheet)_[a-z_]*\\.cpp$")
# So is the report (Informe), fetched when a report is asked for.
list(FILTER WEB_HOST_SOURCES EXCLUDE REGEX "/hosts/web/informe_[a-z_]*\\.cpp$")

include_directories(${CMAKE_SOURCE_DIR})
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
# The Spanish of the notices the page shows beside the program (inSpanish,
# tools/spanish-messages): those of hosts/common/.
find_program(WEB_PYTHON python3 REQUIRED)
set(web_spanish_messages ${AJUSTE_GENERATED_DIR}/spanish_messages.inc)
add_custom_command(OUTPUT ${web_spanish_messages}
                   COMMAND ${WEB_PYTHON} ${CMAKE_SOURCE_DIR}/tools/spanish-messages
                           ${CMAKE_SOURCE_DIR}/po/es.po ${web_spanish_messages} hosts/common/
                   DEPENDS ${CMAKE_SOURCE_DIR}/po/es.po ${CMAKE_SOURCE_DIR}/tools/spanish-messages
                           ${CMAKE_SOURCE_DIR}/tools/po_catalogue.py
                   WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} VERBATIM)
# Compiled once for both pages: the served one (ajuste.js beside ajuste.wasm)
# and the one that runs from a folder (ajuste-file/ajuste.js, the program
# inside the script, since a page opened from a file may fetch nothing).
add_library(ajuste-web-objects OBJECT ${WEB_PLATFORM_SOURCES} ${WEB_PROGRAM_SOURCES} ${WEB_HOST_SOURCES}
            ${web_spanish_messages})
target_compile_options(ajuste-web-objects PRIVATE -fexceptions -flto -mbulk-memory)
shows_version(ajuste-web-objects)
set(web_dir ${CMAKE_SOURCE_DIR}/hosts/web)
# The page's scripts, in front of the program's: its words in the browser's
# language, the folder, the page itself, the picture and the program's waits,
# the panel's messages, the screen's text for screen readers, then what the
# page takes from the person (keys, touch, paste, uploads). The served page
# starts its program's download first (early.js) and keeps the site offline
# (offline.js); the page that runs from a folder can do neither.
set(web_page_scripts ${web_dir}/language.js ${web_dir}/folder.js ${web_dir}/page.js
  ${web_dir}/frames.js ${web_dir}/scaling.js ${web_dir}/messages.js ${web_dir}/reader.js ${web_dir}/input.js ${web_dir}/upload.js
  ${web_dir}/informe.js)
# The catalogues of po/ as scripts: the C++ messages the page shows, in the
# browser's language. The page carries only its own program's messages, the
# CSV importer's module those of the importer (most of the catalogue is the
# batch tool's, which the page never shows).
file(GLOB web_catalogues CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
set(web_page_message_sources hosts/common/ hosts/web/ platform/ flow/ table/ fit/ graph/ files/ printing/)
set(web_csv_labdata labdata/csv_import.cpp labdata/csv_table.cpp labdata/column_choice.cpp
  labdata/transform.cpp labdata/data_file_titles.cpp labdata/text_encoding.cpp)
set(web_sheet_labdata ${web_csv_labdata} labdata/workbook.cpp labdata/spreadsheet_table.cpp)
set(web_csv_message_sources hosts/common/ hosts/web/ ${web_csv_labdata})
set(web_sheet_message_sources hosts/common/ hosts/web/ ${web_sheet_labdata})
set(web_csv_catalogues)
set(web_sheet_catalogues)
foreach(po ${web_catalogues})
  get_filename_component(language ${po} NAME_WE)
  foreach(part page csv sheet)
    if(part STREQUAL page)
      set(script ${CMAKE_BINARY_DIR}/messages-${language}.js)
    else()
      set(script ${CMAKE_BINARY_DIR}/messages-${part}-${language}.js)
    endif()
    add_custom_command(OUTPUT ${script}
                       COMMAND ${WEB_PYTHON} ${CMAKE_SOURCE_DIR}/tools/po-to-js ${po} ${script}
                               ${web_${part}_message_sources}
                       DEPENDS ${po} ${CMAKE_SOURCE_DIR}/tools/po-to-js
                               ${CMAKE_SOURCE_DIR}/tools/po_catalogue.py VERBATIM)
  endforeach()
  list(INSERT web_page_scripts 1 ${CMAKE_BINARY_DIR}/messages-${language}.js)
  list(APPEND web_csv_catalogues ${CMAKE_BINARY_DIR}/messages-csv-${language}.js)
  list(APPEND web_sheet_catalogues ${CMAKE_BINARY_DIR}/messages-sheet-${language}.js)
endforeach()
add_custom_target(ajuste-web-catalogues DEPENDS ${web_page_scripts} ${web_csv_catalogues}
                  ${web_sheet_catalogues})
set(web_served_scripts ${web_dir}/early.js ${web_page_scripts} ${web_dir}/offline.js)
function(pre_js variable)
  set(options)
  foreach(script ${ARGN})
    list(APPEND options "SHELL:--pre-js ${script}")
  endforeach()
  set(${variable} ${options} PARENT_SCOPE)
endfunction()
pre_js(web_served_pre_js ${web_served_scripts})
# The page's English (english.js) the served page fetches only for a browser
# that prefers it (language.js); the page that runs from a folder, which can
# fetch nothing, carries it.
pre_js(web_file_pre_js ${web_dir}/english.js ${web_page_scripts})
# The importers carry the upload dialog's choices of a sheet, columns and
# transforms (table_choices.js), which opening the page does not need.
pre_js(web_csv_pre_js ${web_csv_catalogues} ${web_dir}/table_choices.js)
pre_js(web_sheet_pre_js ${web_sheet_catalogues} ${web_dir}/table_choices.js)
# Functions that never wait for input nor for the folder's sync, yet that
# Asyncify would make resumable because they call through pointers or may
# throw: the C and C++ libraries' text, stream and string code, and the
# platform's conversions of text, numbers and names, the messages' lookup
# and filling in, the print documents' HTML and names, the folder's listing
# (they only compute or read).
# Left as they are, they keep the download small. The program waits only in
# the key poll, the line input and the renames that wait for the folder to be
# stored (library.js): none of those, nor anything that calls them, is on this
# list. The page's exports that it calls while the program sleeps must not
# wait either.
set(web_never_waiting
  fclose fflush fiprintf fmt_fp fwrite out pad pop_arg printf_core __vfprintf_internal
  __fwritex __toread __shgetc scanexp snprintf strtof_l vsnprintf
  __dynamic_cast __cxa_can_catch __cxa_is_pointer_type __cxxabiv1::*
  std::* void.std::__2::* bool.std::__2::* int.std::__2::* operator.new*
  pc::cellCode* pc::screenText* pc::cp437ToUtf8* pc::utf8ToCp437* pc::pasteKeys*
  pc::numberString* pc::printedNumber* pc::parseNumberItem* pc::splitInputItems*
  pc::hiddenName* pc::hostFileName* pc::nameAsStored* pc::pathInFolder* pc::layOutTextJob*
  pc::*::tempPrefix* pc::*::oneItem* pc::*::rightAligned* pc::namesInFolder*
  pc::*::highestDocumentNumber* pc::*::documentName*
  parseScript* ScriptEvent::* web_paste web_screenText web_graphLine web_uploadLimit pastedKeys* fillIn* translated*
  inSpanish*
  *::textDocument* *::htmlDocument* *::pictureDocument* *throw_length_error*
  pasteCutNotice* web_dataSetText web_dataSetTextSize)
list(JOIN web_never_waiting "','" web_never_waiting)
set(web_link_options
  -fexceptions
  # The page is downloaded: code chosen for its size (-Oz at link time, over
  # the whole program: -flto drops and merges across sources, 4 KB less
  # gzipped; the sources stay at -O2, which gzips as small) and the small
  # allocator.
  -Oz -flto -mbulk-memory -sMALLOC=emmalloc
  # The polling flow yields to the browser while it waits for input.
  -sASYNCIFY -sASYNCIFY_IMPORTS=['ajusteWait','__syscall_rename','__syscall_renameat']
  "-sASYNCIFY_REMOVE=['${web_never_waiting}']"
  -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH -sFORCE_FILESYSTEM
  -sEXPORTED_FUNCTIONS=['_main','_malloc','_free']
  -sEXPORTED_RUNTIME_METHODS=['callMain','FS','UTF8ToString','stringToUTF8','lengthBytesUTF8']
  # Every browser that runs WebAssembly decodes UTF-8 itself: no decoder of the runtime's.
  -sENVIRONMENT=web -sTEXTDECODER=2
  # Only what the page's scripts set on Module: the runtime's code for the rest goes.
  -sINCOMING_MODULE_JS_API=['arguments','noInitialRun','preRun','print','printErr','instantiateWasm','onRuntimeInitialized']
  "SHELL:--js-library ${web_dir}/library.js" "SHELL:--js-library ${web_dir}/translation.js")

add_executable(ajuste-web $<TARGET_OBJECTS:ajuste-web-objects>)
set_target_properties(ajuste-web PROPERTIES OUTPUT_NAME ajuste SUFFIX ".js")
target_link_options(ajuste-web PRIVATE ${web_link_options} ${web_served_pre_js})
set_property(TARGET ajuste-web APPEND PROPERTY LINK_DEPENDS ${web_dir}/library.js ${web_dir}/translation.js ${web_served_scripts})

add_executable(ajuste-web-file $<TARGET_OBJECTS:ajuste-web-objects>)
set_target_properties(ajuste-web-file PROPERTIES OUTPUT_NAME ajuste SUFFIX ".js"
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/ajuste-file)
target_link_options(ajuste-web-file PRIVATE ${web_link_options} -sSINGLE_FILE=1 ${web_file_pre_js})
set_property(TARGET ajuste-web-file APPEND PROPERTY LINK_DEPENDS ${web_dir}/library.js ${web_dir}/translation.js ${web_dir}/english.js ${web_page_scripts})
add_dependencies(ajuste-web ajuste-web-catalogues)
add_dependencies(ajuste-web-file ajuste-web-catalogues)

# The CSV upload (upload.js): the lab data's importer (labdata/) and the
# program's data file writer, a module fetched only when a table is uploaded,
# so that opening the page does not carry it. The writer and what it needs come
# from the page's own objects, as an archive the linker takes only what is
# used from; the module's script holds its code (-sSINGLE_FILE), so the same
# file serves the page that runs from a folder.
add_library(ajuste-web-parts STATIC
  $<FILTER:$<TARGET_OBJECTS:ajuste-web-objects>,EXCLUDE,/main\\.cpp\\.o$>)
# A spreadsheet (.ods, .xlsx) is read by a module of its own, ajuste-sheet.js:
# the same importer and calls with the sheet's reading, minizip, zlib's inflate
# and expat (tools/web-deps builds them from Debian's sources:
# AJUSTE_WEB_DEPS), fetched only when a spreadsheet is uploaded.
set(AJUSTE_WEB_DEPS "" CACHE PATH "The spreadsheet module's libraries (tools/web-deps)")
foreach(part csv sheet)
  set(target ajuste-web-${part})
  set(module_name ajusteCsvModule)
  if(part STREQUAL sheet)
    set(module_name ajusteSheetModule)
  endif()
  add_executable(${target} hosts/web/csv_module.cpp hosts/web/csv_upload.cpp
    hosts/web/${part}_reading.cpp ${web_${part}_labdata} labdata/data_file_out.cpp)
  target_compile_options(${target} PRIVATE -fexceptions -flto -mbulk-memory)
  shows_version(${target})
  target_link_libraries(${target} PRIVATE ajuste-web-parts)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ajuste-${part} SUFFIX ".js")
  target_link_options(${target} PRIVATE -fexceptions -Oz -flto -mbulk-memory -sMALLOC=emmalloc
    -sMODULARIZE=1 -sEXPORT_NAME=${module_name} -sALLOW_MEMORY_GROWTH -sSINGLE_FILE=1
    -sEXPORTED_FUNCTIONS=['_web_csvRead','_web_csvVersion','_web_csvDataFile','_web_csvDataFileSize','_malloc','_free']
    -sEXPORTED_RUNTIME_METHODS=['UTF8ToString','stringToUTF8','lengthBytesUTF8']
    -sENVIRONMENT=web "SHELL:--js-library ${web_dir}/translation.js" ${web_${part}_pre_js})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web_dir}/translation.js
               ${web_dir}/table_choices.js ${web_${part}_catalogues})
  add_dependencies(${target} ajuste-web-catalogues)
endforeach()
if(NOT AJUSTE_WEB_DEPS)
  message(FATAL_ERROR "AJUSTE_WEB_DEPS: the folder tools/web-deps prints (tools/build-web sets it)")
endif()
target_include_directories(ajuste-web-sheet PRIVATE ${AJUSTE_WEB_DEPS}/include)
target_compile_definitions(ajuste-web-sheet PRIVATE XML_STATIC)
target_link_libraries(ajuste-web-sheet PRIVATE ${AJUSTE_WEB_DEPS}/lib/libminizip.a
                      ${AJUSTE_WEB_DEPS}/lib/libexpat.a)

# The report (page.js's Informe): the analysis and the report's pages over the
# program's reader and fit from the page's objects, a module fetched only when
# a report is asked for, its code inside the script as the importer's is.
# Boost.Math's headers (Student's t, χ²) come from the system, by a folder
# that holds only them.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/boost-headers)
file(CREATE_LINK /usr/include/boost ${CMAKE_BINARY_DIR}/boost-headers/boost SYMBOLIC)
file(GLOB WEB_INFORME_SOURCES CONFIGURE_DEPENDS analysis/*.cpp report/*.cpp)
add_executable(ajuste-web-informe hosts/web/informe_module.cpp
  ${WEB_INFORME_SOURCES} labdata/data_file_check.cpp labdata/csv_text.cpp labdata/text_encoding.cpp)
target_include_directories(ajuste-web-informe SYSTEM PRIVATE ${CMAKE_BINARY_DIR}/boost-headers)
target_compile_options(ajuste-web-informe PRIVATE -fexceptions -flto -mbulk-memory)
shows_version(ajuste-web-informe)
target_link_libraries(ajuste-web-informe PRIVATE ajuste-web-parts)
set_target_properties(ajuste-web-informe PROPERTIES OUTPUT_NAME ajuste-informe SUFFIX ".js")
target_link_options(ajuste-web-informe PRIVATE -fexceptions -Oz -flto -mbulk-memory -sMALLOC=emmalloc
  -sMODULARIZE=1 -sEXPORT_NAME=ajusteInformeModule -sALLOW_MEMORY_GROWTH -sSINGLE_FILE=1
  -sEXPORTED_FUNCTIONS=['_web_informe','_web_informeOfDataSet','_web_informeVersion','_malloc','_free']
  -sEXPORTED_RUNTIME_METHODS=['UTF8ToString','stringToUTF8','lengthBytesUTF8']
  -sENVIRONMENT=web "SHELL:--js-library ${web_dir}/translation.js")
set_property(TARGET ajuste-web-informe APPEND PROPERTY LINK_DEPENDS ${web_dir}/translation.js)
