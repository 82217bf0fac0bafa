// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the program is built without X11, the frame is the one Qt has.

#include <QWindow>

#include "ui/window_frame.h"

namespace ui {

QMargins NamedFrame(const QWindow& window) {
    return window.frameMargins();
}

}  // namespace ui
