// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window's readers of the X server share (ui/xsettings_x11.cpp, ui/window_frame_x11.cpp):
// the connection of Qt's X11 platform, atoms by name, and replies owned until they go. Built only
// where the program is built with X11.

#include <xcb/xcb.h>

#include <QByteArrayView>
#include <cstdlib>
#include <memory>

namespace ui {

template <typename Reply>
using OwnedReply = std::unique_ptr<Reply, decltype(&std::free)>;

// The connection of Qt's X11 platform; none where the application runs on another platform.
xcb_connection_t* X11Connection();

// The atom named `name`, made where the server has none yet; none where it cannot be asked.
xcb_atom_t X11Atom(xcb_connection_t* connection, QByteArrayView name);

}  // namespace ui
