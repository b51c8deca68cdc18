# Installation laid out as Debian lays out its games, the desktop's files, and the Debian package.
#   <prefix>/games/kestrano                     the program
#   <prefix>/share/games/kestrano/              pictures, sounds, help and catalogue pages, and
#                                               links to the system's fonts (fonts-liberation)
#   <prefix>/share/applications, icons/hicolor, metainfo, man/man6 (and man/<language>/man6
#                                               for each translated page), doc/kestrano
# The program finds its data there from its own folder (platform/ProgramFolder.h); at run time
# it writes only into the player's data folder, never under the prefix.

set(KESTRANO_INSTALL_PROGRAM_DIR games)
set(KESTRANO_INSTALL_DATA_DIR share/games/kestrano)
set(KESTRANO_DESKTOP_NAME kestrano)  # the desktop entry, the icon and the manual page

# The game has no web home nor mail address of its own yet: these stand in until it has them.
set(KESTRANO_MAINTAINER "The Kestrano developers <kestrano@example.org>" CACHE STRING
    "Maintainer of the Debian package, as Name <address>")
set(KESTRANO_HOMEPAGE "https://kestrano.example.org/" CACHE STRING
    "The game's web home, ending in /; its screenshot.png is the software centres' picture")
set(KESTRANO_APPSTREAM_ID "org.example.kestrano" CACHE STRING
    "The game's id for software centres: the web home's domain reversed")
set(KESTRANO_RELEASE_DATE 2026-12-13)  # of the version in project()

# The program looks for its data where these two folders say; a change to one must follow the
# other, or the installed game would start without pictures and sounds.
file(STRINGS ${CMAKE_SOURCE_DIR}/platform/ProgramFolder.h kestrano_data_line
     REGEX "kInstalledDataFromProgram = ")
string(REGEX MATCH "\"([^\"]*)\"" kestrano_data_match "${kestrano_data_line}")
cmake_path(RELATIVE_PATH KESTRANO_INSTALL_DATA_DIR BASE_DIRECTORY ${KESTRANO_INSTALL_PROGRAM_DIR}
           OUTPUT_VARIABLE kestrano_data_from_program)
if(NOT kestrano_data_from_program STREQUAL CMAKE_MATCH_1)
  message(FATAL_ERROR "The program looks for its installed data in '${CMAKE_MATCH_1}' from its "
                      "folder, the install rules put it in '${kestrano_data_from_program}'")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/platform/ProgramFolder.h)

# Folders made by the install are readable by all, whatever the umask of the one installing.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The game's own files.
install(TARGETS kestrano RUNTIME DESTINATION ${KESTRANO_INSTALL_PROGRAM_DIR})
install(DIRECTORY ${KESTRANO_GAME_DIR}/pictures ${KESTRANO_GAME_DIR}/aidekestrano
        ${KESTRANO_GAME_DIR}/locale
        DESTINATION ${KESTRANO_INSTALL_DATA_DIR})
install(FILES ${KESTRANO_SOUND_FILES} ${KESTRANO_GAME_DIR}/catalogue.htm
        DESTINATION ${KESTRANO_INSTALL_DATA_DIR})
# The catalogue page of each language with pages of its own, in the language's folder; its
# pictures and help page lie in the folders above.
foreach(language ${KESTRANO_HELP_LANGUAGES})
  install(FILES ${KESTRANO_GAME_DIR}/${language}/catalogue.htm
          DESTINATION ${KESTRANO_INSTALL_DATA_DIR}/${language})
endforeach()

# The fonts: links to the system's copy rather than copies of it, so the package ships no font
# and follows the font package's updates. Relative when the font lies under the same prefix, as in
# the package (Debian's rule for links within /usr), absolute to the system's copy otherwise.
install(CODE "set(kestrano_font_source ${KESTRANO_FONT_SOURCE_DIR})
set(kestrano_font_folder ${KESTRANO_INSTALL_DATA_DIR}/fonts)")
install(CODE [[
  cmake_path(RELATIVE_PATH kestrano_font_source BASE_DIRECTORY /usr
             OUTPUT_VARIABLE kestrano_font_in_prefix)
  set(kestrano_links "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${kestrano_font_folder}")
  file(MAKE_DIRECTORY ${kestrano_links})
  foreach(font LiberationSans-Bold.ttf LiberationSans-Regular.ttf)
    if(EXISTS ${CMAKE_INSTALL_PREFIX}/${kestrano_font_in_prefix}/${font})
      cmake_path(RELATIVE_PATH kestrano_font_in_prefix BASE_DIRECTORY ${kestrano_font_folder}
                 OUTPUT_VARIABLE target)
      set(target ${target}/${font})
    else()
      set(target ${kestrano_font_source}/${font})
    endif()
    message(STATUS "Linking: ${kestrano_links}/${font} -> ${target}")
    file(REMOVE ${kestrano_links}/${font})
    file(CREATE_LINK ${target} ${kestrano_links}/${font} SYMBOLIC)
  endforeach()
]])

# The desktop's files: menu entry, icons, software-centre metadata, manual page, and the
# package's copyright and change log.
set(KESTRANO_DESKTOP_DIR ${CMAKE_BINARY_DIR}/desktop)
set(KESTRANO_METAINFO ${KESTRANO_DESKTOP_DIR}/${KESTRANO_APPSTREAM_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/dist/kestrano.metainfo.xml.in ${KESTRANO_METAINFO} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/changelog.in ${KESTRANO_DESKTOP_DIR}/changelog @ONLY)

# Compressed as Debian wants them: at the highest level and without a time stamp, so that every
# build gives the same bytes.
# The manual page in English, and one in each language that has its own, dist/kestrano.<language>.6,
# found here by itself as the catalogues are.
file(GLOB KESTRANO_TRANSLATED_MANUAL_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/dist/kestrano.*.6)
set(KESTRANO_MANUAL_LANGUAGES)
set(KESTRANO_COMPRESSED_INPUTS "${CMAKE_SOURCE_DIR}/dist/kestrano.6|kestrano.6.gz"
                               "${KESTRANO_DESKTOP_DIR}/changelog|changelog.gz")
foreach(page ${KESTRANO_TRANSLATED_MANUAL_PAGES})
  get_filename_component(name ${page} NAME)
  string(REGEX REPLACE "^kestrano\\.(.+)\\.6$" "\\1" language ${name})
  list(APPEND KESTRANO_MANUAL_LANGUAGES ${language})
  list(APPEND KESTRANO_COMPRESSED_INPUTS "${page}|${name}.gz")
endforeach()
set(KESTRANO_COMPRESSED)
foreach(pair ${KESTRANO_COMPRESSED_INPUTS})
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 input)
  list(GET pair 1 output)
  add_custom_command(OUTPUT ${KESTRANO_DESKTOP_DIR}/${output}
    COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${input} ${KESTRANO_DESKTOP_DIR}/${output}
    DEPENDS ${input}
    COMMENT "Compressing ${output}"
    VERBATIM)
  list(APPEND KESTRANO_COMPRESSED ${KESTRANO_DESKTOP_DIR}/${output})
endforeach()
add_custom_target(kestrano_desktop_files ALL DEPENDS ${KESTRANO_COMPRESSED})

install(FILES ${CMAKE_SOURCE_DIR}/dist/kestrano.desktop DESTINATION share/applications)
install(DIRECTORY ${KESTRANO_ICON_DIR} DESTINATION share/icons)
install(FILES ${KESTRANO_METAINFO} DESTINATION share/metainfo)
install(FILES ${KESTRANO_DESKTOP_DIR}/kestrano.6.gz DESTINATION share/man/man6)
# Each translated manual page where man finds it for a reader of that language.
foreach(language ${KESTRANO_MANUAL_LANGUAGES})
  install(FILES ${KESTRANO_DESKTOP_DIR}/kestrano.${language}.6.gz
          DESTINATION share/man/${language}/man6 RENAME kestrano.6.gz)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/dist/copyright ${KESTRANO_DESKTOP_DIR}/changelog.gz
        DESTINATION share/doc/kestrano)

# The Debian package: `cpack -G DEB` in the build folder writes kestrano_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrano)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${KESTRANO_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile patience played against the clock")
# Lines of the package's long description, each shorter than the 80 columns Debian allows.
set(CPACK_PACKAGE_DESCRIPTION [[
Kestrano is a patience game played with mahjong tiles against the clock.
Click two equal tiles: they leave the board when a path of at most three
straight legs joins them without crossing another tile. A party goes
through 400 fixed tableaux; best times and saved parties are kept for each
player. The game speaks French.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the program itself (dpkg-shlibdeps), but for those it opens only when
# first needed, which come from their list (cmake/LateLibraries.cmake) with the versions whose
# functions the game takes; the fonts are read from the system.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${KESTRANO_LATE_DEPENDS}, fonts-liberation")
# The help page opens in the desktop's browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
