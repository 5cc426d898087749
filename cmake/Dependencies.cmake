# Every dependency comes from Debian's packages (scripts/bootstrap installs them).
# Imported targets are GLOBAL so any folder of the tree can link them.

# Recast/Detour ship neither pkg-config nor a CMake package.
find_path(RECAST_INCLUDE_DIR recastnavigation/Recast.h REQUIRED)
add_library(recastnavigation INTERFACE IMPORTED GLOBAL)
foreach(lib Recast Detour DetourCrowd)
  find_library(RECAST_${lib}_LIBRARY ${lib} REQUIRED)
  target_link_libraries(recastnavigation INTERFACE ${RECAST_${lib}_LIBRARY})
endforeach()
target_include_directories(recastnavigation INTERFACE ${RECAST_INCLUDE_DIR})

if(EMSCRIPTEN)
  include(cmake/WebDependencies.cmake)
  return()
endif()
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(CURL REQUIRED)
find_package(glm CONFIG REQUIRED)
# Header-only; its one translation unit per program is slow to compile, so only the command-line files use it.
find_package(CLI11 CONFIG REQUIRED)

# Bullet's CMake package links a library Debian does not ship; its pkg-config file is right.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET GLOBAL bullet)
# Debian's cpp-httplib is a compiled library whose class layout depends on the defines pkg-config adds.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib)
# libstb already holds the implementations of stb_image_write and stb_truetype; its image and Vorbis
# decoders are not for outside input, which the three libraries below read.
pkg_check_modules(STB REQUIRED IMPORTED_TARGET GLOBAL stb)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET GLOBAL libpng)
pkg_check_modules(TURBOJPEG REQUIRED IMPORTED_TARGET GLOBAL libturbojpeg)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET GLOBAL vorbisfile)

# FFmpeg's libraries are C: their headers are included inside extern "C".
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET GLOBAL libavformat libavcodec libswscale libswresample libavutil)

if(RICOCHET_BUILD_TESTS)
  find_package(GTest CONFIG REQUIRED)
  include(GoogleTest)
endif()
if(RICOCHET_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
