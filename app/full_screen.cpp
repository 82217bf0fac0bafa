// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/full_screen.h"

#include <QWidget>

namespace app {

void ShowFullScreenFromTheStart(QWidget& window) {
    // The window's geometry, as a normal start gives it, is the normal geometry it goes back to.
    window.setWindowState(window.windowState() | Qt::WindowFullScreen);
    window.show();
}

}  // namespace app
