// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// --full-screen: the window is full screen from its first frame, with no normal window on the
// screen before it. It asks for full screen before it is first mapped (on X11 the
// _NET_WM_STATE_FULLSCREEN it is mapped with, on Wayland the set_fullscreen before its first
// commit), and keeps the normal size and place a normal start gives it for Esc.

class QWidget;

namespace app {

// Shows the window, not yet shown, full screen.
void ShowFullScreenFromTheStart(QWidget& window);

}  // namespace app
