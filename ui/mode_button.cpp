// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/mode_button.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <algorithm>

namespace ui {

void ModeButtonWidget::setMarkLook(const MarkLook& look) {
    look_ = look;
    update();
}

QRect ModeButtonWidget::styledMarkRect() const {
    QStyleOptionButton option;
    QRadioButton::initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
}

QStyleOptionButton ModeButtonWidget::markOption(bool on) const {
    QStyleOptionButton option;
    QRadioButton::initStyleOption(&option);
    option.state &= ~(QStyle::State_Off | QStyle::State_On | QStyle::State_HasFocus |
                      QStyle::State_MouseOver | QStyle::State_Sunken);
    option.state |= on ? QStyle::State_On : QStyle::State_Off;
    return option;
}

void ModeButtonWidget::DrawMark(QPainter& painter, const QStyle& style, QStyleOptionButton option,
                                QRect mark, int side, const QWidget* widget) {
    painter.save();
    // Scaled by a fraction, the style's smoothing can spill a pixel past the mark's edge: every
    // mark keeps to its own square, so that all show one size.
    painter.setClipRect(mark);
    painter.translate(mark.topLeft());
    if (side > mark.width())
        painter.scale(static_cast<double>(mark.width()) / side,
                      static_cast<double>(mark.width()) / side);
    option.rect = QRect(0, 0, side, side);
    style.drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, widget);
    painter.restore();
}

void ModeButtonWidget::DrawOwnMark(QPainter& painter, const OwnMark& colours, QRect mark, bool on) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(mark);
    // The ring's pen centred on whole pixels, so that its outermost pixels are wholly its colour.
    const int width = std::max(1, (mark.width() + 4) / 10);
    const double inset = width / 2.0;
    const QRectF ring = QRectF(mark).adjusted(inset, inset, -inset, -inset);
    painter.setPen(QPen(colours.ring, width));
    painter.setBrush(colours.face);
    painter.drawEllipse(ring);
    if (on) {
        const double margin = mark.width() * 0.28;
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.dot);
        painter.drawEllipse(QRectF(mark).adjusted(margin, margin, -margin, -margin));
    }
    painter.restore();
}

void ModeButtonWidget::paintEvent(QPaintEvent* event) {
    if (look_.rect.isEmpty()) {
        QRadioButton::paintEvent(event);
        return;
    }
    // The caption lies beyond the button's right edge and never shows, nor would the focus frame
    // the style draws around it: the mark alone is drawn, and the focus round it.
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette = look_.palette;
    const bool focused = option.state & QStyle::State_HasFocus;
    if (focused) {
        // The mark in its focus colours too, so that nearly all the button changes: a button at
        // the grid's thick edge has little room besides its mark.
        painter.fillRect(look_.focusRect, look_.focusColour);
        option.palette = look_.focusPalette;
        option.state &= ~QStyle::State_HasFocus;
    }
    if (look_.own) {
        OwnMark colours = *look_.own;
        if (focused)
            colours.face = look_.focusColour;
        DrawOwnMark(painter, colours, look_.rect, isChecked());
        return;
    }
    DrawMark(painter, *style(), option, look_.rect, look_.drawnSide, this);
}

}  // namespace ui
