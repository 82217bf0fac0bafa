// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the program is built without X11, there are no X desktop settings to read.

#include "ui/xsettings.h"

namespace ui {

std::optional<int> DesktopXSettingsInteger(QByteArrayView /*name*/) {
    return std::nullopt;
}

}  // namespace ui
