// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/drawn_controls.h"

#include <QPainter>
#include <QTransform>
#include <cmath>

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

void LineWidget::setDevicePixels(QRect pixels, double pixelRatio) {
    if (pixels == devicePixels_ && pixelRatio == pixelRatio_)
        return;
    devicePixels_ = pixels;
    pixelRatio_ = pixelRatio;
    update();
}

std::optional<QRectF> WindowPixelsIn(const QPainter& painter, const QWidget& widget, QRect pixels,
                                     double pixelRatio) {
    // The painter maps the widget's device-independent pixels onto the device pixels it paints,
    // which are the window's from its corner.
    const QTransform toDevice = painter.deviceTransform();
    if (pixels.isEmpty() || toDevice.type() > QTransform::TxScale ||
        std::abs(toDevice.m11() - pixelRatio) > 1e-4)
        return std::nullopt;
    // The device pixels' edges, mapped back, fall on whole device pixels again.
    const QPointF windowCorner =
        toDevice.map(QPointF(-widget.mapTo(widget.window(), QPoint(0, 0))));
    return toDevice.inverted().mapRect(QRectF(pixels).translated(windowCorner));
}

void LineWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::WindowText);
    // The painter fills each pixel whose middle the line's device pixels hold.
    painter.fillRect(WindowPixelsIn(painter, *this, devicePixels_, pixelRatio_).value_or(rect()),
                     colour);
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
