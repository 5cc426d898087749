# The browser build: Debian's emscripten, with the libraries scripts/web-deps built for wasm. Their
# install folders come in RICOCHET_WEB_PREFIXES (a CMake list); find_* looks in them and in emscripten's
# sysroot only, never in the machine's own /usr, whose libraries are for the desktop.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
list(APPEND CMAKE_FIND_ROOT_PATH ${RICOCHET_WEB_PREFIXES})
list(APPEND CMAKE_PREFIX_PATH ${RICOCHET_WEB_PREFIXES})
# try_compile projects see the prefixes too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES RICOCHET_WEB_PREFIXES)
