# The program in a web page, built with emscripten (tools/build-web): the same
# platform and program sources, without cairo (the page prints through the
# browser) and without the window.
file(GLOB WEB_PLATFORM_SOURCES CONFIGURE_DEPENDS platform/*.cpp)
# The native printer writes the print backend's PDFs and hands them to lp;
# the PNG snapshot uses libpng. The page has its own printer, which gives the
# browser's print dialog HTML (hosts/web/web_printer.cpp), and no modules.
list(FILTER WEB_PLATFORM_SOURCES EXCLUDE REGEX "/platform/(printer|print_backend|snapshot_png)\\.cpp$")
file(GLOB WEB_PROGRAM_SOURCES CONFIGURE_DEPENDS flow/*.cpp table/*.cpp fit/*.cpp graph/*.cpp files/*.cpp printing/*.cpp)
file(GLOB WEB_HOST_SOURCES CONFIGURE_DEPENDS hosts/web/*.cpp hosts/common/*.cpp)

include_directories(${CMAKE_SOURCE_DIR})
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_executable(ajuste-web ${WEB_PLATFORM_SOURCES} ${WEB_PROGRAM_SOURCES} ${WEB_HOST_SOURCES}
                          hosts/headless/script.cpp)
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
set_property(TARGET ajuste-web APPEND PROPERTY LINK_DEPENDS
  ${web_dir}/library.js ${web_dir}/page.js)
