// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// ぬぷら練習 as a web page: creates the one window, filling the page, and runs its event loop. The
// page has no command line, no window system to look for and no desktop to be known to; what a
// desktop has installed, the page carries: Qt's Japanese catalogue and the window's Japanese face,
// both in the program's resources. The page's size is the browser's: the window keeps no
// full-screen keys of its own.

#include <emscripten/console.h>

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QLineEdit>
#include <QShortcut>

#include "ui/application.h"
#include "ui/first_frame.h"
#include "ui/form1.h"

using namespace Qt::StringLiterals;

namespace {

// Qt's views of the boxes in the page take a box's text only as its cursor moves, which a text
// the drill writes need not move, and write the box's name in its place as a box is shown: the
// page is told the text each time it changes and each time the box is shown.
void TellBoxText(QLineEdit* box) {
    QAccessibleTextCursorEvent moved(box, box->cursorPosition());
    QAccessible::updateAccessibility(&moved);
}

class BoxShownWatch final : public QObject {
  public:
    explicit BoxShownWatch(QLineEdit* box) : QObject(box), box_(box) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // After the show, which Qt's views hear of after the box itself.
        if (watched == box_ && event->type() == QEvent::Show) {
            const auto tell = [this] { TellBoxText(box_); };
            QMetaObject::invokeMethod(this, tell, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    QLineEdit* box_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Before the set-up, which looks the window's font up and loads the catalogue only when the
    // application holds none yet.
    QFontDatabase::addApplicationFont(u":/fonts/ipagp.ttf"_s);
    ui::LoadToolkitJapanese(u":/i18n"_s);
    ui::SetUpApplication(application);

    // Never deleted: emscripten ends main() at exec() and keeps running the page's event loop.
    auto* form = new ui::Form1;
    // The window's keys for full screen (F11, Esc) would take the window out of the page into a
    // small one with a title bar; the page is the window's whole screen.
    for (QShortcut* key : form->findChildren<QShortcut*>())
        key->setEnabled(false);
    // The browser's console says when the page first shows the window, for those who test it.
    ui::AfterFirstFrame(*form, [] { emscripten_console_log("nupura: first frame"); });
    for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
        QObject::connect(box, &QLineEdit::textChanged, box, [box] { TellBoxText(box); });
        box->installEventFilter(new BoxShownWatch(box));
    }
    form->showFullScreen();
    // Shown, the page's window is made the active one at once, and the activation hands the focus
    // on from the box the window gave it to the next one: it is given back before the first frame.
    if (auto* first = form->findChild<QLineEdit*>(u"Text1"_s))
        first->setFocus(Qt::ActiveWindowFocusReason);
    return QApplication::exec();
}
