// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/backdrop.h"

#include <QPainter>
#include <utility>

namespace ui {

// Keeps at most one focus band painted over the shape. Both setters ask for a repaint of the old
// band, change state, then ask again for the new one, so no stale band stays behind.
void BackdropWidget::setFocusBands(std::vector<QRegion> bands, QColor colour) {
    update(bandShown());
    bands_ = std::move(bands);
    colour_ = colour;
    update(bandShown());
}

void BackdropWidget::showFocusBand(int index) {
    if (index == shown_)
        return;
    update(bandShown());
    shown_ = index;
    update(bandShown());
}

QRegion BackdropWidget::bandShown() const {
    if (shown_ < 0 || static_cast<std::size_t>(shown_) >= bands_.size())
        return {};
    // Bands are in window coordinates: with the backdrop at (10, 20), window point (15, 25)
    // becomes (5, 5).
    return bands_[static_cast<std::size_t>(shown_)].translated(-pos());
}

void BackdropWidget::paintEvent(QPaintEvent* event) {
    ShapeWidget::paintEvent(event);
    const QRegion band = bandShown();
    if (band.isEmpty())
        return;
    QPainter painter(this);
    for (const QRect& rect : band)
        painter.fillRect(rect, colour_);
}

}  // namespace ui
