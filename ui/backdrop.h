// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The mode grid's backdrop: the filled rectangle behind the grid's lines and cells, which also
// shows which mode button has the focus, in a band along the inside of that button's cell, clear
// of its mark (ui/looks/focus_look.h). The window hands it the bands and their colour whenever it
// works the grid's looks out, and tells it which button has the focus; it only paints.

#include <QColor>
#include <QRegion>
#include <vector>

#include "ui/drawn_controls.h"

namespace ui {

class BackdropWidget final : public ShapeWidget {
    Q_OBJECT

  public:
    using ShapeWidget::ShapeWidget;

    // Each mode button's band, in the window's coordinates, in the order of the buttons.
    void setFocusBands(std::vector<QRegion> bands, QColor colour);
    // The band shown: the button's index among the bands, or none.
    void showFocusBand(int index);
    int focusBandShown() const { return shown_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRegion bandShown() const;

    std::vector<QRegion> bands_;
    QColor colour_;
    int shown_ = -1;
};

}  // namespace ui
