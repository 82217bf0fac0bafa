// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's drawn controls: the sign bars and grid lines, and the grid's filled backdrop.
// Each paints itself, never takes the focus and lets every click through to what lies below.

#include <QColor>
#include <QRect>
#include <QRectF>
#include <QWidget>
#include <optional>

class QPainter;

namespace ui {

// Makes a control that only shows something: it never takes the focus and lets every click
// through to what lies below (labels, lines, the backdrop).
void MakePassive(QWidget& widget);

// The rectangle of `widget`'s own coordinates that `painter`, painting it, maps onto the window's
// whole device pixels `pixels`, where it paints at `pixelRatio` device pixels to a pixel with no
// more than a scale; none where it paints otherwise or `pixels` is empty.
std::optional<QRectF> WindowPixelsIn(const QPainter& painter, const QWidget& widget, QRect pixels,
                                     double pixelRatio);

// A straight line across or down. The widget is the band of pixels the line covers, so its width
// in pixels is the widget's height (across) or width (down). Its colour is the palette's
// WindowText, the ordinary colour of lines.
//
// On a screen of a fractional pixel ratio the band's edges fall inside device pixels, which the
// band would cover in part, some lines a pixel thicker than others: there the line is given the
// whole device pixels it covers instead (DeviceLine(), ui/scaled_layout.h), which the widget
// holds, and paints those alone.
class LineWidget final : public QWidget {
    Q_OBJECT

  public:
    explicit LineWidget(QWidget* parent);

    // The device pixels of the window the line covers on a screen of `pixelRatio` device pixels
    // to a pixel, within the widget's rectangle. Painted at another pixel ratio, or with none
    // given, the line covers the whole widget.
    void setDevicePixels(QRect pixels, double pixelRatio);
    QRect devicePixels() const { return devicePixels_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect devicePixels_;
    double pixelRatio_ = 0;
};

// A filled rectangle with a border, one pixel wide in the window at its own size.
class ShapeWidget : public QWidget {
    Q_OBJECT

  public:
    ShapeWidget(QWidget* parent, QColor fill, QColor border);

    QColor fill() const { return fill_; }
    QColor border() const { return border_; }
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor fill_;
    QColor border_;
    int borderWidth_ = 1;
};

}  // namespace ui
