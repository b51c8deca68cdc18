# Includes point down only. The game's folders lie in layers, each using only the layers below it:
#   app/               the top: start-up and the play loop's handlers
#   board/ dialogs/    the board on the screen; the dialogs (neither uses the other)
#   sound/             effects and music, the help page and the catalogue
#   game/              the shared world every subject acts on
#   platform/          the window system and its backends
#   files/             the player's files
#   rules/ words/      the pure rules and the catalogue; the texts, code page and warnings
#   system/            the operating system's services, one header each
# A file may include a header of its own folder or of a layer below; never one of its own layer's
# other folder, of a layer above, nor anything of tools/ or tests/. Only platform/sdl/ includes
# SDL, the WebP library or X11, and nothing of the game includes cairo or vorbis (the generators
# draw and encode with them). Run by ctest:
#   cmake -DSOURCE_DIR=<repository> -DBINARY_DIR=<build> -DLIBRARY_SOURCES=<folder>=<file>|... -P LayerIncludes.cmake
# The files are every .cpp and .h of the game's folders; LIBRARY_SOURCES, the sources of the
# libraries of the bottom folders as the build lists them, each after its library's folder, must
# each lie in that folder (or be made by the build).
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR OR NOT BINARY_DIR OR NOT LIBRARY_SOURCES)
  message(FATAL_ERROR
          "Usage: cmake -DSOURCE_DIR=... -DBINARY_DIR=... -DLIBRARY_SOURCES=rules=a|... -P LayerIncludes.cmake")
endif()

# From the bottom up; folders on one line share a layer.
set(layers system "rules|words" files platform game sound "board|dialogs" app)

# The layer of a path inside the repository (-1: outside the game), and its top folder.
function(layer_of path out_layer out_folder)
  string(REGEX MATCH "^[^/]+" folder "${path}")
  set(found -1)
  set(index 0)
  foreach(layer IN LISTS layers)
    string(REPLACE "|" ";" members "${layer}")
    if(folder IN_LIST members)
      set(found ${index})
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${out_layer} ${found} PARENT_SCOPE)
  set(${out_folder} "${folder}" PARENT_SCOPE)
endfunction()

set(faults "")

string(REPLACE "|" ";" library_sources "${LIBRARY_SOURCES}")
foreach(entry IN LISTS library_sources)
  string(REGEX REPLACE "=.*" "" library_folder "${entry}")
  string(REGEX REPLACE "^[^=]*=" "" source "${entry}")
  if(IS_ABSOLUTE "${source}")
    cmake_path(IS_PREFIX BINARY_DIR "${source}" NORMALIZE made_by_the_build)
    if(made_by_the_build)
      continue()  # the resources' table
    endif()
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${SOURCE_DIR}")
  endif()
  if(NOT source MATCHES "^${library_folder}/")
    list(APPEND faults "${source}: a source of the ${library_folder} library outside ${library_folder}/")
  endif()
endforeach()

set(game_folders "")
foreach(layer IN LISTS layers)
  string(REPLACE "|" ";" members "${layer}")
  foreach(folder IN LISTS members)
    list(APPEND game_folders "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
  endforeach()
endforeach()
file(GLOB_RECURSE files ${game_folders})
list(SORT files)

foreach(file IN LISTS files)
  cmake_path(RELATIVE_PATH file BASE_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE inside)
  layer_of("${inside}" own_layer own_folder)
  get_filename_component(here "${file}" DIRECTORY)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
      list(APPEND faults "${inside}: an include that names no file: ${line}")
      continue()
    endif()
    set(quote "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
    if(quote STREQUAL "<")
      if(name MATCHES "^(SDL|webp/|X11/)" AND NOT inside MATCHES "^platform/sdl/")
        list(APPEND faults "${inside}: ${line}: only platform/sdl/ uses SDL, WebP or X11")
      elseif(name MATCHES "(^|/)(cairo|vorbis|ogg)")
        list(APPEND faults "${inside}: ${line}: the game draws and plays without cairo or vorbis")
      endif()
      continue()
    endif()
    # A header of the repository, by its path from the repository or from the including file.
    if(EXISTS "${SOURCE_DIR}/${name}")
      set(target "${SOURCE_DIR}/${name}")
    elseif(EXISTS "${here}/${name}")
      set(target "${here}/${name}")
    else()
      list(APPEND faults "${inside}: ${line}: no file of the repository")
      continue()
    endif()
    cmake_path(NORMAL_PATH target)
    cmake_path(RELATIVE_PATH target BASE_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE included)
    layer_of("${included}" layer folder)
    if(folder STREQUAL own_folder)
      continue()
    endif()
    if(layer LESS 0)
      list(APPEND faults "${inside}: ${line}: ${folder}/ is no part of the game")
    elseif(layer EQUAL own_layer)
      list(APPEND faults "${inside}: ${line}: ${folder}/ lies beside ${own_folder}/, not below it")
    elseif(layer GREATER own_layer)
      list(APPEND faults "${inside}: ${line}: ${folder}/ lies above ${own_folder}/")
    endif()
  endforeach()
endforeach()

list(LENGTH files checked)
if(checked EQUAL 0)
  list(APPEND faults "no file of the game found under ${SOURCE_DIR}")
endif()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "An include points up or sideways:\n  ${text}")
endif()
message(STATUS "Every include points down: ${checked} files checked.")
