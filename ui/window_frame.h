// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The frame round a shown top-level window, as its window manager names it. On X11 a window
// manager that names frames (_NET_FRAME_EXTENTS among what it supports on the root window) names
// each window's title bar and edges in that property of the window. Until it has, Qt takes the
// window's frame for the whole of the window manager's window round it, which may hold invisible
// borders and a shadow besides the frame one sees (GNOME Shell's reaches 55 pixels above a
// 37-pixel title bar, 61 beyond each side and 67 below), and keeps what it found until the window
// is next configured. On other platforms, and under a window manager that names no frames, the
// frame as Qt has it.

#include <QMargins>

class QWindow;

namespace ui {

// The frame round `window` as its window manager names it now, in the window's pixels, asked of
// the X server at each call on X11; none where a window manager that names frames has named none
// for the window yet, or while it has it full screen.
QMargins NamedFrame(const QWindow& window);

}  // namespace ui
