// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/mode_button.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "ui/contrast.h"
#include "ui/drawn_controls.h"

namespace ui {

namespace {

// The contrast a mark is given against its cell: WCAG asks 3:1 of the parts of a control that
// tell its state, and the marks are given the 4.5:1 it asks of text, so that a child finds the
// one to press at a glance.
constexpr double kMarkContrast = 4.5;

// The strongest contrast of any pixel of the image against the background.
double StrongestContrast(const QImage& image, QRgb background) {
    double best = 1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            best = std::max(best, Contrast(line[x], background));
    }
    return best;
}

QColor Mixed(QColor from, QColor to, double amount) {
    const auto mix = [amount](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * amount));
    };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

}  // namespace

void ModeButtonWidget::setMarkScale(double factor) {
    if (factor == markScale_)
        return;
    markScale_ = factor;
    update();
}

void ModeButtonWidget::setMarkRoom(int side) {
    if (side == markRoom_)
        return;
    markRoom_ = side;
    update();
}

QRect ModeButtonWidget::styledMarkRect() const {
    QStyleOptionButton option;
    QRadioButton::initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
}

int ModeButtonWidget::markSide() const {
    return static_cast<int>(std::lround(styledMarkRect().width() * markScale_));
}

QRect ModeButtonWidget::markRect() const {
    const int side = std::min({markSide(), width(), height(), markRoom_});
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

int ModeButtonWidget::drawnSide(QRect mark) const {
    return std::max(mark.width(), styledMarkRect().width());
}

QColor ModeButtonWidget::cellColour() const {
    if (const QWidget* parent = parentWidget()) {
        for (const QObject* child : parent->children()) {
            const auto* shape = qobject_cast<const ShapeWidget*>(child);
            if (shape && shape->geometry().contains(geometry()))
                return shape->fill();
        }
        return parent->palette().color(QPalette::Window);
    }
    return palette().color(QPalette::Window);
}

void ModeButtonWidget::initStyleOption(QStyleOptionButton* option) const {
    QRadioButton::initStyleOption(option);
    if (markPaletteSet_)
        option->palette = markPalette_;
}

void ModeButtonWidget::drawMark(QPainter& painter, QStyleOptionButton option, QRect mark, int side,
                                const QWidget* widget) const {
    painter.save();
    // Scaled by a fraction, the style's smoothing can spill a pixel past the mark's edge: every
    // mark keeps to its own square, so that all show one size.
    painter.setClipRect(mark);
    painter.translate(mark.topLeft());
    if (side > mark.width())
        painter.scale(static_cast<double>(mark.width()) / side,
                      static_cast<double>(mark.width()) / side);
    option.rect = QRect(0, 0, side, side);
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, widget);
    painter.restore();
}

void ModeButtonWidget::updateMarkPalette() {
    const QRect mark = markRect();
    const int side = drawnSide(mark);
    const QColor cell = cellColour();
    const MarkKey key{style(), style()->name(),    palette(), cell.rgb(), mark.size(),
                      side,    devicePixelRatioF()};
    if (markPaletteSet_ && key == markKey_)
        return;
    markKey_ = key;
    // The 26 buttons of the grid mostly share one: worked out once for all of them.
    static std::vector<std::pair<MarkKey, QPalette>> known;
    if (const auto found = std::ranges::find(known, key, &std::pair<MarkKey, QPalette>::first);
        found != known.end()) {
        markPalette_ = found->second;
        markPaletteSet_ = true;
        return;
    }

    // The mark, off and on, as the style draws it on the cell at its size now.
    const auto strongest = [&](const QPalette& colours) {
        double weakest = std::numeric_limits<double>::max();
        for (const QStyle::State state : {QStyle::State_Off, QStyle::State_On}) {
            QStyleOptionButton option;
            QRadioButton::initStyleOption(&option);
            option.palette = colours;
            option.state =
                (option.state & ~(QStyle::State_Off | QStyle::State_On | QStyle::State_HasFocus |
                                  QStyle::State_MouseOver | QStyle::State_Sunken)) |
                state;
            QImage image(mark.size() * key.pixelRatio, QImage::Format_RGB32);
            image.setDevicePixelRatio(key.pixelRatio);
            image.fill(cell);
            QPainter painter(&image);
            // Drawn for no widget: a style that animates a button's changes of state (Breeze)
            // takes each drawing for the widget's state.
            drawMark(painter, option, QRect(QPoint(), mark.size()), side, nullptr);
            painter.end();
            weakest = std::min(weakest, StrongestContrast(image, cell.rgb()));
        }
        return weakest;
    };
    QPalette colours = palette();
    const QColor window = colours.color(QPalette::Window);
    const QColor text = colours.color(QPalette::WindowText);
    // Darkened in steps of a tenth of the way, no further than the mark needs.
    for (int tenths = 1; tenths <= 10 && strongest(colours) < kMarkContrast; ++tenths) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            colours.setColor(group, QPalette::Window, Mixed(window, text, tenths / 10.0));
    }
    markPalette_ = colours;
    markPaletteSet_ = true;
    if (known.size() >= 16)
        known.clear();
    known.emplace_back(key, colours);
}

void ModeButtonWidget::paintEvent(QPaintEvent* event) {
    updateMarkPalette();
    const QRect mark = markRect();
    if (mark == styledMarkRect()) {
        QRadioButton::paintEvent(event);
        return;
    }
    // The caption lies beyond the button's right edge and never shows, nor does the focus frame
    // the style draws around it: the mark alone is drawn. The style draws it to the size it is
    // given; where the style's mark at the window's own size is wider than the room, it is drawn
    // at that size and scaled down to fit, so that it keeps the style's proportions (Breeze's
    // dot vanishes from a mark drawn much smaller). A mark that grew with the layout is drawn at
    // its own size: scaled by a fraction, its edges would blur.
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    drawMark(painter, option, mark, drawnSide(mark), this);
}

}  // namespace ui
