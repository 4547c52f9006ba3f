# The hosts' own messages in the user's language (hosts/common/messages.h):
# GNU gettext with the catalogues of po/, one LANGUAGE.po each, compiled into
# locale/LANGUAGE/LC_MESSAGES/ajuste.mo beside the executables and installed
# in the data folder's locale/. Where gettext or msgfmt is missing (a cross
# build) the messages stay English.
option(AJUSTE_NLS "Translate the hosts' messages with GNU gettext" ON)
find_package(Intl QUIET)
find_package(Gettext QUIET)
add_library(ajustemessages STATIC hosts/common/messages.cpp)
if(AJUSTE_NLS AND Intl_FOUND AND GETTEXT_MSGFMT_EXECUTABLE)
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
