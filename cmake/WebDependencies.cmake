# The browser build's libraries, under the names the desktop's Dependencies.cmake gives them, from the
# wasm builds of Debian's sources that scripts/web-deps made (cmake/WebToolchain.cmake finds them). No
# libcurl (web requests go through the browser's fetch), no FFmpeg (no video player in the page), and no
# threads: the page needs no cross-origin isolation.

# The one helper: an imported target `name` on the libraries `libs` (found in this order, which is the
# static link order) and the folder holding `header`.
function(ricochet_web_library name header)
  cmake_parse_arguments(ARG "" "SUFFIX" "LIBS" ${ARGN})
  find_path(${name}_INCLUDE ${header} PATH_SUFFIXES ${ARG_SUFFIX} REQUIRED)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} INTERFACE ${${name}_INCLUDE})
  foreach(lib IN LISTS ARG_LIBS)
    find_library(RICOCHET_WEB_${lib}_LIBRARY ${lib} REQUIRED)
    target_link_libraries(${name} INTERFACE ${RICOCHET_WEB_${lib}_LIBRARY})
  endforeach()
endfunction()

add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
ricochet_web_library(nlohmann_json::nlohmann_json nlohmann/json.hpp)
ricochet_web_library(glm::glm glm/glm.hpp)
ricochet_web_library(CLI11::CLI11 CLI/CLI.hpp)
ricochet_web_library(OpenSSL::Crypto openssl/evp.h LIBS crypto)
ricochet_web_library(SDL2::SDL2 SDL.h SUFFIX SDL2 LIBS SDL2)
ricochet_web_library(RicochetWeb::Ogg ogg/ogg.h LIBS ogg)
ricochet_web_library(PkgConfig::VORBISFILE vorbis/vorbisfile.h LIBS vorbisfile vorbis)
target_link_libraries(PkgConfig::VORBISFILE INTERFACE RicochetWeb::Ogg)
ricochet_web_library(SDL2_mixer::SDL2_mixer SDL_mixer.h SUFFIX SDL2 LIBS SDL2_mixer)
target_link_libraries(SDL2_mixer::SDL2_mixer INTERFACE SDL2::SDL2 PkgConfig::VORBISFILE)
ricochet_web_library(PkgConfig::BULLET btBulletDynamicsCommon.h SUFFIX bullet
  LIBS BulletSoftBody BulletDynamics BulletCollision LinearMath)
ricochet_web_library(PkgConfig::STB stb_truetype.h LIBS stb)
ricochet_web_library(PkgConfig::PNG png.h LIBS png16 z)
ricochet_web_library(PkgConfig::TURBOJPEG turbojpeg.h LIBS turbojpeg)
# The renderer's GL declarations, for every folder that includes its headers.
find_path(RICOCHET_WEB_GL_INCLUDE GL/glcorearb.h REQUIRED)
include_directories(SYSTEM ${RICOCHET_WEB_GL_INCLUDE})


# The engine reports bad JSON from files and servers by catching the parser's exception.
add_compile_options(-fexceptions)
# Its coroutines live under std::experimental, which clang 14 accepts with a warning. A routine that
# resumes another does so by a tail call: wasm's tail calls (Chrome 112, Firefox 121, Safari 18.2).
add_compile_options(-Wno-deprecated-experimental-coroutine -mtail-call)
add_link_options(-mtail-call)
add_link_options(-fexceptions)

# emscripten 3.1.6's libc++ 13 lacks a few C++20 pieces the engine uses: src/platform/compat supplies them.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/src/platform/compat)
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/src/platform/compat/StandardLibraryGaps.h")
