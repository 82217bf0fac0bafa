// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's layout at the size of its client area.
//
// The control table is laid out for a client area of 480 × 396 pixels. A client area of any
// other size shows the same layout, uniformly scaled by s = min(W / 480, H / 396), larger or
// smaller, and centred, the rest of the client area in the window's background. Each edge of a
// control is placed from its twips at that scale and rounded on its own, so that neighbouring
// controls still meet; point sizes are multiplied by s, line widths too (rounded, never below one
// pixel). At s = 1, 15 twips to a pixel, this is the window as laid out at its own size.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "ui/control_table.h"

namespace ui {

// The scale factor as an exact ratio of pixels, numerator / denominator, so that each pixel edge
// is rounded from exact figures and s = 1 gives exactly the unscaled layout.
class LayoutScale {
  public:
    constexpr LayoutScale() = default;
    constexpr LayoutScale(int numerator, int denominator)
        : numerator_(numerator), denominator_(denominator) {}

    // The largest scale at which the layout's 480 × 396 pixels fit into `clientArea`, above or
    // below 1 (and above 0, however small the area).
    static LayoutScale toFit(QSize clientArea);

    double factor() const { return static_cast<double>(numerator_) / denominator_; }

    // A position or length in twips as pixels at this scale, rounded to the nearest pixel.
    int pixels(int twips) const;
    // A line width in pixels at this scale, rounded to the nearest pixel and at least one.
    int lineWidth(int pixels) const;
    double points(double points) const { return points * factor(); }

    friend bool operator==(LayoutScale a, LayoutScale b) {
        return static_cast<long long>(a.numerator_) * b.denominator_ ==
               static_cast<long long>(b.numerator_) * a.denominator_;
    }

  private:
    int numerator_ = 1;
    int denominator_ = 1;
};

// Where a control's widget goes at `scale`, in device-independent pixels measured from the
// layout's top left corner: each edge from its own twips, so that neighbouring controls meet. A
// line's widget is the band of pixels it covers, `scale.lineWidth(lineWidth)` thick and centred
// on the line. At the default scale, 1, this is where it goes in the window at its own size.
QRect ScaledGeometry(const Control& control, LayoutScale scale);

// A line as it is drawn on a screen of `pixelRatio` device pixels to a pixel: the whole device
// pixels, in the window's, of the line whose band of device-independent pixels in the window is
// `band` (ScaledLayout::geometry), running across or down as `orientation` says. Its ends are
// the band's times the ratio, rounded; its thickness is the band's times the ratio, rounded, and
// at least one pixel, so that every line of one width is equally thick and wholly in its colour
// wherever it lies, centred on the band's middle as near as whole pixels go, within the device
// pixels the band touches. At a ratio of 1 it is `band` itself, at 2 the band twice over.
QRect DeviceLine(QRect band, Qt::Orientation orientation, double pixelRatio);

// The least rectangle of device-independent pixels that holds the device pixels `pixels`, on a
// screen of `pixelRatio` device pixels to a pixel.
QRect HoldingRect(QRect pixels, double pixelRatio);

// The layout as it stands in a client area: its scale and the corner where it starts, which
// centres it.
struct ScaledLayout {
    LayoutScale scale{};
    QPoint origin{};

    static ScaledLayout forClientArea(QSize clientArea);

    QRect geometry(const Control& control) const {
        return ScaledGeometry(control, scale).translated(origin);
    }
    // The size the whole layout takes, 480 × 396 pixels at scale 1.
    QSize size() const;

    friend bool operator==(const ScaledLayout&, const ScaledLayout&) = default;
};

// The least client area the window lets itself be made: the layout at two thirds of its size,
// 320 × 264. The column headers still hold their three characters there; much below it their
// lines, which shrink by whole pixels, outgrow the labels.
QSize MinimumClientArea();

// The least client area the window lets itself be made on a screen whose area free for windows
// is `available`, with a frame of `frame` round it, where the window's pixels are `textFactor`
// times the desktop's for its larger text (Qt's on X11, from Xft.dpi; AppliedTextFactor()):
// MinimumClientArea(), the floor times that factor, as far as the area holds it with the frame,
// else the largest scale of the layout that it holds, but never less than the floor itself, the
// layout at two thirds of its size at the desktop's scale (MinimumClientArea() over the factor),
// which an area that is merely small leaves as it is. A factor below 1 counts as 1.
QSize LeastClientArea(QRect available, QMargins frame, double textFactor = 1);

// Where the window's client area opens on a screen whose area free for windows is `available`,
// with a frame of `frame` round it, at `place` where it can: the layout at the scale `wanted`
// (its own size by default) where that and the frame fit in the available area, else the largest
// uniform scale of it that does, but never less than `least` (the window's minimum size); moved
// as little as keeps the whole frame in the available area, or where the least size is too large
// for that, its title bar and left edge.
QRect OpeningGeometry(QRect available, QMargins frame, QPoint place, LayoutScale wanted = {},
                      QSize least = MinimumClientArea());

// The area of a screen free for windows, of the one its desktop reports, `reported`, on the
// screen whose whole area is `screen`, of `pixelRatio` device pixels to a pixel: the reported
// area, but where it is the screen divided by its scale once more (the screen's size in
// device-independent pixels taken for device pixels, as a desktop that keeps a work area in
// another scale's units reports it), which cannot be right for the screen: the whole screen
// then, as where the desktop reports none. A reported area that is merely small is believed.
QRect BelievedWorkArea(QRect reported, QRect screen, double pixelRatio);

}  // namespace ui
