// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/mark_palette.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace ui {

namespace {

QColor Mixed(QColor from, QColor to, double amount) {
    const auto mix = [amount](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * amount));
    };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

// The colours styles draw a mark from, in the order they are tried: the outline Fusion and Breeze
// work out from the window's colour; the bevel of the Windows style; the dot and the text colours
// other styles take for it.
using Roles = std::vector<QPalette::ColorRole>;
const std::array<Roles, 3>& RoleSets() {
    static const std::array<Roles, 3> sets = {
        Roles{QPalette::Window},
        Roles{QPalette::Dark, QPalette::Shadow, QPalette::Mid},
        Roles{QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Highlight},
    };
    return sets;
}

QPalette Moved(const QPalette& base, const Roles& roles, QColor towards, double amount) {
    QPalette colours = base;
    for (const QPalette::ColorRole role : roles) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            colours.setColor(group, role, Mixed(base.color(group, role), towards, amount));
    }
    return colours;
}

}  // namespace

MarkContrast MeasureMark(const QImage& off, const QImage& on, QRgb cell) {
    MarkContrast measure;
    double apart = 1;  // how far the on mark's most changed pixel is from the off mark's
    const QImage offPixels = off.convertToFormat(QImage::Format_RGB32);
    const QImage onPixels = on.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < offPixels.height() && y < onPixels.height(); ++y) {
        const auto* offLine = reinterpret_cast<const QRgb*>(offPixels.constScanLine(y));
        const auto* onLine = reinterpret_cast<const QRgb*>(onPixels.constScanLine(y));
        for (int x = 0; x < offPixels.width() && x < onPixels.width(); ++x) {
            measure.ring = std::max(measure.ring, Contrast(offLine[x], cell));
            if (onLine[x] != offLine[x]) {
                measure.dot = std::max(measure.dot, Contrast(onLine[x], cell));
                apart = std::max(apart, Contrast(onLine[x], offLine[x]));
            }
        }
    }
    // A dot that vanishes, drawn small, leaves an on mark whose ring alone changes colour: it
    // stands out from the cell but hardly from an off mark.
    measure.dot = std::min(measure.dot, apart);
    return measure;
}

QPalette MarkDrawnIn(const QPalette& base, QColor colour) {
    QPalette colours = base;
    for (const Roles& roles : RoleSets())
        colours = Moved(colours, roles, colour, 1);
    return colours;
}

MarkContrast MarkContrastWith(const QPalette& colours, QColor cell, int side, double pixelRatio,
                              const MarkDrawing& draw) {
    std::array<QImage, 2> images;
    for (const bool on : {false, true}) {
        const int pixels = std::max(1, static_cast<int>(std::lround(side * pixelRatio)));
        QImage image(pixels, pixels, QImage::Format_RGB32);
        image.setDevicePixelRatio(pixelRatio);
        image.fill(cell);
        QPainter painter(&image);
        draw(painter, colours, on);
        painter.end();
        images[on ? 1 : 0] = std::move(image);
    }
    return MeasureMark(images[0], images[1], cell.rgb());
}

MarkColours MarkPalette(const QPalette& base, QColor cell, int side, double pixelRatio,
                        const MarkDrawing& draw) {
    MarkColours best{base, MarkContrastWith(base, cell, side, pixelRatio, draw)};
    const auto reaches = [&](const QPalette& colours) {
        const MarkContrast measure = MarkContrastWith(colours, cell, side, pixelRatio, draw);
        if (measure.weakest() > best.contrast.weakest())
            best = {colours, measure};
        return measure.weakest() >= kMarkContrast;
    };
    if (best.contrast.weakest() >= kMarkContrast)
        return best;
    const QColor towards(StarkestAgainst(cell.rgb()));
    // Each set of colours alone first, so that a style's other colours stay its own; then all
    // of them together.
    Roles all;
    for (const Roles& roles : RoleSets()) {
        all.insert(all.end(), roles.begin(), roles.end());
        for (int tenths = 1; tenths <= 10; ++tenths) {
            if (reaches(Moved(base, roles, towards, tenths / 10.0)))
                return best;
        }
    }
    for (int tenths = 1; tenths <= 10; ++tenths) {
        if (reaches(Moved(base, all, towards, tenths / 10.0)))
            break;
    }
    return best;
}

}  // namespace ui
