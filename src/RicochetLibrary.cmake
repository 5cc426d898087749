# ricochet_library(<name> [FOLDERS <folder>...] [PUBLIC <target>...] [PRIVATE <target>...])
#
# One layer's library. Its folders' CMakeLists.txt add its .cpp files with target_sources. Until its
# folders hold a first .cpp file it is an interface library with the same public links, so the layers
# above can name it from the start and nothing changes for them when its code arrives. FOLDERS defaults
# to the calling folder.
function(ricochet_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
  if(NOT ARG_FOLDERS)
    set(ARG_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(sources)
  foreach(folder IN LISTS ARG_FOLDERS)
    cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB found ${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC})
    return()
  endif()
  add_library(${name} STATIC)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()
