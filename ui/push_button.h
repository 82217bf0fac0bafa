// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A push button of the window, as the keyboard and assistive technology work it.
//
// Return and Enter press the focused button as Space does, on every desktop (Qt's own buttons
// take them only in dialogs); the button is still no default button, so Return in a box presses
// nothing. However the button is pressed (a click, a key, a screen reader's Press), it has the
// focus before it clicks, as a click gives it: what an input method is still composing in a box
// is committed into the box before the drill reads it, and no late commit of the input method
// lands in the box behind what the drill wrote.

#include <QImage>
#include <QPushButton>

#include "ui/focus_frame.h"

namespace ui {

class PushButtonWidget final : public QPushButton {
    Q_OBJECT

  public:
    PushButtonWidget(const QString& caption, QWidget* parent);

    // The frame drawn round the caption while the button has the focus, where the style's own
    // focus cannot be seen well enough (ui/focus_frame.h).
    void setFocusLook(const FocusLook& look);
    // The button as the style draws it at its size, with or without the focus, and focused, with
    // the focus frame `look` over it.
    QImage styleDrawing(bool focused, const FocusLook& look = {}) const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void drawFocusFrame(QPainter& painter, const FocusLook& look) const;

    FocusLook focusLook_;
};

}  // namespace ui
