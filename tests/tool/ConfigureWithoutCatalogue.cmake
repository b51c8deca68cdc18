# Copies the build description (not the catalogue) into SCRATCH and configures it: the configure
# must fail, naming the missing catalogue.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/source)
file(COPY ${SOURCE_DIR}/CMakeLists.txt ${SOURCE_DIR}/cmake DESTINATION ${SCRATCH}/source)
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SCRATCH}/source -B ${SCRATCH}/build -G ${GENERATOR}
          -DKESTRANO_TESTS=OFF -DKESTRANO_BENCHMARKS=OFF
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
if(result EQUAL 0)
  message(FATAL_ERROR "The configure succeeded without the layout catalogue")
endif()
if(NOT errors MATCHES "layout catalogue")
  message(FATAL_ERROR "The configure failed for another reason:\n${errors}")
endif()
file(REMOVE_RECURSE ${SCRATCH})
