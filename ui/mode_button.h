// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPalette>
#include <QRadioButton>
#include <limits>

namespace ui {

// A mode button of the grid. Its caption never shows, so all of its small rectangle is the
// button: a click anywhere on it turns it on, not only a click on the round mark.
//
// The round mark is the style's own, whole and centred in the button. Where the style's mark
// fits and stands there already, as Fusion's does at the window's own size, the style draws the
// button as any radio button; otherwise the mark is drawn alone, centred, and where it is wider
// than the button (Breeze's) scaled down to fit. When the window scales its layout by a factor,
// the mark grows by the same factor, up to the button's width and height and to the room the
// window gives every mark of the grid, so that all of them are one size.
//
// The mark stands out from the cell around it, the fill of the backdrop it stands on: where the
// style's ring or dot, drawn in the window's pale colours, reaches less than a contrast of 4.5
// against the cell (WCAG asks 3 of what tells a control's state), the style is given the
// palette's Window colour darkened towards WindowText, from which styles draw a ring's outline,
// as far as the mark needs.
class ModeButtonWidget final : public QRadioButton {
    Q_OBJECT

  public:
    ModeButtonWidget(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {}

    void setMarkScale(double factor);
    // The largest side the mark may take, whatever the button's size.
    int markRoom() const { return markRoom_; }
    void setMarkRoom(int side);
    // Where the round mark is drawn, in the button's own coordinates.
    QRect markRect() const;

  protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void initStyleOption(QStyleOptionButton* option) const override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // Where the style would draw the mark of a radio button this size.
    QRect styledMarkRect() const;
    // The side of the style's mark at the layout's scale, which may be wider than the button.
    int markSide() const;
    // The side the style draws the mark at: the mark's own, or the style's at the window's own
    // size where that is wider, to be scaled down.
    int drawnSide(QRect mark) const;
    // The colour of what lies behind the button: the backdrop it stands on, else the window.
    QColor cellColour() const;
    // Draws the mark alone in `mark`, drawn at `side` and scaled down where that is wider, as
    // the style draws it for `widget`.
    void drawMark(QPainter& painter, QStyleOptionButton option, QRect mark, int side,
                  const QWidget* widget) const;
    // The palette for the style, the button's own with its Window colour darkened as far as the
    // mark, on and off, needs to stand out from the cell at its size now.
    void updateMarkPalette();

    double markScale_ = 1;
    int markRoom_ = std::numeric_limits<int>::max();
    QPalette markPalette_;
    bool markPaletteSet_ = false;
    // What the mark palette was worked out for.
    struct MarkKey {
        // A style made anew may take the address of one deleted: its name tells them apart.
        const QStyle* style = nullptr;
        QString styleName;
        QPalette palette;  // each button has a copy of its own: compared by its colours
        QRgb cell = 0;
        QSize mark;
        int side = 0;
        double pixelRatio = 0;
        friend bool operator==(const MarkKey&, const MarkKey&) = default;
    };
    MarkKey markKey_;
};

}  // namespace ui
