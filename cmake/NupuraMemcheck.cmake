# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Leak and memory-error checks: test binaries run again under valgrind memcheck.
#
#   nupura_add_memcheck_test(<target> [NAME <test>] [TIMEOUT <seconds>]
#                            [ARGS <argument>...] [ENVIRONMENT <NAME=value>...])
#
# adds the test <test> (memcheck_<target> by default) that runs <target> with the arguments under
# memcheck. It fails when the program fails, on any memory error (invalid access, use of
# uninitialised memory, bad free) and on memory definitely lost; memory still reachable or only
# possibly lost at exit is reported but does not fail. Suppressions are read from
# NUPURA_MEMCHECK_SUPPRESSIONS (tests/valgrind.supp); the log of a failing run carries a
# ready-made suppression for every error. A binary under memcheck runs tens of times slower
# (bench/README.md), so pass ARGS that leave out long repetitions of paths other tests already
# take.
#
# The tests exist only with NUPURA_MEMCHECK=ON, which the default preset sets: memcheck cannot run
# a sanitizer build, and one compiler is enough.

option(NUPURA_MEMCHECK "Also run the test binaries under valgrind memcheck" OFF)
set(NUPURA_MEMCHECK_SUPPRESSIONS ${PROJECT_SOURCE_DIR}/tests/valgrind.supp)

if(NUPURA_MEMCHECK)
    if(NUPURA_SANITIZE)
        message(FATAL_ERROR "NUPURA_MEMCHECK needs a build without sanitizers (NUPURA_SANITIZE)")
    endif()
    find_program(NUPURA_VALGRIND valgrind REQUIRED)
endif()

function(nupura_add_memcheck_test target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;TIMEOUT" "ARGS;ENVIRONMENT")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "nupura_add_memcheck_test: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT NUPURA_MEMCHECK)
        return()
    endif()
    if(NOT arg_NAME)
        set(arg_NAME memcheck_${target})
    endif()
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 300)
    endif()
    add_test(NAME ${arg_NAME}
             COMMAND ${NUPURA_VALGRIND} --tool=memcheck --leak-check=full
                     --errors-for-leak-kinds=definite --error-exitcode=1 --num-callers=40
                     --gen-suppressions=all --suppressions=${NUPURA_MEMCHECK_SUPPRESSIONS}
                     $<TARGET_FILE:${target}> ${arg_ARGS})
    set_tests_properties(${arg_NAME} PROPERTIES LABELS memcheck TIMEOUT ${arg_TIMEOUT})
    if(arg_ENVIRONMENT)
        set_tests_properties(${arg_NAME} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
    endif()
endfunction()
