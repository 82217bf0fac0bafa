// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// --full-screen: the window is first shown as a normal start shows it, and made full screen once
// the desktop has shown it there, so that it has been placed and Esc gives it back in that place.
// Made full screen before its first frame, it has no place of its own to come back to, and GNOME
// and KWin on Wayland put it in the screen's top left corner.

class QWidget;

namespace app {

// Makes the shown `window` full screen once the desktop has shown its first frame: on its first
// exposure the window asks for the next frame, which Qt gives when the desktop is done showing
// the first.
void FullScreenAfterFirstFrame(QWidget& window);

}  // namespace app
