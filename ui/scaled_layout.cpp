// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/scaled_layout.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// The layout's twips to a pixel of the window at its own size.
constexpr int kTwipsPerPixel = 15;

const TwipRect& LayoutArea() {
    return kForm1Layout.clientArea;
}

// Where a client area of `size` goes, at `place` where it can: moved as little as keeps its
// frame in `available`. The frame's far edge back inside first, then its near edge: where the two
// cannot both be inside, the near edge, with the title bar and the window's menu, stays on the
// screen.
QPoint Place(QRect available, QMargins frame, QPoint place, QSize size) {
    const auto along = [](int at, int length, int before, int after, int first, int end) {
        at = std::min(at, end - after - length);
        return std::max(at, first + before);
    };
    return {along(place.x(), size.width(), frame.left(), frame.right(), available.left(),
                  available.left() + available.width()),
            along(place.y(), size.height(), frame.top(), frame.bottom(), available.top(),
                  available.top() + available.height())};
}

}  // namespace

LayoutScale LayoutScale::toFit(QSize clientArea) {
    const LayoutScale own;
    const int width = own.pixels(LayoutArea().width);
    const int height = own.pixels(LayoutArea().height);
    // A scale of 0 would ask for fonts of 0 points.
    const QSize area = clientArea.expandedTo({1, 1});
    // W / width against H / height, compared without division.
    if (static_cast<long long>(area.width()) * height <=
        static_cast<long long>(area.height()) * width) {
        return {area.width(), width};
    }
    return {area.height(), height};
}

int LayoutScale::pixels(int twips) const {
    // (twips × s + 7) / 15, in whole numbers: at s = 1, (twips + 7) / 15.
    const long long scaled = static_cast<long long>(twips) * numerator_;
    const long long half = static_cast<long long>(kTwipsPerPixel / 2) * denominator_;
    return static_cast<int>((scaled + half) /
                            (static_cast<long long>(kTwipsPerPixel) * denominator_));
}

int LayoutScale::lineWidth(int pixels) const {
    const long long twice = 2LL * pixels * numerator_ + denominator_;
    return std::max(1, static_cast<int>(twice / (2LL * denominator_)));
}

QRect ScaledGeometry(const Control& control, LayoutScale scale) {
    if (control.kind != ControlKind::Line) {
        const TwipRect& r = control.rect;
        const int left = scale.pixels(r.left);
        const int top = scale.pixels(r.top);
        return {left, top, scale.pixels(r.left + r.width) - left,
                scale.pixels(r.top + r.height) - top};
    }
    // The window draws straight lines across or down only.
    Q_ASSERT(control.from.x == control.to.x || control.from.y == control.to.y);
    const int x0 = scale.pixels(std::min(control.from.x, control.to.x));
    const int x1 = scale.pixels(std::max(control.from.x, control.to.x));
    const int y0 = scale.pixels(std::min(control.from.y, control.to.y));
    const int y1 = scale.pixels(std::max(control.from.y, control.to.y));
    const int width = scale.lineWidth(control.lineWidth);
    const int before = (width - 1) / 2;  // pixels of the width above or left of it
    if (y0 == y1)
        return {x0, y0 - before, x1 - x0 + 1, width};
    return {x0 - before, y0, width, y1 - y0 + 1};
}

QRect DeviceLine(QRect band, Qt::Orientation orientation, double pixelRatio) {
    const auto device = [pixelRatio](int pixels) {
        return static_cast<int>(std::lround(pixels * pixelRatio));
    };
    // Across the line: as thick as the band times the ratio, rounded, centred where the band's
    // middle falls, so that it keeps within the device pixels the band touches.
    const auto across = [pixelRatio](int from, int thickness) {
        const int pixels = std::max(1, static_cast<int>(std::lround(thickness * pixelRatio)));
        const double middle = (from + thickness / 2.0) * pixelRatio;
        return std::pair(static_cast<int>(std::lround(middle - pixels / 2.0)), pixels);
    };
    if (orientation == Qt::Horizontal) {
        const int left = device(band.left());
        const auto [top, thickness] = across(band.top(), band.height());
        return {left, top, device(band.left() + band.width()) - left, thickness};
    }
    const int top = device(band.top());
    const auto [left, thickness] = across(band.left(), band.width());
    return {left, top, thickness, device(band.top() + band.height()) - top};
}

QRect HoldingRect(QRect pixels, double pixelRatio) {
    const auto before = [pixelRatio](int device) {
        return static_cast<int>(std::floor(device / pixelRatio));
    };
    const auto after = [pixelRatio](int device) {
        return static_cast<int>(std::ceil(device / pixelRatio));
    };
    const QPoint topLeft(before(pixels.left()), before(pixels.top()));
    const QPoint end(after(pixels.left() + pixels.width()), after(pixels.top() + pixels.height()));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

ScaledLayout ScaledLayout::forClientArea(QSize clientArea) {
    ScaledLayout layout{.scale = LayoutScale::toFit(clientArea)};
    const QSize size = layout.size();
    layout.origin = {std::max(0, (clientArea.width() - size.width()) / 2),
                     std::max(0, (clientArea.height() - size.height()) / 2)};
    return layout;
}

QSize ScaledLayout::size() const {
    return {scale.pixels(LayoutArea().width), scale.pixels(LayoutArea().height)};
}

QSize MinimumClientArea() {
    return ScaledLayout{.scale = {2, 3}}.size();
}

QSize LeastClientArea(QRect available, QMargins frame, double textFactor) {
    constexpr int kFactorDenominator = 960;
    const int factor =
        std::isfinite(textFactor)
            ? static_cast<int>(std::lround(std::clamp(textFactor, 1.0, 16.0) * kFactorDenominator))
            : kFactorDenominator;
    // Two thirds of the layout at the desktop's scale, in the window's pixels.
    const LayoutScale floor(2 * kFactorDenominator, 3 * factor);
    const LayoutScale enlarged(2, 3);
    LayoutScale scale = LayoutScale::toFit(available.marginsRemoved(frame).size());
    if (scale.factor() > enlarged.factor())
        scale = enlarged;
    if (scale.factor() < floor.factor())
        scale = floor;
    return ScaledLayout{.scale = scale}.size();
}

QRect OpeningGeometry(QRect available, QMargins frame, QPoint place, LayoutScale wanted,
                      QSize least) {
    LayoutScale scale = LayoutScale::toFit(available.marginsRemoved(frame).size());
    if (scale.factor() > wanted.factor())
        scale = wanted;
    QSize size = ScaledLayout{.scale = scale}.size();
    // The least size holds, however little room the screen reports.
    if (size.width() < least.width() || size.height() < least.height())
        return {Place(available, frame, place, least), least};
    // Each side is rounded on its own, so the size may hold the layout at a scale a little
    // smaller than the one it came from, with a pixel to spare; the size that layout takes is one
    // it fills exactly. Each step only shrinks the size.
    for (QSize filled = ScaledLayout::forClientArea(size).size(); filled != size;
         filled = ScaledLayout::forClientArea(size).size())
        size = filled;
    return {Place(available, frame, place, size), size};
}

QRect BelievedWorkArea(QRect reported, QRect screen, double pixelRatio) {
    if (pixelRatio < 1.1)
        return reported;
    // Each side rounded once in device pixels and once more as the platform divides it.
    const auto scaledOnceMore = [pixelRatio](int reportedSide, int screenSide) {
        return std::abs(reportedSide * pixelRatio - screenSide) <= pixelRatio + 1;
    };
    if (scaledOnceMore(reported.width(), screen.width()) &&
        scaledOnceMore(reported.height(), screen.height()))
        return screen;
    return reported;
}

}  // namespace ui
