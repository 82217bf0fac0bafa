// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/full_screen.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace app {

namespace {

// Lives with the window's handle, on which it is installed.
class FullScreenOnceShown final : public QObject {
  public:
    FullScreenOnceShown(QWidget& widget, QWindow& window) : QObject(&window), widget_(&widget) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window->isExposed() && !exposed_) {
            exposed_ = true;
            window->requestUpdate();
        } else if (event->type() == QEvent::UpdateRequest && exposed_) {
            window->removeEventFilter(this);
            QMetaObject::invokeMethod(widget_, &QWidget::showFullScreen, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    QWidget* widget_;
    bool exposed_ = false;
};

}  // namespace

void FullScreenAfterFirstFrame(QWidget& window) {
    QWindow* handle = window.windowHandle();
    handle->installEventFilter(new FullScreenOnceShown(window, *handle));
}

}  // namespace app
