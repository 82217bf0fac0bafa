// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/push_button.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>

namespace ui {

PushButtonWidget::PushButtonWidget(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    // pressed() comes before clicked() on every way of pressing; a screen reader's Press clicks
    // a moment after it, time enough for an input method's own late commit to arrive first.
    connect(this, &QPushButton::pressed, this, [] { QGuiApplication::inputMethod()->commit(); });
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

}  // namespace ui
