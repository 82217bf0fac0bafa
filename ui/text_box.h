// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A box of the window: a line edit that shows its focus as the window hands it
// (ui/focus_framed.h).

#include <QLineEdit>
#include <QStyleOptionFrame>

#include "ui/focus_framed.h"

namespace ui {

class TextBoxWidget final : public FocusFramed<QLineEdit, QStyleOptionFrame> {
    Q_OBJECT

  public:
    explicit TextBoxWidget(QWidget* parent) : FocusFramed(parent) {}

    // Inside the style's frame, on the box's own background.
    int focusFrameInset() const override;
    QColor underFocusFrame() const override { return palette().color(QPalette::Base); }

  protected:
    // The box's frame and panel.
    void drawStyled(const QStyle& style, const QStyleOptionFrame& option,
                    QPainter& painter) const override {
        style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter);
    }
};

}  // namespace ui
