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

    if (in.modeButtons.empty() || !in.style)
        return looks;
    // Every mark one size in the screen's device pixels and on whole ones, each centred in the
    // device pixels of its button clear of the lines as they are drawn: a mark placed in the
    // window's pixels at a fractional ratio straddles device pixels by a part that differs from
    // column to column, and shows a pixel wider or narrower in some. As large as the style's
    // mark at this scale, and as the smallest room clear of the lines in any button lets it be.
    const double ratio = in.pixelRatio > 0 ? in.pixelRatio : 1;
    // A button's device pixels: those wholly inside it, which it paints.
    const auto inDevice = [ratio](QRect area) {
        const auto from = [ratio](int pixels) {
            return static_cast<int>(std::ceil(pixels * ratio - 1e-6));
        };
        const auto to = [ratio](int pixels) {
            return static_cast<int>(std::floor(pixels * ratio + 1e-6));
        };
        return QRect(
            QPoint(from(area.left()), from(area.top())),
            QPoint(to(area.left() + area.width()) - 1, to(area.top() + area.height()) - 1));
    };
    // The least rectangle of the window's pixels that holds device pixels.
    const auto holding = [ratio](QRect pixels) {
        const auto before = [ratio](int device) {
            return static_cast<int>(std::floor(device / ratio + 1e-6));
        };
        const auto after = [ratio](int device) {
            return static_cast<int>(std::ceil(device / ratio - 1e-6));
        };
        return QRect(QPoint(before(pixels.left()), before(pixels.top())),
                     QPoint(after(pixels.left() + pixels.width()) - 1,
                            after(pixels.top() + pixels.height()) - 1));
    };
    const int deviceGap = std::max(1, static_cast<int>(std::lround(in.gap * ratio)));
    std::vector<QRect> clear;
    int room = std::numeric_limits<int>::max();
    for (const QRect& button : in.modeButtons) {
        clear.push_back(ClearOfLines(inDevice(button), in.deviceLines, deviceGap));
        room = std::min({room, clear.back().width(), clear.back().height()});
    }
    const int styled =
        in.style->subElementRect(QStyle::SE_RadioButtonIndicator, &in.markOption, nullptr).width();
    // At a whole ratio the marks keep to whole pixels of the window too, so that the focus band
    // round each keeps to the pixels it leaves: sides and places in steps of the ratio.
    const int step =
        std::abs(ratio - std::round(ratio)) < 1e-6 ? static_cast<int>(std::round(ratio)) : 1;
    const int side =
        step * std::max(1, std::min(static_cast<int>(std::lround(styled * in.scale * ratio / step)),
                                    room / step));
    looks.mark = WorkOutMarkLook(*in.style, in.markOption, in.markOption.palette, in.cell,
                                 side / ratio, styled, ratio);
    looks.mark.pixelRatio = ratio;
    looks.focusColour = FocusColour(in.markOption.palette.color(QPalette::Highlight), in.cell);
    for (std::size_t n = 0; n < in.modeButtons.size(); ++n) {
        const QRect& button = in.modeButtons[n];
        const QRect& area = clear[n];
        const QRect pixels(area.left() + (area.width() - side) / 2 / step * step,
                           area.top() + (area.height() - side) / 2 / step * step, side, side);
        const QRect mark = holding(pixels);
        looks.markPixels.push_back(pixels);
        looks.markRects.push_back(mark.translated(-button.topLeft()));
        looks.focusBands.push_back(
            ModeFocusBand(CellAround(button, in.lines, 0), mark, in.focusWidth, in.gap));
    }
    looks.mark.rect = looks.markRects.front();
    looks.mark.devicePixels = looks.markPixels.front();
    return looks;
}

}  // namespace ui
