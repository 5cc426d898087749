cmake_minimum_required(VERSION 3.25)

# Checks that every #include between the folders of src/ points down the layers: the include root is src/
# for every target, so nothing else stops a lower layer from including an upper one (and CMake does not
# see a cycle of static libraries). Run as the test "LayerIncludes".
#
# Each folder, then the folders its files may include: what its target links in src/CMakeLists.txt and
# src/platform/*/CMakeLists.txt, so a new link there comes with its line here. The system's folders may
# include every engine folder; the engine's folders only the engine folders below them.
set(layers
  "platform/log"
  "platform/storage|platform/log"
  "platform/object|platform/log|platform/storage|platform/time"
  "platform/time|platform/log|platform/object"
  "platform/anim|platform/log|platform/object|platform/storage|platform/time"
  "platform/work|platform/log|platform/object"
  "platform/cli"
  "platform/physics|platform/log|platform/object|platform/time|platform/work"
  "platform/nav|platform/anim|platform/log|platform/object|platform/physics|platform/time|platform/work"
  "platform/net|platform/log|platform/object|platform/storage|platform/time"
  "platform/audio|platform/log|platform/object|platform/storage|platform/time"
  "platform/input|platform/log|platform/object|platform/time"
  "platform/render|platform/log|platform/object|platform/storage|platform/time"
  "platform/ui|platform/input|platform/log|platform/object|platform/render|platform/storage|platform/time"
  "platform/native|platform/log|platform/object|platform/storage|platform/time|platform/ui"
  "platform/video|platform/audio|platform/log|platform/object|platform/storage|platform/time|platform/ui"
  "platform/sdk|platform/input|platform/log|platform/native|platform/object|platform/render|platform/storage|platform/time|platform/ui"
  "core|project|platform"
  "project|core|platform"
  "ads|ads/networks|core|project|platform"
  "ads/networks|ads|core|project|platform"
  "crosspromo|ads|core|project|platform"
  "project/sync|ads|core|project|platform"
  "menus|ads|core|project|platform"
  "gameplay/controller|menus|ads|core|project|platform"
  "gameplay/shooter|gameplay/controller|menus|ads|core|project|platform")
# Folders built into one library, which may include each other.
set(libraries
  "platform/log platform/storage platform/object platform/time platform/anim"
  "core project"
  "ads ads/networks")

set(folders)
foreach(entry IN LISTS layers)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 folder)
  list(APPEND folders ${folder})
endforeach()

# The folder a path below src/ belongs to: the longest listed folder it lies in, else "".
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

function(same_library first second out)
  set(${out} FALSE PARENT_SCOPE)
  foreach(library IN LISTS libraries)
    string(REPLACE " " ";" members "${library}")
    if(first IN_LIST members AND second IN_LIST members)
      set(${out} TRUE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

set(faults 0)
set(edges)
foreach(entry IN LISTS layers)
  string(REPLACE "|" ";" allowed "${entry}")
  list(GET allowed 0 folder)
  file(GLOB files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  if(folder MATCHES "^platform/")
    file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  endif()
  foreach(file IN LISTS files)
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
      if(included MATCHES "^app/")
        set(target app)
      else()
        layer_of("${included}" target)
      endif()
      if(NOT target OR target STREQUAL folder)
        continue()
      endif()
      list(APPEND edges "${folder}>${target}")
      if(target MATCHES "^platform/" AND "platform" IN_LIST allowed)
        continue()
      endif()
      if(NOT target IN_LIST allowed)
        message("${file} includes ${included}: ${folder}/ may not include ${target}/")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

# Two folders that include each other must be one library, or the pair is a cycle the linker cannot see.
list(REMOVE_DUPLICATES edges)
foreach(edge IN LISTS edges)
  string(REPLACE ">" ";" ends "${edge}")
  list(GET ends 0 from)
  list(GET ends 1 to)
  if("${to}>${from}" IN_LIST edges AND from STRLESS to)
    same_library(${from} ${to} together)
    if(NOT together)
      message("${from}/ and ${to}/ include each other but are not one library")
      math(EXPR faults "${faults} + 1")
    endif()
  endif()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) point up the layers of src/CMakeLists.txt")
endif()
