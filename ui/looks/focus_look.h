// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A focus that can be seen. WCAG 2.2 asks of a focus indicator that the pixels that change as a
// control takes the focus change by a contrast of at least 3, over at least as many pixels as a
// band two pixels thick round the control. Where a style's own focus does that, it is left as it
// is; where it does not, the control draws a frame of its own instead, as thick as that band, in a
// colour that stands out by 3:1 from what it covers, and the style draws it without its focus:
// one indicator a control. A mode button, whose mark fills its own rectangle, shows its focus in
// a band along the inside of its cell, clear of its mark.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QStyle>
#include <functional>

class QPainter;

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

// The pixels of a band `width` thick round a rectangle of `size`: its four sides.
long BandArea(QSize size, int width);

// Whether a control drawn as `unfocused` and as `focused` (two images of one size) shows its focus:
// the pixels that change by kFocusContrast or more cover at least a band `thickness` pixels thick
// round the image.
bool FocusSeen(const QImage& unfocused, const QImage& focused, int thickness);

// The colour of a focus frame over `under`: `preferred` (the palette's highlight) where it stands
// out from it by kFocusContrast, else moved towards black or white as far as it takes.
QColor FocusColour(QColor preferred, QColor under);

// A control as its style draws it for no widget (a style that animates the focus, as Breeze does,
// would take each drawing for the control's own), at `size` and `pixelRatio`, on `window`: `draw`
// draws it over the rectangle at `size` in the state it is given, which is the control's `state`
// with the focus or without and hovered over by nothing, whatever `state` says of them.
struct ControlDrawing {
    QSize size;
    double pixelRatio = 1;
    QColor window;
    QStyle::State state;
    std::function<void(QPainter&, QStyle::State)> draw;
};
QImage DrawnByStyle(const ControlDrawing& drawing, bool focused);

// The focus frame inside a control's rectangle `control`, `inset` pixels in from its edges: as
// much thicker than the look's width as keeps its area that of a band that thick along the edges.
void DrawFocusFrame(QPainter& painter, QRect control, int inset, const FocusLook& look);

// The colour most of the pixels of `drawing` (a control drawn over `control`, in the window's
// pixels, at the image's pixel ratio) have under a focus frame `inset` pixels inside it and `width`
// thick; none where the frame covers no pixel.
QColor DrawnUnderFrame(const QImage& drawing, QRect control, int inset, int width);

// The focus look of a control drawn by `drawing`, `thickness` pixels (at the window's scale, in
// its own pixels) the least band: none where the style's focus is seen, else a frame `inset`
// pixels inside the control in the focus colour over `under` (the colour the control's palette
// gives its face), made thicker where some of its pixels change too little on the style's edges
// (Breeze's rounded corners); where no such frame is seen, as where the style draws the face
// from a theme and not from the palette, in the focus colour over what the style drew there.
struct FocusNeeds {
    int thickness = 2;
    int inset = 0;
    QColor preferred;
    QColor under;
};
FocusLook WorkOutFocusLook(const ControlDrawing& drawing, const FocusNeeds& needs);

// A mode button's focus: a band `width` thick along the inside of its cell `cell` (the cell's
// pixels inside its lines), leaving the mark `mark` and `gap` pixels round it on the cell's colour.
QRegion ModeFocusBand(QRect cell, QRect mark, int width, int gap);

}  // namespace ui
