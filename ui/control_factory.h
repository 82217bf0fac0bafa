// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The widget of each kind of control in the table, with the colours, font, caption layout and
// accessible name its row gives. Where it goes, whether it is shown and its place in the drawing
// and Tab orders are the window's to set (ui/form1.h).

#include <QWidget>

#include "ui/control_table.h"

namespace ui {

// A new widget for `control`, a child of `window`: a TextBoxWidget for a text box, a
// PushButtonWidget, a ModeButtonWidget, a QLabel, a LineWidget or a ShapeWidget.
QWidget* CreateControl(const Control& control, QWidget& window);

}  // namespace ui
