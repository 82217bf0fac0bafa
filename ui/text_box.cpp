// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/text_box.h"

#include <QPainter>
#include <QStyleOptionFrame>

namespace ui {

// Paints the line edit first and the focus frame over it, using the look stored here. The drawings
// made as images share the frame code but take their look as an argument, so they leave the stored
// one alone.
void TextBoxWidget::setFocusLook(const FocusLook& look) {
    if (look == focusLook_)
        return;
    focusLook_ = look;
    update();
}

QImage TextBoxWidget::styleDrawing(bool focused, const FocusLook& look) const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    return DrawnByStyle(*this, option, focused,
                        [&](const QStyle& style, const QStyleOption& drawn, QPainter& painter) {
                            // Only the panel is drawn, so the box's text and cursor stay out of
                            // the image.
                            style.drawPrimitive(QStyle::PE_PanelLineEdit, &drawn, &painter);
                            if (focused)
                                drawFocusFrame(painter, look);
                        });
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
    // Opened only once the base class has finished painting, as a widget takes one active painter
    // at a time.
    QPainter painter(this);
    drawFocusFrame(painter, focusLook_);
}

}  // namespace ui
