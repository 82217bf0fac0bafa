// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/drawn_controls.h"

#include <QPainter>

namespace ui {

// Paints the window's bars and its bordered backdrop; both constructors go through MakePassive(),
// so these widgets take neither focus nor clicks.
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
    // The border is what the second fill leaves uncovered, so this order matters. With a width of
    // 2, a 100 by 50 shape keeps a 96 by 46 interior.
    painter.fillRect(rect(), border_);
    const int b = borderWidth_;
    painter.fillRect(rect().adjusted(b, b, -b, -b), fill_);
}

}  // namespace ui
