// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The mode grid's looks, worked out for the whole grid at once from what they depend on: the
// style and its mark, the colours, the grid's lines and cells at the window's scale, and the pixel
// ratio. The row headers' captions fitted inside their cells, every round mark at one size in the
// screen's device pixels and on whole ones, clear of the lines and standing out from its cell
// (ui/looks/mark_look.h), and each mode button's focus band along the inside of its cell
// (ui/looks/focus_look.h).

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStyleOptionButton>
#include <vector>

#include "ui/looks/caption_fit.h"
#include "ui/looks/mark_look.h"

class QStyle;

namespace ui {

// A row header: its caption, the font it is drawn in at the window's scale, and its place.
struct RowHeader {
    QString caption;
    QFont font;
    QRect rect;
};

// What the grid's looks depend on, all in the window's pixels but where they say otherwise.
struct GridInputs {
    const QStyle* style = nullptr;
    // A mode button's own options, as it initialises them (its rectangle, palette and state).
    QStyleOptionButton markOption;
    QColor cell;               // the backdrop's colour, behind every mark
    std::vector<QRect> lines;  // the bands of pixels the grid's lines cover
    // The whole device pixels of the window each line is drawn on, at `pixelRatio`: at 1 × its
    // band.
    std::vector<QRect> deviceLines;
    std::vector<QRect> modeButtons;
    std::vector<RowHeader> rowHeaders;
    double scale = 1;  // the layout's, 1 at the window's own size
    int gap = 1;       // the least room between a line and what a cell holds
    int focusWidth = 2;
    double pixelRatio = 1;
};

struct GridLooks {
    std::vector<FittedCaption> rowHeaders;  // in the order of the inputs
    MarkLook mark;                          // every button's, its place the first's
    std::vector<QRect> markRects;           // each button's, in its own coordinates
    std::vector<QRect> markPixels;          // each button's, the window's device pixels
    std::vector<QRegion> focusBands;        // each button's, in the window's coordinates
    QColor focusColour;
};

GridLooks WorkOutGridLooks(const GridInputs& inputs);

}  // namespace ui
