// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Desktop colour schemes as Qt programs receive them, and measures of the window's pixels, on a
// grab or on a screenshot of its client area at its own size: how well its text and lines stand
// out from what lies behind them, and whether each round mark of the mode buttons shows whole.

#include <QImage>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

#include "ui/control_table.h"
#include "ui/looks/contrast.h"

class QWidget;

namespace ui::testing {

// WCAG's least contrast for text.
inline constexpr double kTextContrast = 4.5;
// The round marks' least contrast against their cells: WCAG asks 3 of the parts of a control that
// tell its state, the window 4.5, as of text.
inline constexpr double kMarkContrast = 4.5;

// The styles a user can get that a Qt of this platform and version can have: Fusion and the plain
// Windows style everywhere, Breeze from Qt 6.6 on Linux, and Qt for Windows' own, windowsvista and
// (from Qt 6.7) windows11, on Windows. A test makes rows only for these; a style left out does not
// exist here at all (one left in may still not be installed).
QStringList StylesOfThisQt();

// A desktop's scheme with the given text, window, box and button colours.
QPalette SchemePalette(QColor text, QColor window, QColor base, QColor button);
// Breeze Dark's colours.
QPalette DarkScheme();
QPalette HighContrastLightOnBlack();
QPalette HighContrastBlackOnWhite();

// WCAG's relative luminance and contrast ratio, as the window works them out.
using ui::Contrast;
using ui::Luminance;

const Control& RowNamed(QStringView name);

// The window's scale at a client area of `size`, as the tests work it out for themselves: the
// layout's 480 × 396 pixels grown or shrunk to fit, s = min(W / 480, H / 396).
inline double ScaleAt(QSize size) {
    return std::min(size.width() / 480.0, size.height() / 396.0);
}

// What lies behind a control's text, line or mark at the window's own size: its own background,
// else the grid's backdrop where it stands on the grid, else the window.
QRgb BackgroundOf(const Control& control);

// The bounding box of the pixels of `colour` in `area` of `image`.
QRect PixelsOf(const QImage& image, QRect area, QRgb colour);

// The best contrast against a background of the region's pixels, of those `counts` accepts (all
// when it is empty).
double BestContrast(const QImage& image, const QRect& region, QRgb background,
                    const std::function<bool(QPoint)>& counts = {});

// Checks, as a Qt Test check, that Option1's mark, on, stands out from Option2's, off, which is
// the same size, with a contrast of at least kMarkContrast at some pixel.
void CheckOnMarkStandsOut(const QImage& grab, const QWidget& form);

// A round mark of a mode button as it shows in the image: the rectangle of the button's pixels
// that are not the cell's background, of those `counts` accepts (all when it is empty), and the
// strongest contrast of any of them against the background, which is the ring's or the dot's.
struct MarkMeasure {
    QRect bounds;
    double contrast = 1;
};
MarkMeasure MeasureMark(const QImage& image, const QRect& button, QRgb background,
                        const std::function<bool(QPoint)>& counts = {});

// Whether the round mark drawn in a mode button's rectangle of the image is a whole circle:
// nothing when it is, else what is wrong with it. The mark is the button's pixels that are not
// the background, of those `counts` accepts (all when it is empty). A cut circle ends in a
// straight edge, a column or row of the mark's pixels nearly as long as the mark is wide and
// longer than the edges across it, and is not as wide as it is tall, by more than `slack`
// pixels: as many rows of the mark as a grid line along the button's edge is thick may lie under
// it. A smoothing fringe a few levels of 255 off the background is not the mark's.
std::optional<QString> MarkFault(const QImage& image, const QRect& button, QRgb background,
                                 const std::function<bool(QPoint)>& counts = {}, int slack = 1);

// The pixels of the window at its own size, or of the shown window, that no line covers: a grid
// line that runs along the edge of a mode button lies in its rectangle.
std::function<bool(QPoint)> NotUnderALine();
std::function<bool(QPoint)> NotUnderALine(const QWidget& form);

}  // namespace ui::testing
