# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The window tests, one list for the Linux leg (tests/ui/CMakeLists.txt) and the Windows one
# (tests/windows/CMakeLists.txt): nupura_add_window_test (cmake/NupuraQtTest.cmake). A new window
# test is one line here. Those that hold the window to what only Linux's platforms have, or to
# what the offscreen platform gives it, say so and why.

nupura_add_window_test(tst_control_table)
nupura_add_window_test(tst_fonts)
# The layout, palette and scaling tests hold the window to what the offscreen platform and Fusion
# give it: the screens of the offscreen platform's configuration files, Fusion's button colour, a
# window that looks the same when another is active. Under memcheck the scaling test's large
# windows take minutes on a busy two-core machine, within the memcheck twin's 900 seconds.
nupura_add_window_test(tst_form1_layout OFFSCREEN_ONLY "the offscreen screens and Fusion")
nupura_add_window_test(tst_form1_drill)
# The window at its own size against reference images drawn offscreen: Linux's in
# tests/ui/reference/, Windows' in tests/windows/reference/offscreen/.
nupura_add_window_test(tst_form1_pixels OFFSCREEN_ONLY "reference images drawn offscreen")
nupura_add_window_test(tst_form1_desktop)
nupura_add_window_test(tst_form1_palette OFFSCREEN_ONLY "Fusion's button colour")
nupura_add_window_test(tst_form1_scaling OFFSCREEN_ONLY "the offscreen platform's screens")
nupura_add_window_test(tst_form1_marks)
nupura_add_window_test(tst_form1_focus)
nupura_add_window_test(tst_grid_cells)
# The marks' and the focus's looks without a window (ui/looks/), from tables of styles, palettes,
# sizes and pixel ratios.
nupura_add_window_test(tst_looks FOLDER looks)
# A platform theme of the test's own, built into it (Qt's platform abstraction, a private API),
# chosen by QT_QPA_PLATFORMTHEME as a Linux desktop's theme is, against Linux's reference images.
nupura_add_window_test(tst_form1_platform_theme LINUX_ONLY "a Linux desktop's platform theme")
nupura_add_window_test(tst_text_factor)
nupura_add_window_test(tst_line_weights)
# The tests' own measures of marks, drawn by the test itself: no window.
nupura_add_window_test(tst_screen_measures)
# What the window tells a screen reader: on an X server of its own with an AT-SPI bus, where Qt's
# accessibility comes on (the sanitizers' options for it are set by scripts/lib/e2e.sh, which both
# scripts source).
nupura_add_window_test(tst_form1_announcements LINUX_ONLY "AT-SPI on an X server"
                       LAUNCHER ${PROJECT_SOURCE_DIR}/scripts/with-atspi-bus
                                ${PROJECT_SOURCE_DIR}/scripts/with-xvfb
                       PLATFORM xcb ENVIRONMENT QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
                       SKIP_RETURN_CODE 77 NO_MEMCHECK)
# Full screen: its keys, and opening and leaving it, here under the offscreen platform and
# Windows' (opening and leaving it on X11 and Wayland too: tests/ui/CMakeLists.txt); the
# program's own --full-screen is in the app library.
nupura_add_window_test(tst_full_screen LINK_LIBRARIES app)
# Acting once the window's first frame is shown, on a real desktop: X11 (Xvfb with openbox) and
# Wayland (a headless Weston, tests/ui/CMakeLists.txt), each in servers of its own.
nupura_add_window_test(tst_first_frame LINUX_ONLY "X11 and Wayland desktops"
                       LAUNCHER ${PROJECT_SOURCE_DIR}/tests/ui/on-desktop x11
                       PLATFORM xcb SKIP_RETURN_CODE 77 NO_MEMCHECK)
