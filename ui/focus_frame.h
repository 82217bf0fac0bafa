// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A focus that can be seen. WCAG 2.2 asks of a focus indicator that the pixels that change as a
// control takes the focus change by a contrast of at least 3, over at least as many pixels as a
// band two pixels thick round the control. Where a style's own focus does that, it is left as it
// is; where it does not, the control also draws a frame of its own, as thick as that band, in a
// colour that stands out by 3:1 from what it covers. The window works out which, for each kind of
// control, whenever it is laid out or its style or colours change (Form1), by drawing the control
// with and without the focus as the style draws it.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QStyle>
#include <functional>

class QPainter;
class QStyleOption;
class QWidget;

namespace ui {

// The contrast WCAG asks between a focus indicator's pixels focused and unfocused.
inline constexpr double kFocusContrast = 3.0;

// The frame a control draws while it has the focus, `width` pixels thick; none where `width` is
// 0, the style's own being seen.
struct FocusLook {
    int width = 0;
    QColor colour;
    friend bool operator==(const FocusLook&, const FocusLook&) = default;
};

// Whether a control drawn as `unfocused` and as `focused` (two images of one size) shows its focus:
// the pixels that change by kFocusContrast or more cover at least a band `thickness` pixels thick
// round the image.
bool FocusSeen(const QImage& unfocused, const QImage& focused, int thickness);

// `preferred`, or where it does not stand out from `under` by kFocusContrast, moved towards black
// or white, whichever stands out more from `under`, as far as it takes.
QColor FocusColour(QColor preferred, QColor under);

// The control as its style draws it with the focus or without, in the state `option` describes
// otherwise and hovered over by nothing, on the window's colour at the control's size and pixel
// ratio. `draw` draws it for no widget: a style that animates the focus
// (Breeze) would take each drawing for the control's own.
using StyleDrawing = std::function<void(const QStyle&, const QStyleOption&, QPainter&)>;
QImage DrawnByStyle(const QWidget& control, QStyleOption& option, bool focused,
                    const StyleDrawing& draw);

// The focus frame inside a control's rectangle `control`, `inset` pixels in from its edges: as
// much thicker than the look's width as keeps its area that of a band that thick along the edges.
void DrawFocusFrame(QPainter& painter, QRect control, int inset, const FocusLook& look);

}  // namespace ui
