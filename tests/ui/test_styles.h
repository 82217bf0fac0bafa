// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Styles of the tests' own, each Fusion with its round mark changed to show one edge of the marks'
// looks: a mark wider than a mode button, a mark in fixed colours whatever the palette, and a mark
// whose dot is a fifth of its width; Fusion with a focus frame laid over a control as Breeze lays
// its own; and the styles the window tests hold the marks in, by name.

#include <QApplication>
#include <QFocusEvent>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStringList>
#include <QStyleFactory>
#include <QStyleOption>
#include <cstdint>

#include "tests/skip.h"
#include "tests/ui/screen_measures.h"

namespace ui::testing {

// Fusion with a round mark of `pixels` pixels, wider than a mode button at any size the tests
// give the window, as Breeze's mark is: the window must draw it smaller, not cut it.
class WideMarkStyle final : public QProxyStyle {
  public:
    explicit WideMarkStyle(int pixels)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), pixels_(pixels) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight)
            return pixels_;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

  private:
    int pixels_;
};

// Fusion with a round mark of the test's own, a ring on a face and a dot while on: in fixed
// colours whatever the palette, faint, as a style that draws it from the system's theme
// (windowsvista) does, where no palette makes it stand out and the window must draw a mark of its
// own; or in the palette's colours, 20 pixels across with a dot a fifth of its width, as Breeze's
// proportions are, which a mode button draws smaller; or in the palette's colours with its off
// ring a pixel inside where the on ring is drawn, so that on and off never show as wide.
class DrawnMarkStyle final : public QProxyStyle {
  public:
    enum class Kind : std::uint8_t { Themed, SmallDot, NarrowOff };
    explicit DrawnMarkStyle(Kind kind)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), kind_(kind) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (kind_ == Kind::SmallDot &&
            (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight))
            return 20;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_IndicatorRadioButton) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const bool themed = kind_ == Kind::Themed;
        const int pen = themed ? 1 : 2;
        const double inset =
            pen / 2.0 + (kind_ == Kind::NarrowOff && !(option->state & State_On) ? 1 : 0);
        const QColor ring =
            themed ? QColor(190, 190, 190) : option->palette.color(QPalette::WindowText);
        const QColor face = themed ? QColor(Qt::white) : option->palette.color(QPalette::Base);
        const QColor dot =
            themed ? QColor(150, 150, 150) : option->palette.color(QPalette::WindowText);
        const double margin = option->rect.width() * (themed ? 1.0 / 3 : 0.4);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(ring, pen));
        painter->setBrush(face);
        painter->drawEllipse(QRectF(option->rect).adjusted(inset, inset, -inset, -inset));
        if (option->state & State_On) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(dot);
            painter->drawEllipse(QRectF(option->rect).adjusted(margin, margin, -margin, -margin));
        }
        painter->restore();
    }

  private:
    Kind kind_;
};

// The tests' own styles by the names their rows give them.
inline constexpr QLatin1StringView kWideFusion("Fusion, wide mark");
inline constexpr QLatin1StringView kThemedFusion("Fusion, themed mark");
// Fusion with Breeze's proportions: a 20-pixel mark whose dot is a fifth of its width.
inline constexpr QLatin1StringView kSmallDotFusion("Fusion, small dot");

// Sets the application's style named in a row, one of the tests' own or one installed here; false
// where it is not installed here.
inline bool UseStyle(const QString& style) {
    if (style == kWideFusion) {
        // Twice the button's width; Breeze's is 20 pixels, where the button is 14 wide.
        QApplication::setStyle(new WideMarkStyle(28));
    } else if (style == kSmallDotFusion) {
        QApplication::setStyle(new DrawnMarkStyle(DrawnMarkStyle::Kind::SmallDot));
    } else if (style == kThemedFusion) {
        QApplication::setStyle(new DrawnMarkStyle(DrawnMarkStyle::Kind::Themed));
    } else if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive)) {
        return false;
    } else {
        QApplication::setStyle(style);
    }
    return true;
}

// The styles the marks are held in: Fusion and the plain Windows style everywhere, and Fusion
// with a mark that takes no colours from the palette and one with Breeze's small dot; Qt for
// Windows' own, windowsvista and (from Qt 6.7) windows11, on Windows; Breeze where this Qt can have
// it and it is installed.
inline const QStringList& MarkStyles() {
    static const QStringList styles = StylesOfThisQt()
                                      << QString(kThemedFusion) << QString(kSmallDotFusion);
    return styles;
}

// Fusion that, as Breeze does, lays a focus frame (a QFocusFrame, a widget of its own over the
// control) on a box, a button or a radio button that takes the focus from the keyboard, and draws
// it as a solid ring of kFrameColour round the control.
class FocusFrameStyle final : public QProxyStyle {
  public:
    static constexpr QRgb kFrameColour = 0xffff00ff;

    FocusFrameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    bool event(QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            QWidget* target = QApplication::focusWidget();
            if (!target || (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason))
                target = nullptr;
            if (frame_)
                frame_->setWidget(target);
            else if (target)
                (frame_ = new QFocusFrame(target))->setWidget(target);
        } else if (event->type() == QEvent::FocusOut && frame_) {
            frame_->setWidget(nullptr);
        }
        return QProxyStyle::event(event);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return 3;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element != CE_FocusFrame) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        painter->save();
        painter->setPen(QPen(QColor::fromRgb(kFrameColour), 3));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option->rect).adjusted(1.5, 1.5, -1.5, -1.5));
        painter->restore();
    }
    // The frame it lays, if any.
    QFocusFrame* frame() const { return frame_; }

  private:
    QPointer<QFocusFrame> frame_;
};

}  // namespace ui::testing

// Sets the row's style (ui::testing::UseStyle) or skips the row.
#define USE_STYLE_OR_SKIP(style)                            \
    do {                                                    \
        if (!ui::testing::UseStyle(style))                  \
            NUPURA_SKIP("the style is not installed here"); \
    } while (false)
