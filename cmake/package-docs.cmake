# Makes the documents an installed ajuste carries in share/doc/ajuste, as
# Debian's policy has them:
#   cmake -DSOURCE_DIR=... -DVERSION_H=.../version.h -DOUT=DIR [-DREVISION=1]
#         -P cmake/package-docs.cmake
# DIR/copyright   the terms of the program and of its screen font;
# DIR/changelog.gz CHANGELOG.md as a Debian changelog, the newest entry with
#                 the version of this build.
# Compressed with gzip -9n: no name or time inside, the same bytes each time.
# With REVISION (the Debian source package's debian/, tools/build-source-package)
# the changelog is DIR/changelog, not compressed, each version with that
# Debian revision ("4.0.0~git20270104.3.g1a2b3c4-1").

set(maintainer "The ajuste developers <ajuste@example.org>")

# A licence text as a paragraph of the copyright file: each line indented by
# one space, an empty line as " .".
function(license_paragraph name text out)
  string(REGEX REPLACE "\n+$" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(paragraph "License: ${name}\n")
  foreach(line IN LISTS lines)
    if(line STREQUAL "")
      string(APPEND paragraph " .\n")
    else()
      string(APPEND paragraph " ${line}\n")
    endif()
  endforeach()
  set(${out} "${paragraph}" PARENT_SCOPE)
endfunction()

function(gzip_to text file)
  file(WRITE ${file}.text "${text}")
  execute_process(COMMAND gzip -9n -c ${file}.text OUTPUT_FILE ${file}.new RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip failed on ${file}")
  endif()
  file(REMOVE ${file}.text)
  file(RENAME ${file}.new ${file})
endfunction()

file(MAKE_DIRECTORY ${OUT})

# The copyright file: the stanzas, then LICENSE from its first paragraph
# after the title and the copyright line, then the font's licence.
file(READ ${SOURCE_DIR}/packaging/debian/copyright.in copyright)
file(READ ${SOURCE_DIR}/LICENSE license)
string(REGEX REPLACE "^MIT License\n\nCopyright[^\n]*\n\n" "" license "${license}")
string(REGEX REPLACE "\n\nThe screen font.*$" "" license "${license}")
license_paragraph(Expat "${license}" expat)
file(READ ${SOURCE_DIR}/platform/FONT-LICENSE font_license)
string(REGEX REPLACE "^.*(SIL OPEN FONT LICENSE Version 1\\.1)" "\\1" font_license "${font_license}")
license_paragraph(OFL-1.1 "${font_license}" ofl)
file(WRITE ${OUT}/copyright.new "${copyright}\n${expat}\n${ofl}")
file(RENAME ${OUT}/copyright.new ${OUT}/copyright)

# The changelog: every "## VERSION (DATE)" section of CHANGELOG.md is an
# entry, its "- " items the entry's "* " items and its "### " headings
# "[ ... ]" lines. The newest entry takes this build's version, and the date
# of the commit when the section has none yet.
file(READ ${VERSION_H} version_h)
string(REGEX MATCH "ajusteVersion\\[\\] = \"([^\"]+)\"" _ "${version_h}")
set(build_version ${CMAKE_MATCH_1})
if(EXISTS ${SOURCE_DIR}/.git)
  execute_process(COMMAND git -C ${SOURCE_DIR} log -1 --format=%ad --date=format:%Y-%m-%d
                  OUTPUT_VARIABLE commit_date OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT commit_date MATCHES "^[0-9]+-[0-9]+-[0-9]+$")
  file(TIMESTAMP ${SOURCE_DIR}/CHANGELOG.md commit_date "%Y-%m-%d" UTC)
endif()

# RFC 5322 date of a day, at noon UTC, as Debian's changelog wants it.
function(changelog_date day out)
  string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ "${day}")
  set(year ${CMAKE_MATCH_1})
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR mday "${CMAKE_MATCH_3}")
  # The weekday by Zeller's congruence.
  set(y ${year})
  set(m ${month})
  if(m LESS 3)
    math(EXPR m "${m} + 12")
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR h "(${mday} + (13 * (${m} + 1)) / 5 + ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400) % 7")
  set(weekdays Sat Sun Mon Tue Wed Thu Fri)
  list(GET weekdays ${h} weekday)
  math(EXPR month_index "${month} - 1")
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET months ${month_index} month_name)
  if(mday LESS 10)
    set(mday "0${mday}")
  endif()
  set(${out} "${weekday}, ${mday} ${month_name} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()

file(STRINGS ${SOURCE_DIR}/CHANGELOG.md md_lines ENCODING UTF-8)
set(changelog "")
set(entry "")
set(first TRUE)
macro(close_entry)
  if(entry_version)
    set(debian_version ${entry_version})
    if(REVISION)
      set(debian_version ${entry_version}-${REVISION})
    endif()
    string(APPEND changelog "ajuste (${debian_version}) unstable; urgency=medium\n\n${entry}\n")
    changelog_date(${entry_date} when)
    string(APPEND changelog " -- ${maintainer}  ${when}\n\n")
  endif()
endmacro()
foreach(line IN LISTS md_lines)
  if(line MATCHES "^## ([0-9][^ ]*)(.*)$")
    close_entry()
    set(entry "")
    set(entry_version ${CMAKE_MATCH_1})
    set(entry_date ${commit_date})
    if(CMAKE_MATCH_2 MATCHES "\\(([0-9]+-[0-9]+-[0-9]+)\\)")
      set(entry_date ${CMAKE_MATCH_1})
    endif()
    if(first)
      set(entry_version ${build_version})
      set(first FALSE)
    endif()
  elseif(NOT entry_version)
  elseif(line MATCHES "^### (.*)$")
    string(APPEND entry "  [ ${CMAKE_MATCH_1} ]\n")
  elseif(line MATCHES "^- (.*)$")
    string(APPEND entry "  * ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^  +(.*)$")
    string(APPEND entry "    ${CMAKE_MATCH_1}\n")
  elseif(line STREQUAL "" AND NOT entry STREQUAL "" AND NOT entry MATCHES "\n\n$")
    string(APPEND entry "\n")
  elseif(NOT line STREQUAL "")
    string(APPEND entry "  ${line}\n")
  endif()
endforeach()
close_entry()
string(REGEX REPLACE "\n+$" "\n" changelog "${changelog}")
string(REGEX REPLACE "\n\n+( -- )" "\n\n\\1" changelog "${changelog}")
if(REVISION)
  file(WRITE ${OUT}/changelog "${changelog}")
else()
  gzip_to("${changelog}" ${OUT}/changelog.gz)
endif()
