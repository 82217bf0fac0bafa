// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/style_focus_frame.h"

#include <QEvent>
#include <QFocusFrame>
#include <QWidget>

namespace ui {

namespace {

// Watches the focus frames of a control's window, and keeps those laid on the control from
// painting: the window paints under a frame, which is transparent, as if it were not there.
class FocusFrameFilter final : public QObject {
    Q_OBJECT

  public:
    explicit FocusFrameFilter(QWidget& control) : QObject(&control), control_(control) {}

    void watchFrames() {
        for (QFocusFrame* frame : control_.window()->findChildren<QFocusFrame*>()) {
            frame->installEventFilter(this);
            if (frame->widget() == &control_)
                frame->update();
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        return event->type() == QEvent::Paint &&
               static_cast<QFocusFrame*>(watched)->widget() == &control_;
    }

  private:
    QWidget& control_;
};

}  // namespace

void KeepStyleFocusFrameOff(QWidget& control) {
    auto* filter = control.findChild<FocusFrameFilter*>(QString(), Qt::FindDirectChildrenOnly);
    if (!filter)
        filter = new FocusFrameFilter(control);
    // A frame the style made before; and, once the style has heard of the focus, the one it may
    // have made for it, before the window paints it.
    filter->watchFrames();
    const auto watchAgain = [filter] { filter->watchFrames(); };
    QMetaObject::invokeMethod(filter, watchAgain, Qt::QueuedConnection);
}

}  // namespace ui

#include "style_focus_frame.moc"
