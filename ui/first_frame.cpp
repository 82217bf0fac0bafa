// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/first_frame.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "ui/window_frame.h"

namespace ui {

namespace {

// What a watch waits for: the native window's first exposure, or its next new geometry with a
// frame.
enum class Moment : bool { FirstFrame, FramedAgain };

// Watches the widget until it is shown, then its native window until the moment comes. It is none
// of the widget's children (a window's children are its controls) and goes with the widget, or once
// it has run the action.
class FirstFrameWatch final : public QObject {
  public:
    FirstFrameWatch(QWidget& widget, Moment moment, std::function<void()> action)
        : widget_(&widget), moment_(moment), action_(std::move(action)) {
        connect(&widget, &QObject::destroyed, this, [this] { delete this; });
        if (QWindow* window = widget.windowHandle())
            watch(*window);
        else
            widget.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_) {
            // The native window exists from the moment the widget is first shown.
            if (event->type() == QEvent::Show && widget_->windowHandle()) {
                widget_->removeEventFilter(this);
                watch(*widget_->windowHandle());
            }
        } else if (watched == window_) {
            // The first frame is painted and handed to the window system while the first
            // exposure is handled; the action comes after that, from the event loop. A shown native
            // window's resize and move events come from the window system (on X11 from the window
            // manager's configure), the size first and then the place of one change: the action
            // comes after both, once the window has a frame.
            const bool now =
                moment_ == Moment::FirstFrame
                    ? event->type() == QEvent::Expose && window_->isExposed()
                    : (event->type() == QEvent::Resize || event->type() == QEvent::Move) &&
                          !NamedFrame(*window_).isNull();
            if (now) {
                window_->removeEventFilter(this);
                QMetaObject::invokeMethod(this, &FirstFrameWatch::run, Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void watch(QWindow& window) {
        window_ = &window;
        window.installEventFilter(this);
    }

    void run() {
        const std::function<void()> action = std::move(action_);
        delete this;
        action();
    }

    QWidget* widget_;
    Moment moment_;
    QPointer<QWindow> window_;
    std::function<void()> action_;
};

}  // namespace

void AfterFirstFrame(QWidget& window, std::function<void()> action) {
    new FirstFrameWatch(window, Moment::FirstFrame, std::move(action));
}

void AfterFramedAgain(QWidget& window, std::function<void()> action) {
    new FirstFrameWatch(window, Moment::FramedAgain, std::move(action));
}

}  // namespace ui
