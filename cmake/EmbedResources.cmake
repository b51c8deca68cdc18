# Builds a C++ source that holds data files as byte arrays and a table to find them by type and number.
# Usage: kestrano_embed_resources(<output.cpp> TYPE ID FILE [TYPE ID FILE ...])
function(kestrano_embed_resources output)
  set(args ${ARGN})
  set(deps)
  set(triples)
  list(LENGTH args n)
  set(indices)
  set(i 0)
  while(i LESS n)
    list(APPEND indices ${i})
    math(EXPR i "${i} + 3")
  endwhile()
  foreach(i ${indices})
    math(EXPR j "${i} + 1")
    math(EXPR k "${i} + 2")
    list(GET args ${i} type)
    list(GET args ${j} id)
    list(GET args ${k} file)
    list(APPEND deps ${file})
    list(APPEND triples "${type}@${id}@${file}")
  endforeach()
  string(REPLACE ";" "," triples_arg "${triples}")
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} "-DTRIPLES=${triples_arg}"
            -P ${CMAKE_SOURCE_DIR}/cmake/WriteResources.cmake
    DEPENDS ${deps} ${CMAKE_SOURCE_DIR}/cmake/WriteResources.cmake
    COMMENT "Embedding resources"
    VERBATIM)
endfunction()
