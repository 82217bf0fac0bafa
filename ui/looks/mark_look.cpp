// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/looks/mark_look.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace ui {

namespace {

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
            colours.setColor(group, role, Mix(base.color(group, role), towards, amount));
    }
    return colours;
}

}  // namespace

MarkContrast MarkContrastOf(const QImage& off, const QImage& on, QRgb cell) {
    MarkContrast measure;
    const QImage offPixels = off.convertToFormat(QImage::Format_RGB32);
    const QImage onPixels = on.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < offPixels.height() && y < onPixels.height(); ++y) {
        const auto* offLine = reinterpret_cast<const QRgb*>(offPixels.constScanLine(y));
        const auto* onLine = reinterpret_cast<const QRgb*>(onPixels.constScanLine(y));
        for (int x = 0; x < offPixels.width() && x < onPixels.width(); ++x) {
            measure.ring = std::max(measure.ring, Contrast(offLine[x], cell));
            // A dot stands out from the cell and from what the off mark has there, its face: a
            // dot that vanishes, drawn small, leaves an on mark whose ring alone changes colour,
            // which stands out from the cell but hardly from an off mark.
            if (onLine[x] != offLine[x])
                measure.dot = std::max(measure.dot, std::min(Contrast(onLine[x], cell),
                                                             Contrast(onLine[x], offLine[x])));
        }
    }
    const int width = std::min(offPixels.width(), onPixels.width());
    const int height = std::min(offPixels.height(), onPixels.height());
    const auto columnsShown = [&](const QImage& image) {
        int left = width;
        int right = -1;
        for (int y = 0; y < height; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                if ((line[x] & 0xFFFFFF) != (cell & 0xFFFFFF)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return std::max(0, right - left + 1);
    };
    measure.sameWidth = columnsShown(offPixels) == columnsShown(onPixels);
    if (width > 0 && height > 0) {
        const auto* offLine = reinterpret_cast<const QRgb*>(offPixels.constScanLine(height / 2));
        const auto* onLine = reinterpret_cast<const QRgb*>(onPixels.constScanLine(height / 2));
        const auto changed = [&](int x) { return Contrast(onLine[x], offLine[x]) >= kDotChange; };
        // From the centre out, in a mark of an even width from either of its two middle pixels.
        int widest = 0;
        for (const int centre : {(width - 1) / 2, width / 2}) {
            int left = centre;
            int right = centre - 1;
            if (changed(centre)) {
                right = centre;
                while (left > 0 && changed(left - 1))
                    --left;
                while (right + 1 < width && changed(right + 1))
                    ++right;
            }
            widest = std::max(widest, right - left + 1);
        }
        measure.dotShare = static_cast<double>(widest) / width;
    }
    return measure;
}

bool MarkContrast::reaches() const {
    return weakest() >= kMarkContrast && dotShare >= kLeastDotShare - 1e-9 && sameWidth;
}

MarkContrast MarkContrastWith(const QPalette& colours, QColor cell, double side, double pixelRatio,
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
    return MarkContrastOf(images[0], images[1], cell.rgb());
}

MarkColours MarkPalette(const QPalette& base, QColor cell, double side, double pixelRatio,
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
            return best;
    }
    // A face too near the ink (a dark face on a pale cell) hides the dot: the face moved the other
    // way, towards whichever of black and white stands out more from the ink.
    const QPalette inked = Moved(base, all, towards, 1);
    const QColor away(StarkestAgainst(towards.rgb()));
    for (int tenths = 1; tenths <= 10; ++tenths) {
        if (reaches(Moved(inked, {QPalette::Base, QPalette::Button}, away, tenths / 10.0)))
            break;
    }
    return best;
}

void DrawStyleMark(QPainter& painter, const QStyle& style, QStyleOptionButton option, QRectF mark,
                   int side, const QWidget* widget) {
    painter.save();
    // Scaled by a fraction, the style's smoothing can spill a pixel past the mark's edge: every
    // mark keeps to its own square, so that all show one size.
    painter.setClipRect(mark);
    painter.translate(mark.topLeft());
    if (side > mark.width())
        painter.scale(mark.width() / side, mark.width() / side);
    option.rect = QRect(0, 0, side, side);
    style.drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, widget);
    painter.restore();
}

void DrawProgramMark(QPainter& painter, const ProgramMark& colours, QRectF mark, bool on) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(mark);
    // The ring's pen a whole number of device pixels wide and centred on whole pixels, so that its
    // outermost pixels are wholly its colour.
    const int pixels = std::max(1, static_cast<int>((mark.width() + 4) / 10));
    const double ratio = painter.deviceTransform().m11();
    const double width = ratio > 0 ? std::max(1.0, std::round(pixels * ratio)) / ratio : pixels;
    const double inset = width / 2;
    const QRectF ring = mark.adjusted(inset, inset, -inset, -inset);
    painter.setPen(QPen(colours.ring, width));
    painter.setBrush(colours.face);
    painter.drawEllipse(ring);
    if (on) {
        const double margin = mark.width() * 0.28;
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.dot);
        painter.drawEllipse(mark.adjusted(margin, margin, -margin, -margin));
    }
    painter.restore();
}

MarkLook WorkOutMarkLook(const QStyle& style, const QStyleOptionButton& option,
                         const QPalette& palette, QColor cell, double side, int styledSide,
                         double pixelRatio) {
    const auto optionFor = [&option](bool on) {
        QStyleOptionButton state = option;
        state.state &= ~(QStyle::State_Off | QStyle::State_On | QStyle::State_HasFocus |
                         QStyle::State_MouseOver | QStyle::State_Sunken);
        state.state |= on ? QStyle::State_On : QStyle::State_Off;
        return state;
    };
    // The better of two measures: one that reaches, else the one that stands out more.
    const auto better = [](const MarkContrast& a, const MarkContrast& b) {
        if (a.reaches() != b.reaches())
            return a.reaches();
        return a.weakest() > b.weakest();
    };
    MarkLook look;
    MarkContrast reached;
    // The least whole side that is not narrower than the mark.
    const int least = std::max(1, static_cast<int>(std::ceil(side - 1e-6)));
    for (int drawn = std::max(least, styledSide); drawn >= least; --drawn) {
        const MarkColours colours = MarkPalette(
            palette, cell, side, pixelRatio,
            [&](QPainter& painter, const QPalette& colours, bool on) {
                QStyleOptionButton state = optionFor(on);
                state.palette = colours;
                DrawStyleMark(painter, style, state, QRectF(0, 0, side, side), drawn, nullptr);
            });
        if (look.drawnSide == 0 || better(colours.contrast, reached)) {
            look.drawnSide = drawn;
            look.palette = colours.palette;
            reached = colours.contrast;
        }
        if (reached.reaches())
            break;
    }
    if (reached.reaches())
        return look;
    // A style that draws its mark from the system's theme takes no colours from the palette, and
    // one may draw its dot too small: the mark of the program's own then, in whichever of black
    // and white stands out more from the cell, on a face of the other, where it does better.
    const QColor ink(StarkestAgainst(cell.rgb()));
    const ProgramMark own{ink, QColor(StarkestAgainst(ink.rgb())), ink};
    const MarkContrast ownReaches = MarkContrastWith(
        look.palette, cell, side, pixelRatio, [&](QPainter& painter, const QPalette&, bool on) {
            DrawProgramMark(painter, own, QRectF(0, 0, side, side), on);
        });
    if (better(ownReaches, reached))
        look.programMark = own;
    return look;
}

}  // namespace ui
