# Writes the SHA-256 of the print module as the build made it into a header
# the programs are compiled with (platform/print_backend.cpp): a module of
# other bytes is refused before the system's loader maps it.
#   cmake -DMODULE=FILE -DOUT=HEADER -P cmake/module-digest.cmake
file(SHA256 ${MODULE} digest)
set(text "// Made by cmake/module-digest.cmake from ${MODULE}.\n#pragma once\n\nnamespace pc {\nconstexpr char printModuleDigest[] = \"${digest}\";\n}\n")
file(WRITE ${OUT} "${text}")
