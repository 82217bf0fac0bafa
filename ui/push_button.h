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

namespace ui {

class PushButtonWidget final : public QPushButton {
    Q_OBJECT

  public:
    PushButtonWidget(const QString& caption, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ui
