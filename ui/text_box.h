// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A box of the window: a line edit that, while it has the focus, also draws the focus frame the
// window hands it (ui/focus_frame.h) where the style's own focus cannot be seen well enough.

#include <QImage>
#include <QLineEdit>

#include "ui/focus_frame.h"

namespace ui {

class TextBoxWidget final : public QLineEdit {
    Q_OBJECT

  public:
    explicit TextBoxWidget(QWidget* parent) : QLineEdit(parent) {}

    void setFocusLook(const FocusLook& look);
    // The box's frame and panel as the style draws them at its size, with or without the focus,
    // and focused, with the focus frame `look` over them.
    QImage styleDrawing(bool focused, const FocusLook& look = {}) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void drawFocusFrame(QPainter& painter, const FocusLook& look) const;

    FocusLook focusLook_;
};

}  // namespace ui
