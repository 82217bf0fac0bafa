// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A style may lay a focus frame of its own (a QFocusFrame, a widget over the control) on the
// control that takes the focus from the keyboard, as Breeze does on boxes, push buttons and radio
// buttons reached by Tab or an arrow key. The window's controls show their focus themselves (the
// looks of ui/looks/focus_look.h, the mode buttons' band in their cells): such a frame would be a
// second indicator, and round a mode button's mark one that reaches across the grid's lines.

class QWidget;

namespace ui {

// Keeps any style's focus frame from painting over `control`, which shows its focus itself: called
// as the control takes the focus (the style hears of it after the control does).
void KeepStyleFocusFrameOff(QWidget& control);

}  // namespace ui
