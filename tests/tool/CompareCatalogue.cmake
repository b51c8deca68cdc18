# Script mode: runs GENERATOR into OUTPUT_DIR and fails unless both files equal those in
# COMMITTED_DIR.
file(REMOVE_RECURSE ${OUTPUT_DIR})
execute_process(COMMAND ${GENERATOR} ${OUTPUT_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the generator failed (${status})")
endif()
foreach(name catalogue.bin certificates.txt)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT_DIR}/${name}
                          ${COMMITTED_DIR}/${name} RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${name} differs from the committed one: run the catalogue_regenerate target and commit, or restore the generator")
  endif()
endforeach()
message(STATUS "the generator reproduces the committed catalogue")
