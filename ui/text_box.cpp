// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/text_box.h"

#include <QPainter>
#include <QStyleOptionFrame>

namespace ui {

void TextBoxWidget::setFocusLook(const FocusLook& look) {
    if (look == focusLook_)
        return;
    focusLook_ = look;
    update();
}

QImage TextBoxWidget::styleDrawing(bool focused, const FocusLook& look) const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    option.rect = rect();
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    if (focused)
        option.state |= QStyle::State_HasFocus;
    QImage image(size() * devicePixelRatioF(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatioF());
    image.fill(palette().color(QPalette::Window));
    QPainter painter(&image);
    // For no widget: a style that animates the focus (Breeze) takes each drawing for the box's.
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, nullptr);
    if (focused)
        drawFocusFrame(painter, look);
    return image;
}

void TextBoxWidget::drawFocusFrame(QPainter& painter, const FocusLook& look) const {
    // Inside the style's frame, on the box's own background.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    DrawFocusFrame(painter, rect(), frame, look);
}

void TextBoxWidget::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!hasFocus() || focusLook_.width <= 0)
        return;
    QPainter painter(this);
    drawFocusFrame(painter, focusLook_);
}

}  // namespace ui
