// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The colours the style is given for the mode buttons' round marks, so that each stands out from
// its cell at the size it is drawn: an off mark's ring and an on mark's dot reach a contrast of
// kMarkContrast against the cell.

#include <QColor>
#include <QPalette>
#include <QRgb>
#include <functional>

#include "ui/contrast.h"

class QImage;
class QPainter;

namespace ui {

// WCAG asks 3:1 of the parts of a control that tell its state; the marks are given the 4.5:1 it
// asks of text, so that a child finds the one to press at a glance.
inline constexpr double kMarkContrast = 4.5;

// How strongly a mark stands out from its cell: its off ring's strongest pixel, and the
// strongest of the pixels where the on mark differs from the off one (its dot), no more than the
// on mark's strongest difference from the off one, so that on and off tell apart.
struct MarkContrast {
    double ring = 1;
    double dot = 1;
    double weakest() const { return ring < dot ? ring : dot; }
};
MarkContrast MeasureMark(const QImage& off, const QImage& on, QRgb cell);

// Draws the mark in the given colours and state (on or off) into a painter on a cell-coloured
// image of the mark's size.
using MarkDrawing = std::function<void(QPainter&, const QPalette&, bool on)>;

// The marks' palette: `base` as it is where the marks it draws already reach kMarkContrast,
// else with the colours styles draw a mark's outline and dot from moved towards whichever of
// black and white stands out more from the cell, a tenth of the way at a time and no further
// than the marks need. `side` and `pixelRatio` are the mark's size on the screen. Where no such
// palette reaches kMarkContrast, the one that comes nearest, with what it reaches.
struct MarkColours {
    QPalette palette;
    MarkContrast contrast;
};
MarkColours MarkPalette(const QPalette& base, QColor cell, int side, double pixelRatio,
                        const MarkDrawing& draw);

// `base` with every colour styles draw a mark's outline and dot from set to `colour`.
QPalette MarkDrawnIn(const QPalette& base, QColor colour);

// The contrast the marks reach when drawn with `colours`.
MarkContrast MarkContrastWith(const QPalette& colours, QColor cell, int side, double pixelRatio,
                              const MarkDrawing& draw);

}  // namespace ui
