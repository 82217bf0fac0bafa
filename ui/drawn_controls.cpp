// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/drawn_controls.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

namespace ui {

void MakePassive(QWidget& widget) {
    widget.setFocusPolicy(Qt::NoFocus);
    widget.setAttribute(Qt::WA_TransparentForMouseEvents);
}

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) {
    MakePassive(*this);
}

void LineWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
}

ShapeWidget::ShapeWidget(QWidget* parent, QColor fill, QColor border)
    : QWidget(parent), fill_(fill), border_(border) {
    MakePassive(*this);
}

void ShapeWidget::setBorderWidth(int pixels) {
    if (pixels == borderWidth_)
        return;
    borderWidth_ = pixels;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), border_);
    const int b = borderWidth_;
    painter.fillRect(rect().adjusted(b, b, -b, -b), fill_);
}

void ModeButtonWidget::setMarkScale(double factor) {
    if (factor == markScale_)
        return;
    markScale_ = factor;
    update();
}

QRect ModeButtonWidget::styledMarkRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
}

int ModeButtonWidget::markSide() const {
    return static_cast<int>(std::lround(styledMarkRect().width() * markScale_));
}

QRect ModeButtonWidget::markRect() const {
    const int side = std::min({markSide(), width(), height()});
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

void ModeButtonWidget::paintEvent(QPaintEvent* event) {
    const QRect mark = markRect();
    if (mark == styledMarkRect()) {
        QRadioButton::paintEvent(event);
        return;
    }
    // The caption lies beyond the button's right edge and never shows, nor does the focus frame
    // the style draws around it: the mark alone is drawn. The style draws it to the size it is
    // given; a mark wider than the button is drawn at that size and scaled down to fit, so that
    // it keeps the style's proportions (Breeze's dot vanishes from a mark drawn much smaller).
    const int side = markSide();
    QStylePainter painter(this);
    painter.translate(mark.topLeft());
    if (side > mark.width())
        painter.scale(static_cast<double>(mark.width()) / side,
                      static_cast<double>(mark.width()) / side);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, side, side);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);
}

}  // namespace ui
