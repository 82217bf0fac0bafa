// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/looks/focus_look.h"

#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/looks/contrast.h"

namespace ui {

long BandArea(QSize size, int width) {
    const long inner = std::max(0L, static_cast<long>(size.width()) - 2L * width) *
                       std::max(0L, static_cast<long>(size.height()) - 2L * width);
    return static_cast<long>(size.width()) * size.height() - inner;
}

bool FocusSeen(const QImage& unfocused, const QImage& focused, int thickness) {
    if (unfocused.size() != focused.size() || unfocused.isNull())
        return false;
    const QImage before = unfocused.convertToFormat(QImage::Format_RGB32);
    const QImage after = focused.convertToFormat(QImage::Format_RGB32);
    long changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* to = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        for (int x = 0; x < before.width(); ++x) {
            // Most pixels are the same in both drawings.
            if (from[x] != to[x] && Contrast(from[x], to[x]) >= kFocusContrast)
                ++changed;
        }
    }
    return changed >= BandArea(before.size(), thickness);
}

QColor FocusColour(QColor preferred, QColor under) {
    return StandingOut(preferred, under, kFocusContrast);
}

QImage DrawnByStyle(const ControlDrawing& drawing, bool focused) {
    QStyle::State state = drawing.state & ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    if (focused)
        state |= QStyle::State_HasFocus;
    QImage image(drawing.size * drawing.pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(drawing.pixelRatio);
    image.fill(drawing.window);
    QPainter painter(&image);
    drawing.draw(painter, state);
    return image;
}

void DrawFocusFrame(QPainter& painter, QRect control, int inset, const FocusLook& look) {
    if (look.width <= 0)
        return;
    const QRect rect = control.adjusted(inset, inset, -inset, -inset);
    if (rect.isEmpty())
        return;
    const long needed = BandArea(control.size(), look.width);
    int w = look.width;
    while (BandArea(rect.size(), w) < needed && 2 * w < std::min(rect.width(), rect.height()))
        ++w;
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), w), look.colour);
    painter.fillRect(QRect(rect.left(), rect.bottom() - w + 1, rect.width(), w), look.colour);
    painter.fillRect(QRect(rect.left(), rect.top() + w, w, rect.height() - 2 * w), look.colour);
    painter.fillRect(QRect(rect.right() - w + 1, rect.top() + w, w, rect.height() - 2 * w),
                     look.colour);
}

QColor DrawnUnderFrame(const QImage& drawing, QRect control, int inset, int width) {
    const double ratio = drawing.devicePixelRatio();
    const auto device = [ratio](QRect rect) {
        return QRect(QPoint(static_cast<int>(std::lround(rect.left() * ratio)),
                            static_cast<int>(std::lround(rect.top() * ratio))),
                     QPoint(static_cast<int>(std::lround((rect.right() + 1) * ratio)) - 1,
                            static_cast<int>(std::lround((rect.bottom() + 1) * ratio)) - 1));
    };
    const QRect outer = device(control.adjusted(inset, inset, -inset, -inset)) & drawing.rect();
    const QRect inner =
        device(control.adjusted(inset + width, inset + width, -inset - width, -inset - width));
    const QImage pixels = drawing.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, long> counts;
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (!inner.contains(x, y))
                ++counts[line[x] | 0xff000000u];
        }
    }
    QRgb most = 0;
    long mostCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // The lesser colour where two cover as many pixels, whatever the hash's order.
        if (it.value() > mostCount || (it.value() == mostCount && it.key() < most)) {
            most = it.key();
            mostCount = it.value();
        }
    }
    return mostCount > 0 ? QColor(most) : QColor();
}

FocusLook WorkOutFocusLook(const ControlDrawing& drawing, const FocusNeeds& needs) {
    // Counted in the device's pixels, as the drawings are.
    const int pixels = static_cast<int>(std::lround(needs.thickness * drawing.pixelRatio));
    const QImage unfocused = DrawnByStyle(drawing, false);
    if (FocusSeen(unfocused, DrawnByStyle(drawing, true), pixels))
        return FocusLook{};
    // The program's frame over the style's drawing without its focus, as the control paints it,
    // as thick as it takes. Its colour stands out from the colour the control paints under it,
    // or, where the style paints the control's face from a theme of its own instead (windowsvista
    // draws a light push button whatever the palette), from the colour the style drew there.
    // The style's drawing is looked at only where the palette's colour gives no frame seen.
    const QRect control(QPoint(0, 0), drawing.size);
    FocusLook look;
    const auto seenOver = [&](const QColor& under) {
        look = FocusLook{needs.thickness, FocusColour(needs.preferred, under)};
        ControlDrawing framed = drawing;
        framed.draw = [&](QPainter& painter, QStyle::State state) {
            drawing.draw(painter, state);
            DrawFocusFrame(painter, control, needs.inset, look);
        };
        for (const int most = 3 * needs.thickness; look.width <= most; ++look.width) {
            if (FocusSeen(unfocused, DrawnByStyle(framed, false), pixels))
                return true;
        }
        return false;
    };
    if (seenOver(needs.under))
        return look;
    const QColor drawn = DrawnUnderFrame(unfocused, control, needs.inset, needs.thickness);
    // Over the same colour again the same frames would be drawn.
    if (drawn.isValid() && drawn != needs.under && seenOver(drawn))
        return look;
    look.width = 3 * needs.thickness;
    return look;
}

QRegion ModeFocusBand(QRect cell, QRect mark, int width, int gap) {
    if (cell.isEmpty() || width <= 0)
        return {};
    QRegion band(cell);
    band -= QRegion(cell.adjusted(width, width, -width, -width));
    band -= QRegion(mark.adjusted(-gap, -gap, gap, gap));
    return band;
}

}  // namespace ui
