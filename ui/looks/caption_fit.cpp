// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/looks/caption_fit.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace ui {

namespace {

// The rectangle of a caption's glyphs, in pixels from where it is drawn, as a label draws it at
// the top left of its contents; nothing for a caption with no visible glyph.
std::optional<QRect> InkOf(const QString& caption, const QFont& font, double pixelRatio) {
    const QFontMetricsF metrics(font);
    const QSizeF logical = metrics.size(0, caption);
    // Room round the caption for glyphs that reach past their advance.
    const int margin = static_cast<int>(std::ceil(metrics.height()));
    const QSize pixels(static_cast<int>(std::ceil((logical.width() + 2 * margin) * pixelRatio)),
                       static_cast<int>(std::ceil((logical.height() + 2 * margin) * pixelRatio)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(QPointF(margin, margin), logical), Qt::AlignLeft | Qt::AlignTop,
                         caption);
    }
    int left = std::numeric_limits<int>::max();
    int top = left;
    int right = std::numeric_limits<int>::min();
    int bottom = right;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left)
        return std::nullopt;
    // In the label's pixels, every one that a glyph's pixel touches.
    const auto from = [&](int device) {
        return static_cast<int>(std::floor(device / pixelRatio)) - margin;
    };
    const auto to = [&](int device) {
        return static_cast<int>(std::ceil((device + 1) / pixelRatio)) - 1 - margin;
    };
    return QRect(QPoint(from(left), from(top)), QPoint(to(right), to(bottom)));
}

}  // namespace

QRect ClearOfLines(QRect area, std::span<const QRect> lines, int gap) {
    return CellAround(area, lines, gap) & area;
}

QRect CellAround(QRect area, std::span<const QRect> lines, int gap) {
    const QPoint centre = area.center();
    int left = std::numeric_limits<int>::min() / 2;
    int top = left;
    int right = std::numeric_limits<int>::max() / 2;
    int bottom = right;
    for (const QRect& line : lines) {
        const bool across = line.width() > line.height();
        if (across && line.left() <= centre.x() && centre.x() <= line.right()) {
            if (line.bottom() < centre.y())
                top = std::max(top, line.bottom() + 1 + gap);
            else if (line.top() > centre.y())
                bottom = std::min(bottom, line.top() - 1 - gap);
        } else if (!across && line.top() <= centre.y() && centre.y() <= line.bottom()) {
            if (line.right() < centre.x())
                left = std::max(left, line.right() + 1 + gap);
            else if (line.left() > centre.x())
                right = std::min(right, line.left() - 1 - gap);
        }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

FittedCaption FitCaption(const QString& caption, const QFont& font, QRect clear,
                         double pixelRatio) {
    FittedCaption fitted{font, {}};
    // Narrower first, down to four fifths of the face's width, so that the caption keeps its
    // height; then smaller. Each try goes straight to the width or size the glyphs' last measure
    // asks for; as they are hinted to whole pixels, the result is measured again.
    for (int tries = 0; tries < 12; ++tries) {
        const std::optional<QRect> ink = InkOf(caption, fitted.font, pixelRatio);
        if (!ink)
            return fitted;
        const QPoint origin(std::max(0, clear.left() - ink->left()),
                            std::max(0, clear.top() - ink->top()));
        if (clear.contains(ink->translated(origin))) {
            fitted.margins = QMargins(origin.x(), origin.y(), 0, 0);
            return fitted;
        }
        const int stretch =
            fitted.font.stretch() == QFont::AnyStretch ? QFont::Unstretched : fitted.font.stretch();
        const double wide = static_cast<double>(std::max(1, clear.width())) / ink->width();
        const double tall = static_cast<double>(std::max(1, clear.height())) / ink->height();
        constexpr int kNarrowest = 80;
        if (tall >= 1 && stretch > kNarrowest) {
            fitted.font.setStretch(
                std::clamp(static_cast<int>(std::floor(stretch * wide)), kNarrowest, stretch - 1));
        } else {
            fitted.font.setPointSizeF(fitted.font.pointSizeF() * std::min({0.97, tall, wide}));
        }
    }
    return fitted;
}

}  // namespace ui
