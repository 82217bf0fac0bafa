// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the mode grid's cells hold, kept clear of the grid lines: the round marks and the row
// headers stand inside their cells with at least a pixel of the cell's colour at the window's own
// size (more as the window grows) between them and any line, and a caption fitted into its room
// by its font's measures.

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QRect>
#include <QString>
#include <span>

namespace ui {

// The part of `area` that lies inside its cell, `gap` pixels clear of every line: the cell is
// bounded by the nearest of `lines` (each the band of pixels a line covers) above, below, left
// and right of the area's centre. A side with no line beyond it is not bounded. In the same
// coordinates as `area` and `lines`; empty where nothing is clear.
QRect ClearOfLines(QRect area, std::span<const QRect> lines, int gap);
// The whole cell round `area`'s centre, `gap` pixels clear of its lines, whether or not `area`
// covers it; a side with no line beyond it is not bounded.
QRect CellAround(QRect area, std::span<const QRect> lines, int gap);

// A caption drawn at the top left of its label, as a plain label draws it, fitted into `clear`
// (in the label's coordinates): where its glyphs go past `clear` the label's font is made narrower,
// then smaller, until they fit, and the margins move them in just as far as it takes.
struct FittedCaption {
    QFont font;
    QMargins margins;
};
FittedCaption FitCaption(const QString& caption, const QFont& font, QRect clear, double pixelRatio);

}  // namespace ui
