// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A box or a push button that shows its focus as the window's looks say (ui/looks/focus_look.h):
// the style's own focus where it is seen well enough, else a frame of the program's instead,
// drawn inside the style's frame while the control has the focus, the style then drawing it
// without its focus. The window works the look out from the control's controlDrawing() and hands
// it over with setFocusLook(); the control only paints it.

#include <QPainter>
#include <QStyle>

#include "ui/looks/focus_look.h"
#include "ui/style_focus_frame.h"

class QFocusEvent;
class QPaintEvent;

namespace ui {

// `Control` is the Qt widget, `Option` the style option it initialises.
template <typename Control, typename Option>
class FocusFramed : public Control {
  public:
    using Control::Control;

    void setFocusLook(const FocusLook& look) {
        if (look == look_)
            return;
        look_ = look;
        this->update();
    }
    const FocusLook& focusLook() const { return look_; }

    // The control as its style draws it at its size, as it stands (neither pressed nor hovered),
    // with or without the focus, for no widget.
    ControlDrawing controlDrawing() const {
        Option option;
        Control::initStyleOption(&option);
        option.state &= ~QStyle::State_Sunken;
        option.rect = this->rect();
        const QStyle* style = this->style();
        const QFont font = this->font();
        return {this->size(), this->devicePixelRatioF(), this->palette().color(QPalette::Window),
                option.state, [this, style, option, font](QPainter& painter, QStyle::State state) {
                    Option drawn = option;
                    drawn.state = state;
                    painter.setFont(font);
                    drawStyled(*style, drawn, painter);
                }};
    }
    // What the program's frame needs: its inset inside the style's frame, and the colour it goes
    // over.
    virtual int focusFrameInset() const = 0;
    virtual QColor underFocusFrame() const = 0;

  protected:
    // The control alone, as its paint event has the style draw it.
    virtual void drawStyled(const QStyle& style, const Option& option, QPainter& painter) const = 0;

    // One focus indicator: where the program's frame shows, the style draws no focus of its own.
    void initStyleOption(Option* option) const override {
        Control::initStyleOption(option);
        if (look_.width > 0)
            option->state &= ~QStyle::State_HasFocus;
    }

    // Its focus shown once, the style's frame kept off it (ui/style_focus_frame.h).
    void focusInEvent(QFocusEvent* event) override {
        Control::focusInEvent(event);
        KeepStyleFocusFrameOff(*this);
    }

    void paintEvent(QPaintEvent* event) override {
        Control::paintEvent(event);
        if (!this->hasFocus() || look_.width <= 0)
            return;
        QPainter painter(this);
        DrawFocusFrame(painter, this->rect(), focusFrameInset(), look_);
    }

  private:
    FocusLook look_;
};

}  // namespace ui
