// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/focus_frame.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/contrast.h"
#include "ui/mark_palette.h"

namespace ui {

namespace {

// The pixels of a band `width` thick along the edges of a rectangle of `size`.
long BandArea(QSize size, int width) {
    // Clamped at zero, so a band too thick to leave a middle counts as the whole rectangle: 17 by
    // 21 at width 2 gives 357 - 13 * 17 = 136 pixels.
    const long inner = std::max(0L, static_cast<long>(size.width()) - 2L * width) *
                       std::max(0L, static_cast<long>(size.height()) - 2L * width);
    return static_cast<long>(size.width()) * size.height() - inner;
}

}  // namespace

// Counts changed pixels anywhere in the image, not just near its edges. `thickness` is in image
// pixels, so Form1 multiplies it by the pixel ratio first.
bool FocusSeen(const QImage& unfocused, const QImage& focused, int thickness) {
    // Images that cannot be compared count as a focus not seen.
    if (unfocused.size() != focused.size() || unfocused.isNull())
        return false;
    // One 32-bit format for both, so that each scan line can be read as QRgb below.
    const QImage before = unfocused.convertToFormat(QImage::Format_RGB32);
    const QImage after = focused.convertToFormat(QImage::Format_RGB32);
    long changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* to = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        for (int x = 0; x < before.width(); ++x)
            changed += Contrast(from[x], to[x]) >= kFocusContrast ? 1 : 0;
    }
    return changed >= BandArea(before.size(), thickness);
}

QColor FocusColour(QColor preferred, QColor under) {
    const QColor towards(StarkestAgainst(under.rgb()));
    // Step 0 tries `preferred` unchanged, step 10 `towards` itself: a channel going from 200 to 0
    // is 140 at step 3.
    for (int tenths = 0; tenths <= 10; ++tenths) {
        const auto mix = [tenths](int a, int b) {
            return static_cast<int>(std::lround(a + (b - a) * tenths / 10.0));
        };
        const QColor colour(mix(preferred.red(), towards.red()),
                            mix(preferred.green(), towards.green()),
                            mix(preferred.blue(), towards.blue()));
        if (Contrast(colour.rgb(), under.rgb()) >= kFocusContrast)
            return colour;
    }
    return towards;
}

QImage DrawnByStyle(const QWidget& control, QStyleOption& option, bool focused,
                    const StyleDrawing& draw) {
    option.rect = control.rect();
    // The caller's option may carry either flag already; left in, it would show in both drawings
    // and hide the difference.
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    if (focused)
        option.state |= QStyle::State_HasFocus;
    QImage image(control.size() * control.devicePixelRatioF(), QImage::Format_RGB32);
    image.setDevicePixelRatio(control.devicePixelRatioF());
    // A new QImage holds undefined pixels; those the style leaves unpainted must be equal in both
    // drawings.
    image.fill(control.palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.setFont(control.font());
    draw(*control.style(), option, painter);
    return image;
}

void DrawFocusFrame(QPainter& painter, QRect control, int inset, const FocusLook& look) {
    if (look.width <= 0)
        return;
    const QRect rect = control.adjusted(inset, inset, -inset, -inset);
    if (rect.isEmpty())
        return;
    // Measured on the whole control, before the inset: 40 by 20 at width 2 needs 224 pixels. Inset
    // by 1, width 2 covers only 208, so the loop settles on 3.
    const long needed = BandArea(control.size(), look.width);
    int w = look.width;
    // The second condition ends the growth once the band fills the shorter side.
    while (BandArea(rect.size(), w) < needed && 2 * w < std::min(rect.width(), rect.height()))
        ++w;
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), w), look.colour);
    painter.fillRect(QRect(rect.left(), rect.bottom() - w + 1, rect.width(), w), look.colour);
    // The side strips stop short of the top and bottom ones, so no corner is painted twice.
    painter.fillRect(QRect(rect.left(), rect.top() + w, w, rect.height() - 2 * w), look.colour);
    painter.fillRect(QRect(rect.right() - w + 1, rect.top() + w, w, rect.height() - 2 * w),
                     look.colour);
}

}  // namespace ui
