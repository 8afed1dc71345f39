# Compiles one line, #include "HEADER", with the include path a library of the
# program builds with, and checks the outcome: EXPECT is "refused" when the
# header lies above the library (it must not be found) or "found" when the
# library may use it.
file(WRITE ${WORK}/probe.cpp "#include \"${HEADER}\"\n")
string(REPLACE "|" ";" includes "${INCLUDES}")
set(flags)
foreach(dir IN LISTS includes)
  list(APPEND flags "-I${dir}")
endforeach()
execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only ${flags} ${WORK}/probe.cpp
  RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
if(EXPECT STREQUAL "refused")
  if(status EQUAL 0 OR NOT errors MATCHES "${HEADER}(: No such file|' file not found)")
    message(FATAL_ERROR "${LIBRARY} can include ${HEADER}, a layer above it:\n${errors}")
  endif()
elseif(NOT status EQUAL 0)
  message(FATAL_ERROR "${LIBRARY} cannot include ${HEADER}:\n${errors}")
endif()
message(STATUS "${LIBRARY}: ${HEADER} ${EXPECT}")
