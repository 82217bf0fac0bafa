# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Window tests: one Qt Test executable from one source file, run under ctest.
#
#   nupura_add_qt_test(<name> [NAME_PREFIX <prefix>] [SOURCE <file>] [SOURCES <file>...]
#                      [LINK_LIBRARIES <target>...] [TIMEOUT <seconds>]
#                      [PLATFORM <platform>] [ENVIRONMENT <NAME=value>...]
#                      [LAUNCHER <command>...] [SKIP_RETURN_CODE <code>]
#                      [NO_MEMCHECK] [MEMCHECK_TIMEOUT <seconds>])
#
# builds the executable <name> from SOURCE (<name>.cpp by default) and SOURCES, with automoc, linked to the window
# (ui), Qt Test, the project's options and LINK_LIBRARIES, and adds the test <prefix>.<name>
# (<name> without a prefix) that runs it on Qt's PLATFORM (offscreen by default) with the
# ENVIRONMENT besides, within TIMEOUT (120 seconds by default). LAUNCHER runs it through the
# commands given, such as scripts/with-xvfb, each of which runs the rest of its command line.
# SKIP_RETURN_CODE is the exit status that ctest counts as skipped.
#
# Unless NO_MEMCHECK, the same executable runs once more under valgrind memcheck
# (NupuraMemcheck.cmake) as memcheck_<prefix>.<name>, in the same environment, within
# MEMCHECK_TIMEOUT (900 seconds by default): a window test runs tens of times slower there, on
# one core (bench/README.md). A test with a LAUNCHER has no memcheck twin, since the launcher is not under memcheck.

include(${CMAKE_CURRENT_LIST_DIR}/NupuraMemcheck.cmake)

function(nupura_add_qt_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "NO_MEMCHECK"
                          "NAME_PREFIX;SOURCE;TIMEOUT;PLATFORM;SKIP_RETURN_CODE;MEMCHECK_TIMEOUT"
                          "SOURCES;LINK_LIBRARIES;ENVIRONMENT;LAUNCHER")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "nupura_add_qt_test: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
    if(arg_LAUNCHER AND NOT arg_NO_MEMCHECK)
        message(FATAL_ERROR "nupura_add_qt_test(${name}): a test with a LAUNCHER needs NO_MEMCHECK")
    endif()
    set(test ${name})
    if(arg_NAME_PREFIX)
        set(test ${arg_NAME_PREFIX}.${name})
    endif()
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 120)
    endif()
    if(NOT arg_PLATFORM)
        set(arg_PLATFORM offscreen)
    endif()
    if(NOT arg_MEMCHECK_TIMEOUT)
        set(arg_MEMCHECK_TIMEOUT 900)
    endif()
    if(NOT arg_SOURCE)
        set(arg_SOURCE ${name}.cpp)
    endif()
    set(environment QT_QPA_PLATFORM=${arg_PLATFORM} ${arg_ENVIRONMENT})

    add_executable(${name} ${arg_SOURCE} ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE ui ${arg_LINK_LIBRARIES} Qt6::Test nupura_options)

    add_test(NAME ${test} COMMAND ${arg_LAUNCHER} $<TARGET_FILE:${name}>)
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${arg_TIMEOUT})
    if(DEFINED arg_SKIP_RETURN_CODE)
        set_tests_properties(${test} PROPERTIES SKIP_RETURN_CODE ${arg_SKIP_RETURN_CODE})
    endif()

    if(NOT arg_NO_MEMCHECK)
        set(memcheck_name memcheck_${name})
        if(arg_NAME_PREFIX)
            set(memcheck_name memcheck_${arg_NAME_PREFIX}.${name})
        endif()
        nupura_add_memcheck_test(${name} NAME ${memcheck_name} TIMEOUT ${arg_MEMCHECK_TIMEOUT}
                                 ENVIRONMENT ${environment})
    endif()
endfunction()

# A window test of tests/ui/, for the Linux leg and the Windows one alike (the list both take is
# tests/ui/window_tests.cmake):
#
#   nupura_add_window_test(<name> [FOLDER <folder>] [LINUX_ONLY <reason>]
#                          [OFFSCREEN_ONLY <reason>] [<nupura_add_qt_test option>...])
#
# builds <name> from tests/ui/<name>.cpp (tests/ui/<folder>/<name>.cpp with a FOLDER) with the
# window tests' harness, linked to screen_measures. On Linux it is nupura_add_qt_test's test
# ui.<name> (ui.<folder>.<name>), with its memcheck twin unless NO_MEMCHECK, and the options
# given. Built for Windows it runs under Wine (the cross-compiling emulator) under that name
# under Qt's offscreen platform, and with .windows after it under the windows platform,
# unless OFFSCREEN_ONLY; a test marked LINUX_ONLY, which holds the window to what only Linux's
# platforms have (or fails under Wine, until mended), is not built there, and only such a test
# takes nupura_add_qt_test's options. The reasons are for the reader of the list.
function(nupura_add_window_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;LINUX_ONLY;OFFSCREEN_ONLY"
                          "SOURCES;LINK_LIBRARIES")
    set(dir ${PROJECT_SOURCE_DIR}/tests/ui)
    set(source ${dir}/${name}.cpp)
    set(test ui.${name})
    set(prefix ui)
    if(arg_FOLDER)
        set(source ${dir}/${arg_FOLDER}/${name}.cpp)
        set(test ui.${arg_FOLDER}.${name})
        set(prefix ui.${arg_FOLDER})
    endif()
    set(sources ${dir}/form1_harness.h ${dir}/test_styles.h ${arg_SOURCES})
    set(libraries screen_measures ${arg_LINK_LIBRARIES})
    if(NOT WIN32)
        nupura_add_qt_test(${name} NAME_PREFIX ${prefix} SOURCE ${source} SOURCES ${sources}
                           LINK_LIBRARIES ${libraries} ${arg_UNPARSED_ARGUMENTS})
        return()
    elseif(DEFINED arg_LINUX_ONLY)
        return()
    elseif(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "nupura_add_window_test(${name}): "
                            "${arg_UNPARSED_ARGUMENTS} are Linux's alone: mark it LINUX_ONLY")
    endif()
    add_executable(${name} ${source} ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE ui ${libraries} Qt6::Test nupura_options)
    # Qt's offscreen platform reads fonts from a folder, not from Windows: the prefix's, which has
    # the IPA fonts.
    add_test(NAME ${test} COMMAND ${name})
    set_tests_properties(${test} PROPERTIES
                         ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_FONTDIR=C:/windows/Fonts"
                         TIMEOUT 180)
    if(DEFINED arg_OFFSCREEN_ONLY)
        return()
    endif()
    # Under the windows platform each runs in a real (if emulated) window system, as slowly as
    # the drill test's 3000 questions take there. Windows (and Wine from 10 on) keeps a window,
    # frame and all, within the screen: an X screen larger than the largest window the tests ask
    # for (4K, and a frame round it).
    add_test(NAME ${test}.windows COMMAND ${name})
    set_tests_properties(${test}.windows PROPERTIES
                         ENVIRONMENT "QT_QPA_PLATFORM=windows;NUPURA_XVFB_SCREEN=4096x2304x24"
                         TIMEOUT 400)
endfunction()
