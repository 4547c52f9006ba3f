# The program in a web page, built with emscripten (tools/build-web): the same
# platform and program sources, without cairo (the page prints through the
# browser) and without the window.
file(GLOB WEB_PLATFORM_SOURCES CONFIGURE_DEPENDS platform/*.cpp)
# The PNG snapshot uses libpng. The printer is the native one, with a print
# backend of the page's that makes HTML for the browser's print dialog
# (hosts/web/html_print_backend.cpp) instead of the module's PDF.
list(FILTER WEB_PLATFORM_SOURCES EXCLUDE REGEX "/platform/snapshot_png\\.cpp$")
file(GLOB WEB_PROGRAM_SOURCES CONFIGURE_DEPENDS flow/*.cpp table/*.cpp fit/*.cpp graph/*.cpp files/*.cpp printing/*.cpp)
file(GLOB WEB_HOST_SOURCES CONFIGURE_DEPENDS hosts/web/*.cpp hosts/common/*.cpp)

include_directories(${CMAKE_SOURCE_DIR})
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_executable(ajuste-web ${WEB_PLATFORM_SOURCES} ${WEB_PROGRAM_SOURCES} ${WEB_HOST_SOURCES})
set_target_properties(ajuste-web PROPERTIES OUTPUT_NAME ajuste SUFFIX ".js")
target_compile_options(ajuste-web PRIVATE -fexceptions)
set(web_dir ${CMAKE_SOURCE_DIR}/hosts/web)
target_link_options(ajuste-web PRIVATE
  -fexceptions
  # The polling flow yields to the browser while it waits for input.
  -sASYNCIFY -sASYNCIFY_IMPORTS=['ajusteWait']
  -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH -sFORCE_FILESYSTEM -lidbfs.js
  -sEXPORTED_FUNCTIONS=['_main','_malloc','_free']
  -sEXPORTED_RUNTIME_METHODS=['callMain','FS','UTF8ToString','stringToUTF8','lengthBytesUTF8']
  -sENVIRONMENT=web
  --js-library ${web_dir}/library.js
  --pre-js ${web_dir}/page.js)
shows_version(ajuste-web)
set_property(TARGET ajuste-web APPEND PROPERTY LINK_DEPENDS
  ${web_dir}/library.js ${web_dir}/page.js)
