# Runs one replay script and compares its output with the expected file.
string(REGEX REPLACE "\\.replay$" ".expected" EXPECTED "${SCRIPT}")
file(STRINGS "${SCRIPT}" directive REGEX "^# separator: .$")
set(separator ",")
if(directive)
    string(REGEX REPLACE "^# separator: " "" separator "${directive}")
endif()

execute_process(COMMAND "${REPLAY}" --decimal-separator "${separator}"
                INPUT_FILE "${SCRIPT}" OUTPUT_FILE "${ACTUAL}" ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "pegulator-replay exited with ${status}: ${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${EXPECTED}" "${ACTUAL}" RESULT_VARIABLE differ)
if(differ)
    execute_process(COMMAND diff -u "${EXPECTED}" "${ACTUAL}" OUTPUT_VARIABLE diff)
    message(FATAL_ERROR "output differs from ${EXPECTED}:\n${diff}")
endif()
