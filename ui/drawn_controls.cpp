// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/drawn_controls.h"

#include <QPainter>
#include <QTransform>
#include <cmath>

namespace ui {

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

void LineWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::WindowText);
    // The painter maps the widget's device-independent pixels onto the device pixels it paints,
    // which are the window's from its corner.
    const QTransform toDevice = painter.deviceTransform();
    if (devicePixels_.isEmpty() || toDevice.type() > QTransform::TxScale ||
        std::abs(toDevice.m11() - pixelRatio_) > 1e-4) {
        painter.fillRect(rect(), colour);
        return;
    }
    // The device pixels' edges, mapped back, fall on whole device pixels again, and the painter
    // fills each pixel whose middle they hold.
    const QPointF windowCorner = toDevice.map(QPointF(-mapTo(window(), QPoint(0, 0))));
    painter.fillRect(toDevice.inverted().mapRect(QRectF(devicePixels_).translated(windowCorner)),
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
    painter.fillRect(rect(), border_);
    const int b = borderWidth_;
    painter.fillRect(rect().adjusted(b, b, -b, -b), fill_);
}

}  // namespace ui
