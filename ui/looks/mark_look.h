// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the mode buttons draw their round marks, so that each stands out from its cell at the size
// it is drawn: an off mark's ring and an on mark's dot reach a contrast of kMarkContrast against
// the cell. The style's own mark, in colours moved as far as that takes and drawn at a size that
// keeps the style's proportions, or where no colours make it stand out (a style that draws it from
// the system's theme), a mark of the program's own.

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QRectF>
#include <QRgb>
#include <QStyleOptionButton>
#include <functional>
#include <optional>

#include "ui/looks/contrast.h"

class QImage;
class QPainter;
class QStyle;
class QWidget;

namespace ui {

// WCAG asks 3:1 of the parts of a control that tell its state; the marks are given the 4.5:1 it
// asks of text, so that a child finds the one to press at a glance.
inline constexpr double kMarkContrast = 4.5;

// How strongly a mark stands out from its cell: its off ring's strongest pixel against the cell,
// and the strongest of the pixels where the on mark differs from the off one (its dot), against
// both the cell and the off mark's pixel there (its face), so that on and off tell apart; and how
// wide its dot is, as a share of the mark's width: the run of pixels through the mark's centre that
// the on mark changes by kDotChange or more.
inline constexpr double kDotChange = 3.0;
// An on mark's dot is at least this share of the mark's width, so that on and off differ by
// more than a few pixels.
inline constexpr double kLeastDotShare = 1.0 / 3;
struct MarkContrast {
    double ring = 1;
    double dot = 1;
    double dotShare = 0;
    // Whether the on and off marks show as wide, their pixels that are not the cell's: a style
    // that draws its off ring fainter than its on ring can lose the off ring's edge, drawn small.
    bool sameWidth = true;
    double weakest() const { return ring < dot ? ring : dot; }
    // Whether the mark stands out enough, its dot is wide enough and on and off show as wide.
    bool reaches() const;
};
MarkContrast MarkContrastOf(const QImage& off, const QImage& on, QRgb cell);

// Draws the mark in the given colours and state (on or off) into a painter on a cell-coloured
// image of the mark's size.
using MarkDrawing = std::function<void(QPainter&, const QPalette&, bool on)>;

// The marks' palette: `base` as it is where the marks it draws already reach kMarkContrast,
// else with the colours styles draw a mark's outline and dot from moved towards whichever of
// black and white stands out more from the cell, a tenth of the way at a time and no further
// than the marks need. `side` and `pixelRatio` are the mark's size on the screen: `side` times
// the ratio, rounded, device pixels across (a side of a whole number of device pixels over the
// ratio makes exactly that many). Where no such palette reaches kMarkContrast, the one that comes
// nearest, with what it reaches.
struct MarkColours {
    QPalette palette;
    MarkContrast contrast;
};
MarkColours MarkPalette(const QPalette& base, QColor cell, double side, double pixelRatio,
                        const MarkDrawing& draw);

// The contrast the marks reach when drawn with `colours`.
MarkContrast MarkContrastWith(const QPalette& colours, QColor cell, double side, double pixelRatio,
                              const MarkDrawing& draw);

// A round mark of the program's own: a ring on a face, and a dot in it while the button is on.
struct ProgramMark {
    QColor ring;
    QColor face;
    QColor dot;
};

// How every mode button draws its round mark: where it goes, clear of the grid lines: the pixels
// it covers, in the button's own coordinates, and the whole device pixels of the window it is
// drawn in on a screen of `pixelRatio` (every mark of the grid as many across, none straddling a
// device pixel's edge, so that all show alike); the side the style draws it at, wider than the
// mark where it is drawn larger and scaled down; the colours the style is given; or the program's
// own mark instead.
struct MarkLook {
    QRect rect;
    QRect devicePixels;
    double pixelRatio = 0;
    int drawnSide = 0;
    QPalette palette;
    std::optional<ProgramMark> programMark;
};

// Draws the style's mark in `mark`, drawn at `side` and scaled down where that is wider, as the
// style draws it for `widget` (none: no animation of the button's state).
void DrawStyleMark(QPainter& painter, const QStyle& style, QStyleOptionButton option, QRectF mark,
                   int side, const QWidget* widget);
// Draws the program's own mark in `mark`, on or off, its ring a whole number of the painter's
// device pixels wide.
void DrawProgramMark(QPainter& painter, const ProgramMark& colours, QRectF mark, bool on);

// The marks' size, colours and kind for a grid of marks `side` pixels across on `cell`, under
// `style`, whose own mark is `styledSide` across, drawn from `option` (a mode button's, neither
// focused nor hovered, its state set for on and off here) and `palette`, at `pixelRatio`. The
// style's mark at the window's own size, where that is wider than `side`, is drawn at that size
// and scaled down, so that it keeps its proportions (Breeze's dot vanishes from a mark drawn much
// smaller), unless its ring, drawn thinner, then cannot stand out enough: then at the largest size
// between at which it can, down to `side`. Where the style's mark falls short of kMarkContrast in
// every palette, the program's own mark, in whichever of black and white stands out more from the
// cell on a face of the other, where that comes nearer. `side` may be a fraction of a pixel: a
// whole number of device pixels at `pixelRatio`. The look's `rect` and `devicePixels` are left
// empty.
MarkLook WorkOutMarkLook(const QStyle& style, const QStyleOptionButton& option,
                         const QPalette& palette, QColor cell, double side, int styledSide,
                         double pixelRatio);

}  // namespace ui
