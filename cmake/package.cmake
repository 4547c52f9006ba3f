# What an installed ajuste carries besides its programs (manual pages in
# English and Spanish, copyright, changelog), and the Debian package that
# cpack makes of it:
#   tools/build-deb DIR      (or cpack -G DEB in a build folder)
# gives ajuste_VERSION_amd64.deb with the version of version.h.

# The manual pages, compressed as Debian has them.
set(man_pages "")
foreach(page ajuste ajuste-headless ajuste-batch)
  foreach(language en es)
    if(language STREQUAL en)
      set(from docs/man/${page}.1)
      set(to ${CMAKE_BINARY_DIR}/man/man1/${page}.1.gz)
      set(folder ${CMAKE_INSTALL_MANDIR}/man1)
    else()
      set(from docs/man/${language}/${page}.1)
      set(to ${CMAKE_BINARY_DIR}/man/${language}/man1/${page}.1.gz)
      set(folder ${CMAKE_INSTALL_MANDIR}/${language}/man1)
    endif()
    get_filename_component(to_folder ${to} DIRECTORY)
    add_custom_command(OUTPUT ${to}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${to_folder}
                       COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${CMAKE_SOURCE_DIR}/${from} ${to}
                       DEPENDS ${from} VERBATIM)
    install(FILES ${to} DESTINATION ${folder})
    list(APPEND man_pages ${to})
  endforeach()
endforeach()

set(doc_out ${CMAKE_BINARY_DIR}/doc)
add_custom_command(OUTPUT ${doc_out}/copyright ${doc_out}/changelog.gz
                   COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
                           -DVERSION_H=${AJUSTE_GENERATED_DIR}/version.h -DOUT=${doc_out}
                           -P ${CMAKE_SOURCE_DIR}/cmake/package-docs.cmake
                   DEPENDS cmake/package-docs.cmake packaging/debian/copyright.in LICENSE
                           platform/FONT-LICENSE CHANGELOG.md ${AJUSTE_GENERATED_DIR}/version.h
                   VERBATIM)
# The students' guide as a web page with its pictures (tools/make-guide,
# which needs cmark).
find_program(CMARK_PROGRAM cmark)
set(guide "")
if(CMARK_PROGRAM)
  set(guide ${doc_out}/guia/index.html)
  file(GLOB guide_pictures CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/images/*.png)
  add_custom_command(OUTPUT ${guide}
                     COMMAND ${CMAKE_SOURCE_DIR}/tools/make-guide ${doc_out}/guia
                     DEPENDS tools/make-guide docs/guia.md ${guide_pictures} VERBATIM)
  install(DIRECTORY ${doc_out}/guia DESTINATION ${CMAKE_INSTALL_DOCDIR})
  # Registered with doc-base, so that documentation browsers list it.
  install(FILES packaging/debian/doc-base DESTINATION share/doc-base RENAME ajuste-guia)
else()
  message(STATUS "No cmark: the guide is not installed as a web page")
endif()
add_custom_target(ajuste-docs ALL DEPENDS ${man_pages} ${doc_out}/copyright ${doc_out}/changelog.gz ${guide})
add_dependencies(ajuste-docs ajuste-version)
# debhelper installs its own copyright and changelog (the Debian source
# package's debian/rules turns these off).
option(AJUSTE_PACKAGE_DOCS "Install the copyright file and the Debian changelog" ON)
if(AJUSTE_PACKAGE_DOCS)
  install(FILES ${doc_out}/copyright ${doc_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
# The program's texts are Spanish, which lintian's English spelling check
# takes for misspellings (the file says which, and why).
install(FILES packaging/debian/lintian-overrides DESTINATION share/lintian/overrides RENAME ajuste)

# The compiler's name and version (.comment) and .note are of no use in the
# installed programs, as Debian's dh_strip has it; the print module has
# neither already (CMakeLists.txt). Run after the programs' own install and
# strip, whatever strips them.
if(CMAKE_OBJCOPY)
  install(CODE "
    foreach(program ajuste ajuste-headless ajuste-batch)
      set(file \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\")
      if(EXISTS \"\${file}\")
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                                \"\${file}\" RESULT_VARIABLE failed)
        if(failed)
          message(FATAL_ERROR \"objcopy failed on \${file}\")
        endif()
      endif()
    endforeach()")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ajuste)
set(CPACK_PACKAGE_VENDOR "The ajuste developers")
set(CPACK_PACKAGE_CONTACT "The ajuste developers <ajuste@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps reads every ELF file of the package, the print module too,
# which the programs load with dlopen and so do not name: cairo comes in
# through it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The printed pages are set in DejaVu Sans Mono; without it fontconfig
# picks another monospaced face.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-dejavu-core)
# A print job also goes to the default queue through lp.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS cups-client)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fit a straight line to measured points with errors")
# Under the summary, the long description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "The classic teaching-laboratory program that fits Y = mX + n by least squares
to up to 100 measured points with their errors (X, eX, Y, eY): the table of
points, the results, the graph with error rectangles and a read-out of the
coordinates under the mouse, a printed report as PDF, the screen print and
capture, and data files. Its screens and texts are in Spanish.
.
The package holds the program in a window (ajuste), the same program driven
by a script (ajuste-headless) and a batch tool for teachers that imports
spreadsheet tables, fits, draws and reports many data files at once
(ajuste-batch).")
# The version is read when cpack runs, so that a package made after a new
# commit without a new configure is named for the commit it holds.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/cpack-version.cmake)
file(WRITE ${CMAKE_BINARY_DIR}/cpack-version.cmake
     "file(READ \"${AJUSTE_GENERATED_DIR}/version.h\" version_h)\n"
     "string(REGEX MATCH \"ajusteVersion\\\\[\\\\] = \\\"([^\\\"]+)\\\"\" _ \"\${version_h}\")\n"
     "set(CPACK_PACKAGE_VERSION \"\${CMAKE_MATCH_1}\")\n"
     "set(CPACK_DEBIAN_PACKAGE_VERSION \"\${CMAKE_MATCH_1}\")\n")
if(AJUSTE_STATIC_SMALL_LIBS AND PNG_ARCHIVE AND ZLIB_ARCHIVE)
  file(APPEND ${CMAKE_BINARY_DIR}/cpack-version.cmake
       "message(WARNING \"This build links libpng and zlib into the programs, which a Debian \"\n"
       "        \"package must not (lintian: embedded-library): tools/build-deb builds without.\")\n")
endif()
include(CPack)
