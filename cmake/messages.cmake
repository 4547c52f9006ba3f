# The hosts' own messages in the user's language (hosts/common/messages.h):
# GNU gettext with the catalogues of po/, one LANGUAGE.po each, compiled into
# locale/LANGUAGE/LC_MESSAGES/ajuste.mo beside the executables and installed
# in the data folder's locale/. Where gettext or msgfmt is missing (a cross
# build for another system than Windows) the messages stay English. Windows
# has no gettext: its programs carry the catalogues compiled in
# (tools/po-to-cpp), and take the language from the same variables or else
# from Windows's own setting (hosts/common/system_language_windows.cpp).
option(AJUSTE_NLS "Translate the hosts' messages with GNU gettext" ON)
set(message_sources hosts/common/messages.cpp hosts/common/system_language.cpp
    hosts/common/system_language_windows.cpp)
for_this_system(message_sources)
add_library(ajustemessages STATIC ${message_sources})
# The Spanish of the messages a host shows beside the program and the
# report's page (inSpanish), from po/es.po into every build: those of these
# sources (tools/spanish-messages).
set(spanish_message_sources hosts/common/ hosts/window/ analysis/fit_reasons.h)
find_program(MESSAGES_PYTHON python3 HINTS /usr/bin REQUIRED)
set(spanish_messages ${AJUSTE_GENERATED_DIR}/spanish_messages.inc)
add_custom_command(OUTPUT ${spanish_messages}
                   COMMAND ${MESSAGES_PYTHON} ${CMAKE_SOURCE_DIR}/tools/spanish-messages
                           ${CMAKE_SOURCE_DIR}/po/es.po ${spanish_messages} ${spanish_message_sources}
                   DEPENDS ${CMAKE_SOURCE_DIR}/po/es.po ${CMAKE_SOURCE_DIR}/tools/spanish-messages
                           ${CMAKE_SOURCE_DIR}/tools/po_catalogue.py
                   WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} VERBATIM)
target_sources(ajustemessages PRIVATE ${spanish_messages})
if(WIN32)
  find_program(CATALOGUE_PYTHON python3 HINTS /usr/bin)
endif()
if(AJUSTE_NLS AND WIN32 AND CATALOGUE_PYTHON)
  file(GLOB catalogues CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
  set(builtin ${AJUSTE_GENERATED_DIR}/builtin_catalogues.inc)
  add_custom_command(OUTPUT ${builtin}
                     COMMAND ${CATALOGUE_PYTHON} ${CMAKE_SOURCE_DIR}/tools/po-to-cpp ${builtin} ${catalogues}
                     DEPENDS ${catalogues} ${CMAKE_SOURCE_DIR}/tools/po-to-cpp
                             ${CMAKE_SOURCE_DIR}/tools/po_catalogue.py VERBATIM)
  target_sources(ajustemessages PRIVATE ${builtin})
  target_compile_definitions(ajustemessages PRIVATE AJUSTE_BUILTIN_CATALOGUES)
  set(AJUSTE_TRANSLATES ON)
  return()
endif()
find_package(Intl QUIET)
find_package(Gettext QUIET)
if(AJUSTE_NLS AND NOT WIN32 AND Intl_FOUND AND GETTEXT_MSGFMT_EXECUTABLE)
  file(RELATIVE_PATH locale_from_bin ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
       ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LOCALEDIR})
  target_compile_definitions(ajustemessages PRIVATE AJUSTE_NLS
                             AJUSTE_LOCALE_FOLDER="${locale_from_bin}")
  target_include_directories(ajustemessages PRIVATE ${Intl_INCLUDE_DIRS})
  # The catalogues are found from the executable's folder (platform/loaded_module.h).
  target_link_libraries(ajustemessages PRIVATE ${Intl_LIBRARIES} pcplatform)
  file(GLOB catalogues CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
  set(compiled "")
  foreach(po ${catalogues})
    get_filename_component(language ${po} NAME_WE)
    set(mo ${CMAKE_BINARY_DIR}/locale/${language}/LC_MESSAGES/ajuste.mo)
    add_custom_command(OUTPUT ${mo}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/locale/${language}/LC_MESSAGES
                       COMMAND ${GETTEXT_MSGFMT_EXECUTABLE} --check -o ${mo} ${po}
                       DEPENDS ${po} VERBATIM)
    install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES)
    list(APPEND compiled ${mo})
  endforeach()
  add_custom_target(ajuste-catalogues ALL DEPENDS ${compiled})
  add_dependencies(ajustemessages ajuste-catalogues)
  set(AJUSTE_TRANSLATES ON)
else()
  message(STATUS "The hosts' messages stay English (no gettext or msgfmt, or AJUSTE_NLS=OFF)")
  set(AJUSTE_TRANSLATES OFF)
endif()
