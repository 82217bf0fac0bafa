// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Wayland compositor's outputs as it names them itself (wl_output): each one's current mode in
// the screen's own pixels and its scale. GNOME Shell 43 lays its screens out in device pixels: at
// a scale of 2 it names a 1280 × 800 screen 1280 × 800 in its logical coordinates too, and Qt 6.4
// takes that for the screen's size in logical pixels at a pixel ratio of 2, twice the screen's
// size in each direction. The window's room on such a screen is its mode divided by its scale.

#include <QRect>
#include <QSize>
#include <span>
#include <vector>

namespace ui {

struct WaylandOutput {
    QSize mode;     // the current mode, in device pixels, turned as the output shows it
    int scale = 1;  // the output's buffer scale
};

// The screen `geometry`, as Qt names it at `pixelRatio`, in logical pixels: divided by the ratio
// where it is one of `outputs` counted in device pixels (its size the output's mode at a scale
// above 1 that the ratio matches), else as it is.
QRect ScreenInLogicalPixels(QRect geometry, double pixelRatio,
                            std::span<const WaylandOutput> outputs);

// The outputs of the Wayland compositor the application runs on, asked at each call over a
// connection of their own: none where the platform is not Wayland, the compositor cannot be
// reached by its socket's name, or the program is built without Wayland's client library.
std::vector<WaylandOutput> DesktopWaylandOutputs();

}  // namespace ui
