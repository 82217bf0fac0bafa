// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's drawn controls: the sign bars and grid lines, and the grid's filled backdrop.
// Each paints itself, never takes the focus and lets every click through to what lies below.

#include <QColor>
#include <QRadioButton>
#include <QWidget>

namespace ui {

// Makes a control that only shows something: it never takes the focus and lets every click
// through to what lies below (labels, lines, the backdrop).
void MakePassive(QWidget& widget);

// A straight line across or down. The widget is exactly the band of pixels the line covers, so
// its width in pixels is the widget's height (across) or width (down). Its colour is the
// palette's WindowText, the ordinary colour of lines.
class LineWidget final : public QWidget {
    Q_OBJECT

  public:
    explicit LineWidget(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A filled rectangle with a border, one pixel wide in the window at its own size.
class ShapeWidget final : public QWidget {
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

// A mode button of the grid. Its caption never shows, so all of its small rectangle is the
// button: a click anywhere on it turns it on, not only a click on the round mark.
//
// The round mark is the style's own, whole and centred in the button. Where the style's mark
// fits and stands there already, as Fusion's does at the window's own size, the style draws the
// button as any radio button; otherwise the mark is drawn alone, centred, and where it is wider
// than the button (Breeze's) scaled down to fit. When the window scales its layout by a factor,
// the mark grows by the same factor, up to the button's width and height.
class ModeButtonWidget final : public QRadioButton {
    Q_OBJECT

  public:
    ModeButtonWidget(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {}

    double markScale() const { return markScale_; }
    void setMarkScale(double factor);
    // Where the round mark is drawn, in the button's own coordinates.
    QRect markRect() const;

  protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent* event) override;

  private:
    // Where the style would draw the mark of a radio button this size.
    QRect styledMarkRect() const;
    // The side of the style's mark at the layout's scale, which may be wider than the button.
    int markSide() const;

    double markScale_ = 1;
};

}  // namespace ui
