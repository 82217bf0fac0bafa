# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program, included from app/CMakeLists.txt: a GUI-subsystem executable that writes
# its command-line texts to the console it was started from; its icon (16 to 256 pixels, made
# at build time from the PNGs and the SVG), manifest and version information as resources; and
# Qt's Japanese catalogue beside it; and where the DLLs it loads are, for the package and the
# tests.

set_target_properties(nupura PROPERTIES WIN32_EXECUTABLE ON)
target_sources(nupura PRIVATE console_windows.cpp running_copy_windows.cpp)
# The mutex the running program holds, which the installer and the uninstaller look for.
set(NUPURA_RUNNING_MUTEX org.nupura.Nupura.running CACHE INTERNAL "The running program's mutex")
target_compile_definitions(nupura PRIVATE NUPURA_RUNNING_MUTEX=L"${NUPURA_RUNNING_MUTEX}")

# nupura.com, its console twin, which a console runs for "nupura" before nupura.exe and waits for:
# Windows alone, with the compiler's runtime linked in, and the same version information.
add_executable(nupura_console console_twin_windows.cpp)
set_target_properties(nupura_console PROPERTIES OUTPUT_NAME nupura SUFFIX .com)
target_link_libraries(nupura_console PRIVATE nupura_options)
target_link_options(nupura_console PRIVATE -static)

find_program(NUPURA_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(NUPURA_ICOTOOL icotool REQUIRED)
set(windows_dir ${CMAKE_CURRENT_BINARY_DIR}/windows)
set(NUPURA_ICO ${windows_dir}/nupura.ico CACHE INTERNAL "The Windows icon, for the installer too")
set(NUPURA_MANIFEST ${windows_dir}/nupura.manifest)
# The drawn sizes up to 64 pixels as they are (the program's own icon_pngs, app/CMakeLists.txt);
# 128 and 256 rendered from the SVG and kept as PNG inside the icon, as Windows reads them.
add_custom_command(
    OUTPUT ${NUPURA_ICO}
    COMMAND ${NUPURA_RSVG_CONVERT} -w 128 -h 128 -o ${windows_dir}/128.png
            ${PROJECT_SOURCE_DIR}/data/org.nupura.Nupura.svg
    COMMAND ${NUPURA_RSVG_CONVERT} -w 256 -h 256 -o ${windows_dir}/256.png
            ${PROJECT_SOURCE_DIR}/data/org.nupura.Nupura.svg
    COMMAND ${NUPURA_ICOTOOL} -c -o ${NUPURA_ICO} ${icon_pngs}
            -r ${windows_dir}/128.png -r ${windows_dir}/256.png
    DEPENDS ${PROJECT_SOURCE_DIR}/data/org.nupura.Nupura.svg ${icon_pngs}
    COMMENT "Making the Windows icon"
    VERBATIM)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/nupura.manifest.in ${NUPURA_MANIFEST} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/nupura.rc.in ${windows_dir}/nupura.rc @ONLY)
target_sources(nupura PRIVATE ${windows_dir}/nupura.rc ${NUPURA_ICO})
set_source_files_properties(${windows_dir}/nupura.rc PROPERTIES
                            OBJECT_DEPENDS "${NUPURA_ICO};${NUPURA_MANIFEST}")

# Qt's Japanese catalogue, Debian's, goes beside the program, where it looks for it on Windows.
find_file(NUPURA_QTBASE_JA qtbase_ja.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
add_custom_command(TARGET nupura POST_BUILD
                   COMMAND ${CMAKE_COMMAND} -E copy_if_different ${NUPURA_QTBASE_JA}
                           $<TARGET_FILE_DIR:nupura>
                   VERBATIM)

# The DLLs the program loads: Qt's, in its bin folder, and the compiler's runtime, which the
# package installs and the tests under Wine find by their folders.
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin_dir ${qt_core_dll} DIRECTORY)
set(NUPURA_QT_BIN_DIR ${qt_bin_dir} CACHE INTERNAL "Qt for Windows' DLLs")
set(runtime_dlls)
set(dll_dirs ${qt_bin_dir})
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}")
        message(FATAL_ERROR "the compiler names no ${dll}")
    endif()
    list(APPEND runtime_dlls ${path})
    get_filename_component(dir ${path} DIRECTORY)
    list(APPEND dll_dirs ${dir})
endforeach()
list(REMOVE_DUPLICATES dll_dirs)
set(NUPURA_WINDOWS_RUNTIME_DLLS ${runtime_dlls} CACHE INTERNAL "The compiler's runtime DLLs")
set(NUPURA_WINDOWS_DLL_DIRS ${dll_dirs} CACHE INTERNAL "The folders of the DLLs the program loads")
