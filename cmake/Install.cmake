# Installation laid out as Debian lays out its games, the desktop's files, and the Debian package.
#   <prefix>/games/kestrano                     the program
#   <prefix>/share/games/kestrano/              pictures, sounds, help and catalogue pages, and
#                                               links to the system's fonts (fonts-liberation)
#   <prefix>/share/locale/<language>/LC_MESSAGES/kestrano.mo
#                                               the catalogues, among every program's
#   <prefix>/share/applications, icons/hicolor, metainfo, man/man6 (and man/<language>/man6
#                                               for each other language), doc/kestrano
# The program finds its data there from its own folder (system/ProgramFolder.h); at run time
# it writes only into the player's data folder, never under the prefix.

set(KESTRANO_INSTALL_PROGRAM_DIR games)
set(KESTRANO_INSTALL_DATA_DIR share/games/kestrano)
set(KESTRANO_DESKTOP_NAME kestrano)  # the desktop entry, the icon and the manual page

set(KESTRANO_INSTALL_LOCALE_DIR share/locale)

# The game has no web home of its own yet: these stand in until it has one.
set(KESTRANO_HOMEPAGE "https://kestrano.example.org/" CACHE STRING
    "The game's web home, ending in /; its screenshot.png is the software centres' picture")
set(KESTRANO_APPSTREAM_ID "org.example.kestrano" CACHE STRING
    "The game's id for software centres: the web home's domain reversed")
set(KESTRANO_RELEASE_DATE 2026-12-13)  # of the version in project()

# The program looks for its data and its catalogues where system/ProgramFolder.h says; a change
# to one side must follow the other, or the installed game would start without pictures and sounds,
# or speak French alone.
file(STRINGS ${CMAKE_SOURCE_DIR}/system/ProgramFolder.h kestrano_folder_lines
     REGEX "kInstalled(Data|Locale)FromProgram = ")
foreach(pair "Data|${KESTRANO_INSTALL_DATA_DIR}" "Locale|${KESTRANO_INSTALL_LOCALE_DIR}")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 kind)
  list(GET pair 1 folder)
  string(REGEX MATCH "kInstalled${kind}FromProgram = \"([^\"]*)\"" kestrano_match
         "${kestrano_folder_lines}")
  cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${KESTRANO_INSTALL_PROGRAM_DIR}
             OUTPUT_VARIABLE kestrano_from_program)
  if(NOT kestrano_from_program STREQUAL CMAKE_MATCH_1)
    message(FATAL_ERROR "The program looks for its installed ${kind} in '${CMAKE_MATCH_1}' from "
                        "its folder, the install rules put it in '${kestrano_from_program}'")
  endif()
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/system/ProgramFolder.h)

# The Debian package's version is the game's: its change log starts with it.
file(STRINGS ${CMAKE_SOURCE_DIR}/debian/changelog kestrano_changelog_line LIMIT_COUNT 1)
if(NOT kestrano_changelog_line MATCHES "^kestrano \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "debian/changelog begins '${kestrano_changelog_line}', not version "
                      "${PROJECT_VERSION} of project() in CMakeLists.txt")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/debian/changelog)

# Folders made by the install are readable by all, whatever the umask of the one installing.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The game's own files.
install(TARGETS kestrano RUNTIME DESTINATION ${KESTRANO_INSTALL_PROGRAM_DIR})
install(DIRECTORY ${KESTRANO_GAME_DIR}/pictures ${KESTRANO_GAME_DIR}/aidekestrano
        DESTINATION ${KESTRANO_INSTALL_DATA_DIR})
# Each catalogue where the system keeps every program's, under the game's name, so that the
# system's tools and the software centres see which languages the game speaks.
foreach(language ${KESTRANO_LANGUAGES})
  install(FILES ${KESTRANO_LOCALE_DIR}/${language}.mo
          DESTINATION ${KESTRANO_INSTALL_LOCALE_DIR}/${language}/LC_MESSAGES RENAME kestrano.mo)
endforeach()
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

# The desktop's files: menu entry, icons, software-centre metadata, manual pages, and the
# copyright.
set(KESTRANO_DESKTOP_DIR ${CMAKE_BINARY_DIR}/desktop)
set(KESTRANO_METAINFO ${KESTRANO_DESKTOP_DIR}/${KESTRANO_APPSTREAM_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/dist/kestrano.metainfo.xml.in ${KESTRANO_METAINFO} @ONLY)

# The manual pages: dist/kestrano.6 in English, dist/kestrano.<language>.6 in each other
# language, installed where man finds it for a reader of that language. Compressed as Debian
# wants them: at the highest level and without a time stamp, so that every build gives the same
# bytes.
file(GLOB KESTRANO_MANUAL_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/dist/kestrano*.6)
set(KESTRANO_COMPRESSED)
foreach(page ${KESTRANO_MANUAL_PAGES})
  get_filename_component(name ${page} NAME)
  string(REGEX MATCH "^kestrano\\.(.+)\\.6$" language_page ${name})
  if(language_page)
    set(destination share/man/${CMAKE_MATCH_1}/man6)
  else()
    set(destination share/man/man6)
  endif()
  set(output ${KESTRANO_DESKTOP_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${page} ${output}
    DEPENDS ${page}
    COMMENT "Compressing ${name}"
    VERBATIM)
  list(APPEND KESTRANO_COMPRESSED ${output})
  install(FILES ${output} DESTINATION ${destination} RENAME kestrano.6.gz)
endforeach()
add_custom_target(kestrano_desktop_files ALL DEPENDS ${KESTRANO_COMPRESSED})

install(FILES ${CMAKE_SOURCE_DIR}/dist/kestrano.desktop DESTINATION share/applications)
install(DIRECTORY ${KESTRANO_ICON_DIR} DESTINATION share/icons)
install(FILES ${KESTRANO_METAINFO} DESTINATION share/metainfo)
# The Debian package carries its own copy (debian/rules); a plain install keeps this one.
install(FILES ${CMAKE_SOURCE_DIR}/debian/copyright DESTINATION share/doc/kestrano)
