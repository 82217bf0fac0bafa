// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether a window system can be reached, asked before QApplication, which on a desktop with no
// display at all ends the program with abort() and advice to reinstall it.
//
// The platform Qt will use is -platform, else QT_QPA_PLATFORM, else Qt's own choice among X11
// (xcb) and Wayland. For xcb the X server of -display, else DISPLAY, is tried through libxcb, as
// Qt's X11 plugin connects to it, on this host or another: connecting, the connection setup
// answered, and hanging up. For Wayland the compositor of WAYLAND_DISPLAY (wayland-0 when unset)
// in XDG_RUNTIME_DIR is tried by connecting to its socket and closing the connection at once,
// with nothing sent. Wayland is tried first, so that on a Wayland desktop an X server started on
// demand is not woken. An unset display, or one that nobody answers, counts as unreachable; a
// socket handed down in WAYLAND_SOCKET and platforms that need no display (offscreen, minimal,
// eglfs …) are left to Qt.

#include <optional>
#include <string>

#include "app/command_line.h"

namespace app {

struct WindowSystemPlaces {
    std::string platform{};                       // -platform, else QT_QPA_PLATFORM
    std::optional<std::string> xDisplay{};        // -display, else DISPLAY; unset when empty
    bool xDisplayFromOption = false;              // xDisplay came from -display
    std::optional<std::string> waylandDisplay{};  // WAYLAND_DISPLAY
    std::optional<std::string> waylandSocket{};   // WAYLAND_SOCKET
    std::optional<std::string> runtimeDir{};      // XDG_RUNTIME_DIR
};

// The places for this command line, from the environment.
WindowSystemPlaces PlacesFor(const CommandLine& line);

// Nothing when a window system may be reached, or the platform needs none; otherwise the one
// line to print, naming the variables it looked at, such as
// "nupura: no window system can be reached: DISPLAY is not set, WAYLAND_DISPLAY is not set".
std::optional<std::string> UnreachableWindowSystem(const WindowSystemPlaces& places);

}  // namespace app
