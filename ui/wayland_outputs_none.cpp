// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the program is built without Wayland's client library, no outputs are read.

#include "ui/wayland_outputs.h"

namespace ui {

std::vector<WaylandOutput> DesktopWaylandOutputs() {
    return {};
}

}  // namespace ui
