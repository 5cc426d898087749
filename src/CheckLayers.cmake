cmake_minimum_required(VERSION 3.25)

# Checks that every #include of the system's folders points down the layers of src/CMakeLists.txt:
# the include root is src/ for every target, so nothing else stops a lower layer from including an
# upper one (and CMake does not see a cycle of static libraries). Run as the test "LayerIncludes".
#
# Each layer folder, then the folders its files may include besides platform/: what its target links in
# src/CMakeLists.txt, so a new link there comes with its line here.
set(layers
  "core|project"
  "project|core"
  "ads|ads/networks|core|project"
  "ads/networks|ads|core|project"
  "crosspromo|ads|core|project"
  "project/sync|ads|core|project"
  "menus|ads|core|project"
  "gameplay/controller|menus|ads|core|project"
  "gameplay/shooter|gameplay/controller|menus|ads|core|project")
set(folders)
foreach(entry IN LISTS layers)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 folder)
  list(APPEND folders ${folder})
endforeach()

# The layer folder a path below src/ belongs to: the longest listed folder it lies in, else "".
function(layer_of path out)
  set(best "")
  foreach(folder IN LISTS folders)
    string(LENGTH "${folder}" length)
    string(LENGTH "${best}" bestLength)
    if((path MATCHES "^${folder}/") AND length GREATER bestLength)
      set(best ${folder})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(faults 0)
foreach(entry IN LISTS layers)
  string(REPLACE "|" ";" allowed "${entry}")
  list(GET allowed 0 folder)
  file(GLOB files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
      if(included MATCHES "^app/")
        set(target app)
      else()
        layer_of("${included}" target)
      endif()
      if(target AND NOT target IN_LIST allowed)
        message("${file} includes ${included}: ${folder}/ may not include ${target}/")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()
# platform/ knows no layer of the system.
file(GLOB_RECURSE engine RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/platform/*.h ${SOURCE_DIR}/platform/*.cpp)
foreach(file IN LISTS engine)
  file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^#include \"(core|project|ads|crosspromo|menus|gameplay|app)/")
  foreach(line IN LISTS includes)
    message("${file}: the engine includes a system layer: ${line}")
    math(EXPR faults "${faults} + 1")
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) point up the layers of src/CMakeLists.txt")
endif()
