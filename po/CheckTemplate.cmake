# Fails when po/kestrano.pot is not the template the sources give today: a text marked for
# translation and missing from it, or one it still holds that the sources no longer have. Its
# creation date is not compared. Run by ctest:
#   cmake -DXGETTEXT_COMMAND=<command>|... -DSOURCES=<file>|... -DTEMPLATE=<pot> -DOUTPUT=<file>
#         -P CheckTemplate.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" command "${XGETTEXT_COMMAND}")
string(REPLACE "|" ";" sources "${SOURCES}")
execute_process(COMMAND ${command} -o ${OUTPUT} ${sources} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "xgettext could not read the sources")
endif()
foreach(which IN ITEMS TEMPLATE OUTPUT)
  file(READ "${${which}}" text)
  string(REGEX REPLACE "\"POT-Creation-Date:[^\n]*\n" "" text_${which} "${text}")
endforeach()
if(NOT text_TEMPLATE STREQUAL text_OUTPUT)
  message(FATAL_ERROR "po/kestrano.pot is out of date with the sources: run "
                      "`cmake --build <build> --target kestrano_pot`, then bring each po/*.po up "
                      "to date with `msgmerge --update po/<language>.po po/kestrano.pot`")
endif()
