// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/push_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace ui {

PushButtonWidget::PushButtonWidget(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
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

void PushButtonWidget::setFocusLook(const FocusLook& look) {
    if (look == focusLook_)
        return;
    focusLook_ = look;
    update();
}

QImage PushButtonWidget::styleDrawing(bool focused, const FocusLook& look) const {
    QStyleOptionButton option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_Sunken;  // as it stands, not pressed
    return DrawnByStyle(*this, option, focused,
                        [&](const QStyle& style, const QStyleOption& drawn, QPainter& painter) {
                            style.drawControl(QStyle::CE_PushButton, &drawn, &painter);
                            if (focused)
                                drawFocusFrame(painter, look);
                        });
}

void PushButtonWidget::drawFocusFrame(QPainter& painter, const FocusLook& look) const {
    // Inside the button's bevel, on its face.
    QStyleOptionButton option;
    initStyleOption(&option);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this) + 1;
    DrawFocusFrame(painter, rect(), frame, look);
}

void PushButtonWidget::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus() || focusLook_.width <= 0)
        return;
    QPainter painter(this);
    drawFocusFrame(painter, focusLook_);
}

}  // namespace ui
