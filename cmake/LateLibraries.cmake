# The libraries the game opens when it first needs them rather than when it starts (see
# platform/sdl/LateLibraries.h), each named once for both ends: the file the program opens, and the
# package among the game's dependencies that brings it. The program is not linked with them, so
# dpkg-shlibdeps cannot find them: without this list the two would be kept apart by hand.
# Each entry: the name the code knows it by (KESTRANO_LATE_<name>) | its pkg-config module, for its
# headers alone | the file the system's loader knows it by | the Debian package that brings that
# file, with the version whose functions the game takes.
set(KESTRANO_LATE_LIBRARIES
  "MIXER|SDL2_mixer|libSDL2_mixer-2.0.so.0|libsdl2-mixer-2.0-0 (>= 2.6.0)"
  "FONTS|SDL2_ttf|libSDL2_ttf-2.0.so.0|libsdl2-ttf-2.0-0 (>= 2.0.15)"
  "WEBP|libwebp|libwebp.so.7|libwebp7")

# What the list makes: the pkg-config modules whose headers the game is built with, the
# definitions that give the code each library's file, the package's dependencies (", "
# between them), and file=package pairs for the package's test.
set(KESTRANO_LATE_MODULES "")
set(KESTRANO_LATE_DEFINITIONS "")
set(KESTRANO_LATE_DEPENDS "")
set(KESTRANO_LATE_FILES "")
foreach(entry IN LISTS KESTRANO_LATE_LIBRARIES)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 module)
  list(GET fields 2 file)
  list(GET fields 3 package)
  list(APPEND KESTRANO_LATE_MODULES ${module})
  list(APPEND KESTRANO_LATE_DEFINITIONS "KESTRANO_LATE_${name}=\"${file}\"")
  list(APPEND KESTRANO_LATE_DEPENDS "${package}")
  string(REGEX REPLACE " .*" "" package_name "${package}")
  list(APPEND KESTRANO_LATE_FILES "${file}=${package_name}")
endforeach()
list(JOIN KESTRANO_LATE_DEPENDS ", " KESTRANO_LATE_DEPENDS)
# The Debian package's dependencies on them, for debian/rules.
file(WRITE ${CMAKE_BINARY_DIR}/late-depends "${KESTRANO_LATE_DEPENDS}\n")
