// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One kind of moment: once a window's first frame is on the screen. What the first frame does
// not need (the window's icon) waits for it, so that the frame comes sooner; what only the shown
// window can tell (the frame the window manager gave it) can be known from then on.

#include <functional>

class QWidget;

namespace ui {

// Runs `action` once, from the event loop, after the top-level `window` has been shown and its
// first frame painted and handed to the window system, which the window does as it handles the
// first exposure of its native window (on X11 once the window manager has framed and mapped it,
// on Wayland once the compositor has configured it). Nothing watches the window after that.
// Where the window is deleted first, the action does not run. Called before the window is first
// shown, or while it is shown but not yet exposed.
void AfterFirstFrame(QWidget& window, std::function<void()> action);

// Runs `action` once, from the event loop, after the shown top-level `window` is next given a
// new size or place by the window system with a frame round it: on X11 once the window manager
// has configured it anew and framed it, say as it leaves full screen (a window manager may first
// give it its new geometry unframed, and frame it with a later one). A size or place the window
// only asked for does not count until the window system has given it, nor does one without a
// frame as the window manager names it (ui/window_frame.h). Nothing watches the window after that;
// where the window is deleted first, the action does not run. Called while the window is shown.
void AfterFramedAgain(QWidget& window, std::function<void()> action);

}  // namespace ui
