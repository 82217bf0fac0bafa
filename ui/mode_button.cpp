// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/mode_button.h"

#include <QPainter>

#include "ui/drawn_controls.h"
#include "ui/style_focus_frame.h"

namespace ui {

void ModeButtonWidget::setMarkLook(const MarkLook& look) {
    look_ = look;
    update();
}

void ModeButtonWidget::focusInEvent(QFocusEvent* event) {
    QRadioButton::focusInEvent(event);
    KeepStyleFocusFrameOff(*this);
    Q_EMIT focusShown(true);
}

void ModeButtonWidget::focusOutEvent(QFocusEvent* event) {
    QRadioButton::focusOutEvent(event);
    Q_EMIT focusShown(false);
}

QStyleOptionButton ModeButtonWidget::styleOption() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return option;
}

QRect ModeButtonWidget::markRect() const {
    if (!look_.rect.isEmpty())
        return look_.rect;
    const QStyleOptionButton option = styleOption();
    return style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
}

void ModeButtonWidget::paintEvent(QPaintEvent* event) {
    if (look_.rect.isEmpty()) {
        QRadioButton::paintEvent(event);
        return;
    }
    // The caption lies beyond the button's right edge and never shows, nor would the focus frame
    // the style draws around it: the mark alone is drawn, in the same colours focused or not.
    // On the whole device pixels the look gives it, which every mark of the grid shares in size;
    // its rectangle of the button's pixels where the painter does not paint at the look's ratio.
    QPainter painter(this);
    const QRectF mark = WindowPixelsIn(painter, *this, look_.devicePixels, look_.pixelRatio)
                            .value_or(QRectF(look_.rect));
    if (look_.programMark) {
        DrawProgramMark(painter, *look_.programMark, mark, isChecked());
        return;
    }
    QStyleOptionButton option = styleOption();
    option.palette = look_.palette;
    option.state &= ~QStyle::State_HasFocus;
    DrawStyleMark(painter, *style(), option, mark, look_.drawnSide, this);
}

}  // namespace ui
