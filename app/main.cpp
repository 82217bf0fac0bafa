// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// ぬぷら練習: reads the command line, creates the one window and runs its event loop until the
// window is closed. Exits 0 then, and after --help or --version; 1 when no window system can be
// reached; 2 on a usage error. The last three open no window and need no window system.

#include <QApplication>
#include <QEvent>
#include <QWindow>
#include <cstdio>

#include "app/command_line.h"
#include "app/window_system.h"
#include "ui/form1.h"

namespace {

// Makes a widget full screen once the desktop has shown the first frame of its window: on its
// first exposure the filter asks for the next frame, which Qt gives when the desktop is done
// showing the first.
class FullScreenOnceShown final : public QObject {
  public:
    explicit FullScreenOnceShown(QWidget* widget) : widget_(widget) {}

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

int main(int argc, char* argv[]) {
    const app::CommandLine line = app::ParseCommandLine(app::ArgumentsOf(argc, argv));
    switch (line.action) {
        case app::CommandLine::Action::ShowHelp:
            std::fputs(app::UsageText().toUtf8().constData(), stdout);
            return 0;
        case app::CommandLine::Action::ShowVersion:
            std::fputs(app::VersionText().toUtf8().constData(), stdout);
            return 0;
        case app::CommandLine::Action::UsageError:
            std::fprintf(stderr, "%s\n", line.error.toUtf8().constData());
            return 2;
        case app::CommandLine::Action::OpenWindow:
            break;
    }
    if (const auto unreachable = app::UnreachableWindowSystem(app::PlacesFor(line))) {
        std::fprintf(stderr, "%s\n", unreachable->c_str());
        return 1;
    }

    // QApplication takes Qt's own options out of argv.
    QApplication application(argc, argv);
    ui::Form1 form;
    form.show();
    // --full-screen: the window is first shown as a normal start shows it, and made full screen
    // once the desktop has shown it there, so that it has been placed and Esc gives it back in
    // that place. Made full screen before its first frame, it has no place of its own to come
    // back to, and GNOME and KWin on Wayland put it in the screen's top left corner.
    FullScreenOnceShown fullScreen(&form);
    if (line.fullScreen)
        form.windowHandle()->installEventFilter(&fullScreen);
    return QApplication::exec();
}
