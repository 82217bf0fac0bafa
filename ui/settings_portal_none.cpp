// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the program is built without D-Bus, there is no settings portal to ask.

#include "ui/settings_portal.h"

namespace ui {

std::optional<double> PortalNumber(const QString& /*group*/, const QString& /*key*/,
                                   std::chrono::milliseconds /*limit*/) {
    return std::nullopt;
}

}  // namespace ui
