# Cross build for 64-bit ARM Linux with Debian's cross compiler
# (g++-aarch64-linux-gnu), run under qemu-user. The target's libraries
# (libpng, cairo, fontconfig and what they need) are Debian's arm64 packages
# unpacked into AJUSTE_AARCH64_DEPS by tools/aarch64-deps, so that the host
# system is left as it is.
#   cmake -S . -B build-aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
#         -DAJUSTE_AARCH64_DEPS=$PWD/build-aarch64/deps
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

if(NOT AJUSTE_AARCH64_DEPS)
  set(AJUSTE_AARCH64_DEPS $ENV{AJUSTE_AARCH64_DEPS})
endif()
if(NOT AJUSTE_AARCH64_DEPS)
  message(FATAL_ERROR "AJUSTE_AARCH64_DEPS: the folder tools/aarch64-deps filled")
endif()
# try_compile projects read this file again: they get the folder too.
set(ENV{AJUSTE_AARCH64_DEPS} ${AJUSTE_AARCH64_DEPS})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES AJUSTE_AARCH64_DEPS)

set(aarch64_libs ${AJUSTE_AARCH64_DEPS}/usr/lib/aarch64-linux-gnu
                 ${AJUSTE_AARCH64_DEPS}/lib/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu ${AJUSTE_AARCH64_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the unpacked packages' files (and the host's
# architecture-independent ones, which only name headers the program does not
# include) and puts the folder before their paths.
set(ENV{PKG_CONFIG_LIBDIR}
    "${AJUSTE_AARCH64_DEPS}/usr/lib/aarch64-linux-gnu/pkgconfig:${AJUSTE_AARCH64_DEPS}/usr/share/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${AJUSTE_AARCH64_DEPS})
set(ENV{PKG_CONFIG_PATH} "")

# The linker finds the libraries those libraries need there too.
list(JOIN aarch64_libs ":" aarch64_path)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,-rpath-link,${aarch64_path}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-Wl,-rpath-link,${aarch64_path}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-Wl,-rpath-link,${aarch64_path}")

# Tests run the executables in qemu, with the C library of the cross compiler
# and the unpacked libraries.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu -E
    LD_LIBRARY_PATH=${aarch64_path})
