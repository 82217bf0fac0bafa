// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/wayland_outputs.h"

#include <algorithm>
#include <cmath>

namespace ui {

// Divides a screen's geometry by its whole scale where an output of that scale has a mode of
// exactly that size, else returns it unchanged.
QRect ScreenInLogicalPixels(QRect geometry, double pixelRatio,
                            std::span<const WaylandOutput> outputs) {
    const int scale = static_cast<int>(std::lround(pixelRatio));
    // A ratio of 1.5 rounds to 2 but lies 0.5 off, so it stops here.
    if (scale < 2 || std::abs(pixelRatio - scale) > 0.01)
        return geometry;
    const bool inDevicePixels = std::ranges::any_of(outputs, [&](const WaylandOutput& output) {
        return output.scale == scale && output.mode == geometry.size();
    });
    if (!inDevicePixels)
        return geometry;
    // The position shrinks too: at scale 2, x 3840 becomes 1920.
    return QRect(QPoint(geometry.x() / scale, geometry.y() / scale),
                 QSize(geometry.width() / scale, geometry.height() / scale));
}

}  // namespace ui
