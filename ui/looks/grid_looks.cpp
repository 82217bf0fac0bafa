// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/looks/grid_looks.h"

#include <QStyle>
#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/looks/focus_look.h"

namespace ui {

GridLooks WorkOutGridLooks(const GridInputs& in) {
    GridLooks looks;
    const auto clearIn = [&](QRect area) {
        return ClearOfLines(area, in.lines, in.gap).translated(-area.topLeft());
    };

    // A caption written from the top left corner of a label on the grid starts on the lines there.
    for (const RowHeader& header : in.rowHeaders)
        looks.rowHeaders.push_back(
            FitCaption(header.caption, header.font, clearIn(header.rect), in.pixelRatio));

    // Every mark one size: as large as the style's mark at this scale, and as the smallest room
    // clear of the lines in any button lets it be.
    int room = std::numeric_limits<int>::max();
    for (const QRect& button : in.modeButtons) {
        const QRect clear = clearIn(button);
        room = std::min({room, clear.width(), clear.height()});
    }
    if (in.modeButtons.empty() || !in.style)
        return looks;
    const int styled =
        in.style->subElementRect(QStyle::SE_RadioButtonIndicator, &in.markOption, nullptr).width();
    const int side = std::max(1, std::min(static_cast<int>(std::lround(styled * in.scale)), room));
    looks.mark = WorkOutMarkLook(*in.style, in.markOption, in.markOption.palette, in.cell, side,
                                 styled, in.pixelRatio);
    looks.focusColour = FocusColour(in.markOption.palette.color(QPalette::Highlight), in.cell);
    for (const QRect& button : in.modeButtons) {
        const QRect clear = clearIn(button);
        const QRect mark(clear.left() + (clear.width() - side) / 2,
                         clear.top() + (clear.height() - side) / 2, side, side);
        looks.markRects.push_back(mark);
        looks.focusBands.push_back(ModeFocusBand(CellAround(button, in.lines, 0),
                                                 mark.translated(button.topLeft()), in.focusWidth,
                                                 in.gap));
    }
    if (!looks.markRects.empty())
        looks.mark.rect = looks.markRects.front();
    return looks;
}

}  // namespace ui
