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

#include <QPushButton>
#include <QStyleOptionButton>

#include "ui/focus_framed.h"

namespace ui {

// It shows its focus as the window hands it (ui/focus_framed.h).
class PushButtonWidget final : public FocusFramed<QPushButton, QStyleOptionButton> {
    Q_OBJECT

  public:
    PushButtonWidget(const QString& caption, QWidget* parent);

    // Inside the button's bevel, on its face.
    int focusFrameInset() const override;
    QColor underFocusFrame() const override { return palette().color(QPalette::Button); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void drawStyled(const QStyle& style, const QStyleOptionButton& option,
                    QPainter& painter) const override {
        style.drawControl(QStyle::CE_PushButton, &option, &painter);
    }
};

}  // namespace ui
