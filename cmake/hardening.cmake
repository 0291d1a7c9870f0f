# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening flags, as dpkg-buildflags gives them with hardening=+all
# (fortified libc calls, stack protector, relocations read-only and bound at
# start-up), on everything the build compiles and links, so that the program
# the package holds is built as Debian builds its own. Debug builds leave out
# the fortified calls, which need the optimiser. The sanitizer and fuzzer
# builds go without: their runtimes replace the same library functions.
option(PEGULATOR_HARDENING "Build with the hardening flags of dpkg-buildflags" ON)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT PEGULATOR_HARDENING OR NOT DPKG_BUILDFLAGS OR CMAKE_CROSSCOMPILING OR PEGULATOR_SANITIZE OR PEGULATOR_FUZZ)
    return()
endif()

function(peg_buildflags kind out)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

# Of the compiler flags only the hardening ones: optimisation, debug
# information and path mapping are the build type's business.
peg_buildflags(CPPFLAGS cppflags)
peg_buildflags(CXXFLAGS cxxflags)
peg_buildflags(LDFLAGS ldflags)
list(FILTER cxxflags EXCLUDE REGEX "^-(g|O).*|^-ffile-prefix-map=")
foreach(flag ${cppflags} ${cxxflags})
    if(flag MATCHES "^-D_FORTIFY_SOURCE")
        add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
    else()
        add_compile_options(${flag})
    endif()
endforeach()
add_link_options(${ldflags})
message(STATUS "Hardening flags (dpkg-buildflags): ${cppflags} ${cxxflags} ${ldflags}")
