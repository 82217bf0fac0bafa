# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the web page's folder SITE afresh: the page's own files (PAGE_FILES), the program and
# Qt's loader from PROGRAM_DIR, the icons drawn from ICON, the licences, and brotli and gzip
# copies of the files worth compressing. The service worker keeps the files under a name that
# carries a hash of them all, so that a changed page replaces the copies a browser keeps.
#
#   cmake -DSITE=... -DPROGRAM_DIR=... -DPAGE_FILES=a;b -DICON=... -DFONT_LICENCE=...
#         -DPROGRAM_LICENCE=... -DRSVG_CONVERT=... -DBROTLI=... -DGZIP=... -P site.cmake
file(REMOVE_RECURSE "${SITE}")
file(MAKE_DIRECTORY "${SITE}/icons" "${SITE}/licenses")

foreach(file IN LISTS PAGE_FILES)
    get_filename_component(name "${file}" NAME)
    if(NOT name STREQUAL "service-worker.js")
        file(COPY "${file}" DESTINATION "${SITE}")
    endif()
endforeach()
foreach(name nupura.js nupura.wasm qtloader.js)
    file(COPY "${PROGRAM_DIR}/${name}" DESTINATION "${SITE}")
endforeach()
foreach(size 180 192 512)
    execute_process(COMMAND "${RSVG_CONVERT}" -w ${size} -h ${size} -o "${SITE}/icons/nupura-${size}.png"
                            "${ICON}" RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "rsvg-convert could not draw the ${size} px icon from ${ICON}")
    endif()
endforeach()
file(COPY "${ICON}" DESTINATION "${SITE}/icons")
configure_file("${FONT_LICENCE}" "${SITE}/licenses/IPAfont.txt" COPYONLY)
configure_file("${PROGRAM_LICENCE}" "${SITE}/licenses/GPL-3.0-or-later.txt" COPYONLY)

# The files the service worker keeps, as the page names them, and the hash of their contents.
file(GLOB_RECURSE kept RELATIVE "${SITE}" "${SITE}/*")
list(SORT kept)
set(contents "")
set(listed "")
foreach(name IN LISTS kept)
    file(SHA256 "${SITE}/${name}" hash)
    string(APPEND contents "${name} ${hash}\n")
    string(APPEND listed "  './${name}',\n")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING "${version}" 0 16 NUPURA_SITE_VERSION)
set(NUPURA_SITE_FILES "${listed}")
foreach(file IN LISTS PAGE_FILES)
    get_filename_component(name "${file}" NAME)
    if(name STREQUAL "service-worker.js")
        configure_file("${file}" "${SITE}/service-worker.js" @ONLY)
    endif()
endforeach()

# Brotli and gzip copies of the text files and the program, for a server that sends them to a
# browser that takes them (the images are compressed already).
file(GLOB compressible RELATIVE "${SITE}" "${SITE}/*.html" "${SITE}/*.js" "${SITE}/*.wasm"
     "${SITE}/*.webmanifest" "${SITE}/icons/*.svg" "${SITE}/licenses/*.txt")
foreach(name IN LISTS compressible)
    execute_process(COMMAND "${BROTLI}" -f -q 11 -o "${SITE}/${name}.br" "${SITE}/${name}"
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "brotli could not compress ${name}")
    endif()
    execute_process(COMMAND "${GZIP}" -9 -n -k -f "${SITE}/${name}" RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "gzip could not compress ${name}")
    endif()
endforeach()
