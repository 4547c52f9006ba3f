# Cross build for 64-bit Windows with Debian's mingw-w64 compilers
# (g++-mingw-w64-x86-64-posix), run under wine. SDL2, libpng, cairo and what
# cairo needs are built from Debian's source packages as static libraries into
# AJUSTE_WINDOWS_DEPS by tools/windows-deps; zlib is Debian's
# libz-mingw-w64-dev. Every executable and the print module are linked
# statically, so that they need no DLL but the system's.
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DAJUSTE_WINDOWS_DEPS=$HOME/.cache/ajuste-windows/prefix-...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)

if(NOT AJUSTE_WINDOWS_DEPS)
  set(AJUSTE_WINDOWS_DEPS $ENV{AJUSTE_WINDOWS_DEPS})
endif()
# The dependency builds read this file with no folder yet.
if(AJUSTE_WINDOWS_DEPS)
  # try_compile projects read this file again: they get the folder too.
  set(ENV{AJUSTE_WINDOWS_DEPS} ${AJUSTE_WINDOWS_DEPS})
  list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES AJUSTE_WINDOWS_DEPS)
endif()

set(CMAKE_FIND_ROOT_PATH /usr/${mingw} ${AJUSTE_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(ENV{PKG_CONFIG_LIBDIR} "${AJUSTE_WINDOWS_DEPS}/lib/pkgconfig:/usr/${mingw}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# The libraries are archives: pkg-config names what they need in turn.
set(ENV{PKG_CONFIG} "pkg-config --static")

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

find_program(WINE_PROGRAM NAMES wine64 wine)
if(WINE_PROGRAM)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${WINE_PROGRAM})
endif()
