# Works out the one version of the programs and writes it to OUTPUT from
# cmake/version.h.in, only when it changed, so that a new commit rebuilds
# what shows the version and an unchanged one rebuilds nothing.
#   cmake -DSOURCE_DIR=... -DPROJECT_VERSION=4.0.0 -DOUTPUT=.../version.h
#         [-DGIT_EXECUTABLE=...] -P cmake/version.cmake
#
# The version is the project's, with the commit after a "+":
#   4.0.0            built from the commit tagged v4.0.0
#   4.0.0+3.g1a2b3c4 three commits after the tag v4.0.0
#   4.0.0+g1a2b3c4   no tag of this version on the way
# A checkout that is not a git repository (a source tarball) takes the commit
# git archive wrote into cmake/commit.txt, or else the project's version alone.

function(ajuste_commit_version base out)
  set(version ${base})
  set(from_git FALSE)
  if(GIT_EXECUTABLE AND EXISTS ${SOURCE_DIR}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} rev-parse --short HEAD
                    OUTPUT_VARIABLE hash RESULT_VARIABLE failed
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT failed AND hash)
      set(from_git TRUE)
      set(version "${base}+g${hash}")
      execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} describe --tags --long
                              --match "v${base}"
                      OUTPUT_VARIABLE described RESULT_VARIABLE failed
                      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(NOT failed AND described MATCHES "^v.*-([0-9]+)-g([0-9a-f]+)$")
        if(CMAKE_MATCH_1 EQUAL 0)
          set(version ${base})
        else()
          set(version "${base}+${CMAKE_MATCH_1}.g${CMAKE_MATCH_2}")
        endif()
      endif()
    endif()
  endif()
  if(NOT from_git AND EXISTS ${SOURCE_DIR}/cmake/commit.txt)
    file(READ ${SOURCE_DIR}/cmake/commit.txt archived)
    # "1a2b3c4 HEAD -> main, tag: v4.0.0" once git archive filled it in.
    if(archived MATCHES "^([0-9a-f]+) ")
      set(version "${base}+g${CMAKE_MATCH_1}")
      if(archived MATCHES "tag: v${base}[,\n]")
        set(version ${base})
      endif()
    endif()
  endif()
  set(${out} ${version} PARENT_SCOPE)
endfunction()

ajuste_commit_version(${PROJECT_VERSION} AJUSTE_VERSION)
# configure_file leaves OUTPUT untouched when its text is the same.
configure_file(${SOURCE_DIR}/cmake/version.h.in ${OUTPUT} @ONLY)
