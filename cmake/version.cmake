# Works out the one version of the programs and writes it to OUTPUT from
# cmake/version.h.in, only when it changed, so that a new commit rebuilds
# what shows the version and an unchanged one rebuilds nothing.
#   cmake -DSOURCE_DIR=... -DPROJECT_VERSION=4.0.0 -DOUTPUT=.../version.h
#         [-DGIT_EXECUTABLE=...] -P cmake/version.cmake
#
# The version is the project's, with the commit's day (UTC), a count of
# commits and the commit, in a form that Debian's and every other package
# manager sorts in the order of the commits:
#   4.0.0                          built from the commit tagged v4.0.0
#   4.0.0+git20270104.3.g1a2b3c4   three commits after the tag v4.0.0
#   4.0.0~git20270104.280.g1a2b3c4 before the tag of this version, 280
#                                  commits after the last older tag (or
#                                  from the first commit, with none)
# "~" sorts before the bare version and "+" after it; the day comes first, so
# that a later commit of another branch still sorts after. A checkout that is
# not a git repository (a source tarball) takes the version from the file
# VERSION that the project's tarballs carry, else the commit, its time and
# the tag it descends from from cmake/commit.txt, which git archive fills in
# (without a tag on the way the count is left out), or else the project's
# version alone.
# version.h also holds the four numbers that a Windows version resource
# takes, "4,0,0,3" (the count the fourth).

# The day of a Unix time, YYYYMMDD in UTC.
function(ajuste_commit_day seconds out)
  set(saved "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${seconds})
  string(TIMESTAMP day "%Y%m%d" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${saved}")
  set(${out} ${day} PARENT_SCOPE)
endfunction()

# VERSION from the commit's hash, time, and "git describe --tags" output
# (empty when no tag is on the way); COUNT to the count it names.
function(ajuste_version_of base hash seconds described out count_out)
  ajuste_commit_day(${seconds} day)
  set(count "")
  set(tag "")
  if(described MATCHES "^(v[^ ]*)-([0-9]+)-g[0-9a-f]+$")
    set(tag ${CMAKE_MATCH_1})
    set(count ${CMAKE_MATCH_2})
  endif()
  if(tag STREQUAL "v${base}")
    if(count EQUAL 0)
      set(version ${base})
    else()
      set(version "${base}+git${day}.${count}.g${hash}")
    endif()
  elseif(count STREQUAL "")
    set(version "${base}~git${day}.g${hash}")
  else()
    set(version "${base}~git${day}.${count}.g${hash}")
  endif()
  set(${out} ${version} PARENT_SCOPE)
  set(${count_out} "${count}" PARENT_SCOPE)
endfunction()

function(ajuste_commit_version base out numbers_out)
  set(version ${base})
  set(count "")
  set(found FALSE)
  if(GIT_EXECUTABLE AND EXISTS ${SOURCE_DIR}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} log -1 --format=%h%n%ct
                    OUTPUT_VARIABLE commit RESULT_VARIABLE failed
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT failed AND commit MATCHES "^([0-9a-f]+)\n([0-9]+)$")
      set(found TRUE)
      set(hash ${CMAKE_MATCH_1})
      set(seconds ${CMAKE_MATCH_2})
      # The newest tag of a version on the way: this version's, or an
      # older one before it is tagged.
      execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} describe --tags --long
                              --match "v[0-9]*"
                      OUTPUT_VARIABLE described RESULT_VARIABLE failed
                      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(failed)
        # No tag yet: the count from the first commit.
        execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} rev-list --count HEAD
                        OUTPUT_VARIABLE all OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        set(described "v-${all}-g${hash}")
      endif()
      ajuste_version_of(${base} ${hash} ${seconds} "${described}" version count)
    endif()
  endif()
  # A tarball made by tools/release or tools/build-source-package carries its
  # version whole in VERSION (git archive's describe has no count before the
  # first tag).
  if(NOT found AND EXISTS ${SOURCE_DIR}/VERSION)
    file(STRINGS ${SOURCE_DIR}/VERSION given LIMIT_COUNT 1)
    if(given MATCHES "^${base}([+~]git[0-9]+\\.([0-9]+\\.)?g[0-9a-f]+)?$")
      if(CMAKE_MATCH_2)
        string(REGEX REPLACE "\\.$" "" count "${CMAKE_MATCH_2}")
      endif()
      set(found TRUE)
      set(version ${given})
    endif()
  endif()
  if(NOT found AND EXISTS ${SOURCE_DIR}/cmake/commit.txt)
    file(READ ${SOURCE_DIR}/cmake/commit.txt archived)
    # "1a2b3c4 1767225600 v4.0.0-3-g1a2b3c4 HEAD -> main, tag: v4.0.1" once
    # git archive filled it in; the describe part is empty without a tag.
    if(archived MATCHES "^([0-9a-f]+) ([0-9]+) (v[^ ]*-[0-9]+-g[0-9a-f]+)?")
      ajuste_version_of(${base} ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} "${CMAKE_MATCH_3}" version count)
    endif()
  endif()
  if(count STREQUAL "")
    set(count 0)
  endif()
  # A resource's numbers are at most 65535 each.
  if(count GREATER 65535)
    set(count 65535)
  endif()
  string(REGEX MATCH "^([0-9]+)\\.([0-9]+)\\.([0-9]+)" _ "${base}")
  set(${out} ${version} PARENT_SCOPE)
  set(${numbers_out} "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${CMAKE_MATCH_3}.${count}" PARENT_SCOPE)
endfunction()

ajuste_commit_version(${PROJECT_VERSION} AJUSTE_VERSION AJUSTE_VERSION_NUMBERS)
string(REPLACE "." "," AJUSTE_VERSION_COMMAS ${AJUSTE_VERSION_NUMBERS})
# configure_file leaves OUTPUT untouched when its text is the same.
configure_file(${SOURCE_DIR}/cmake/version.h.in ${OUTPUT} @ONLY)
