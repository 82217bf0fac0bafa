// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>
#include <QRadioButton>
#include <QRect>
#include <optional>

class QStyleOptionButton;

namespace ui {

// A round mark of the program's own: a ring on a face, and a dot in it while the button is on.
struct OwnMark {
    QColor ring;
    QColor face;
    QColor dot;
};

// How a mode button draws its round mark. The window works it out for the whole grid whenever it
// lays the grid out or its style or colours change (Form1::applyLayout), and hands it to each
// button: where the mark goes, clear of the grid lines; the side the style draws it at, wider
// than the mark where it is drawn larger and scaled down; and the colours the style is given,
// which make the mark stand out from its cell at that size (ui/mark_palette.h).
struct MarkLook {
    QRect rect;  // in the button's own coordinates
    int drawnSide = 0;
    QPalette palette;
    // Where no palette makes the style's mark stand out enough (a style that draws it from the
    // system's theme rather than from the colours it is given), the mark of the program's own
    // that the button draws instead, in the same place and at the same size.
    std::optional<OwnMark> own;
    // While the button has the focus, the part of its cell it covers, up to the grid lines, and
    // the mark's face are filled in this colour (ui/focus_frame.h): the style's own focus goes
    // round the caption, which never shows.
    QRect focusRect;
    QColor focusColour;
    // The colours the mark is drawn in meanwhile: its face in the focus colour, its ring and dot
    // in whichever of black and white its colours were not moved towards, so that they change
    // too and stand out from the focus colour.
    QPalette focusPalette;
};

// A mode button of the grid. Its caption never shows, so all of its small rectangle is the
// button: a click anywhere on it turns it on, not only a click on the round mark.
//
// The round mark is the style's own, drawn alone where its look says, at the side the look gives
// and scaled down to the mark where that is wider (Breeze's dot vanishes from a mark drawn much
// smaller than its own), or the program's own where the look says so. Until it is given a look,
// the button is drawn as any radio button.
class ModeButtonWidget final : public QRadioButton {
    Q_OBJECT

  public:
    ModeButtonWidget(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {}

    void setMarkLook(const MarkLook& look);
    const MarkLook& markLook() const { return look_; }
    // Where the round mark is drawn, in the button's own coordinates.
    QRect markRect() const { return look_.rect.isEmpty() ? styledMarkRect() : look_.rect; }
    // Where the style would draw the mark of a radio button this size.
    QRect styledMarkRect() const;

    // The style's options for drawing this button's mark on or off, neither focused nor under
    // the mouse.
    QStyleOptionButton markOption(bool on) const;
    // Draws the mark in `mark`, drawn at `side` and scaled down where that is wider, as the style
    // draws it for `widget` (none: no animation of the button's state).
    static void DrawMark(QPainter& painter, const QStyle& style, QStyleOptionButton option,
                         QRect mark, int side, const QWidget* widget);
    // Draws the program's own mark in `mark`, on or off.
    static void DrawOwnMark(QPainter& painter, const OwnMark& colours, QRect mark, bool on);

  protected:
    // The whole rectangle: the style's own hit area, the mark and the caption's text, leaves out
    // the rows above and below the mark and, in the Windows styles, the right edge.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent* event) override;

  private:
    MarkLook look_;
};

}  // namespace ui
