// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/push_button.h"

#include <QKeyEvent>

namespace ui {

PushButtonWidget::PushButtonWidget(const QString& caption, QWidget* parent)
    : FocusFramed(caption, parent) {
    // pressed() comes before clicked() on every way of pressing. A click or a key has given the
    // button the focus already; a screen reader's Press gives it here, as a click does. Taking
    // the focus commits what the box that had it is composing, before the drill reads the box,
    // and whatever the input method still sends afterwards goes to the button, which takes no
    // text, not into the box behind what the drill wrote.
    connect(this, &QPushButton::pressed, this, [this] {
        if (!hasFocus() && (focusPolicy() & Qt::ClickFocus))
            setFocus(Qt::OtherFocusReason);
    });
}

void PushButtonWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // One press a key press, as Space gives: a held key does not repeat it.
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

int PushButtonWidget::focusFrameInset() const {
    QStyleOptionButton option;
    QPushButton::initStyleOption(&option);
    return style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this) + 1;
}

}  // namespace ui
