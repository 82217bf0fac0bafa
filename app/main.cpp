// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// ぬぷら練習: reads the command line, creates the one window and runs its event loop until the
// window is closed. Exits 0 then, and after --help or --version; 1 when no window system can be
// reached; 2 on a usage error. The last three open no window and need no window system.

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QString>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "app/command_line.h"
#include "app/window_system.h"
#include "ui/form1.h"

namespace {

// The name of the program's desktop entry, org.nupura.Nupura.desktop, and of its icon.
const QString kDesktopEntry = QStringLiteral("org.nupura.Nupura");

// The window's icon: the installed one as the desktop's icon theme finds it, else the program's
// own copy. Without Qt's SVG icon engine the theme finds none in the installed SVG; the copy, in
// PNG, needs no plugin, and is read only where the theme has none.
QIcon WindowIcon() {
    const QIcon installed = QIcon::fromTheme(kDesktopEntry);
    if (!installed.isNull())
        return installed;
    QIcon own;
    for (const int size : {16, 32, 48, 64})
        own.addFile(QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(kDesktopEntry));
    return own;
}

// Gives the window its icon once its first frame is shown. Finding the icon reads the whole icon
// theme's index, which costs a third as much again as the rest of the start-up, and nothing in
// the first frame shows the icon: the window manager or compositor takes it up when it comes.
class IconAfterFirstFrame final : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            // The frame is painted while the expose is handled; the icon follows it.
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [] { QApplication::setWindowIcon(WindowIcon()); });
        }
        return QObject::eventFilter(watched, event);
    }
};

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

    // The desktop ties the window to its entry by this name: on Wayland it is the window's app
    // id; on X11 the entry's StartupWMClass names the WM_CLASS that Qt sets, "nupura" from the
    // program's name. Set before QApplication exists, which may hand it to the desktop at once.
    QGuiApplication::setDesktopFileName(kDesktopEntry);
    // QApplication takes Qt's own options out of argv.
    QApplication application(argc, argv);
    IconAfterFirstFrame icon;
    application.installEventFilter(&icon);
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
