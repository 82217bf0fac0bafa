// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame the window manager names round a window, read through the connection of Qt's X11
// platform.

#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "ui/window_frame.h"
#include "ui/x11_connection.h"

namespace ui {

namespace {

// The 32-bit values of `property` on `window` where it holds them as `type`; none where it is not
// there.
std::vector<std::uint32_t> Values(xcb_connection_t* connection, xcb_window_t window,
                                  xcb_atom_t property, xcb_atom_t type) {
    constexpr std::uint32_t kLongest = 1024;
    const OwnedReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, property, type, 0, kLongest),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

}  // namespace

QMargins NamedFrame(const QWindow& window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection || !window.handle())
        return window.frameMargins();
    const xcb_atom_t extents = X11Atom(connection, "_NET_FRAME_EXTENTS");
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (extents == XCB_ATOM_NONE || !screen)
        return window.frameMargins();
    const std::vector<std::uint32_t> supported =
        Values(connection, screen->root, X11Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (std::ranges::find(supported, extents) == supported.end())
        return window.frameMargins();
    const std::vector<std::uint32_t> named =
        Values(connection, static_cast<xcb_window_t>(window.winId()), extents, XCB_ATOM_CARDINAL);
    if (named.size() != 4)
        return {};
    // Left, right, top and bottom, in the X server's pixels.
    const double ratio = window.devicePixelRatio();
    const auto pixels = [ratio](std::uint32_t device) {
        return static_cast<int>(std::lround(device / ratio));
    };
    return {pixels(named[0]), pixels(named[2]), pixels(named[1]), pixels(named[3])};
}

}  // namespace ui
