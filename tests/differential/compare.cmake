# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the writer's transcript straight into the checker, which compares it
# with its own. EMULATOR, when set, runs the checker (a cross build's).
execute_process(COMMAND ${WRITER} ${ARGS} COMMAND ${EMULATOR} ${CHECKER} --compare ${ARGS}
                RESULTS_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}${errors}")
list(GET status 0 writer)
list(GET status 1 checker)
if(NOT writer EQUAL 0 OR NOT checker EQUAL 0)
    message(FATAL_ERROR "differential: writer exited with ${writer}, checker with ${checker}")
endif()
