// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Acting once a window's first frame is on the screen (ui/first_frame.h), on a real desktop: run
// by tests/ui/on-desktop on X11 (Xvfb and openbox) and on Wayland (headless Weston). The action
// runs once, after the window's first exposure and its first painted frame, and never again;
// not at all for a window deleted first; likewise once a shown window is next framed anew, given
// a new size by the window system. And the window that opens full screen is full screen in
// its first frame, and Esc gives it back at a normal start's size (on X11 its place; on Wayland
// it is shown anew, for the compositor to place); leaving full screen gives back the state it
// left, normal or maximised, with its size.

#include <QGuiApplication>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "app/full_screen.h"
#include "tests/ui/form1_harness.h"
#include "ui/application.h"
#include "ui/first_frame.h"
#include "ui/form1.h"

using namespace Qt::StringLiterals;

namespace {

// What happened to a window, in order: its native window's exposures and update requests, its
// paints and the action.
class Recorder final : public QObject {
  public:
    QStringList events;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose)
            events << (static_cast<QWindow*>(watched)->isExposed() ? u"expose"_s : u"unexpose"_s);
        else if (event->type() == QEvent::UpdateRequest)
            events << u"update"_s;
        else if (event->type() == QEvent::Paint)
            events << u"paint"_s;
        else if (event->type() == QEvent::Show)
            events << u"show"_s;
        return QObject::eventFilter(watched, event);
    }
};

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(u"wayland"_s);
}

// Presses a key of the window's own: through the window system's keyboard on X11; on Wayland,
// where the headless compositor has no keyboard to focus the window with, by the window's
// shortcut for that key. Returns false, with a warning that says why, where it could not.
[[nodiscard]] bool PressWindowKey(ui::Form1& form, Qt::Key key) {
    if (!OnWayland()) {
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form)) {
            qWarning("the window did not become active for %s",
                     qPrintable(QKeySequence(key).toString()));
            return false;
        }
        ui::testing::PressKey(form, key);
        return true;
    }
    for (QShortcut* shortcut : form.findChildren<QShortcut*>()) {
        if (shortcut->keys().contains(QKeySequence(key))) {
            Q_EMIT shortcut->activated();
            return true;
        }
    }
    qWarning("no shortcut for %s", qPrintable(QKeySequence(key).toString()));
    return false;
}

}  // namespace

class TestFirstFrame : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { ui::SetUpApplication(*qApp); }
    void runsOnceAfterTheFirstFrame_data();
    void runsOnceAfterTheFirstFrame();
    void notForAWindowDeletedFirst_data();
    void notForAWindowDeletedFirst();
    void runsOnceWhenFramedAgain();
    void fullScreenFromTheStart();
    void leavingFullScreen_data();
    void leavingFullScreen();
};

enum class Asked { BeforeShown, ShownNotExposed, UpdateBeforeExposed };

void TestFirstFrame::runsOnceAfterTheFirstFrame_data() {
    QTest::addColumn<Asked>("asked");
    QTest::newRow("asked before the window is shown") << Asked::BeforeShown;
    QTest::newRow("asked once shown, before its first exposure") << Asked::ShownNotExposed;
    QTest::newRow("an update asked for before the first exposure") << Asked::UpdateBeforeExposed;
}

// The action runs once, after the first exposure and the first paint, not for an update asked
// for before them; a window hidden, shown, exposed and updated again runs nothing more.
void TestFirstFrame::runsOnceAfterTheFirstFrame() {
    QFETCH(Asked, asked);
    QWidget window;
    window.resize(200, 120);
    Recorder recorder;
    window.installEventFilter(&recorder);
    if (asked == Asked::UpdateBeforeExposed) {
        window.winId();
        window.windowHandle()->installEventFilter(&recorder);
        window.windowHandle()->requestUpdate();
    }
    if (asked == Asked::ShownNotExposed) {
        window.show();
        window.windowHandle()->installEventFilter(&recorder);
    }
    int runs = 0;
    ui::AfterFirstFrame(window, [&] {
        ++runs;
        recorder.events << u"action"_s;
    });
    if (asked != Asked::ShownNotExposed) {
        QTest::qWait(100);
        QCOMPARE(runs, 0);
        if (asked == Asked::BeforeShown) {
            window.winId();
            window.windowHandle()->installEventFilter(&recorder);
        }
        window.show();
    }
    QTRY_COMPARE(runs, 1);
    const QStringList& events = recorder.events;
    const qsizetype exposed = events.indexOf(u"expose"_s);
    const qsizetype painted = events.indexOf(u"paint"_s, exposed);
    QVERIFY2(exposed >= 0 && painted > exposed && events.indexOf(u"action"_s) > painted,
             qPrintable(events.join(u' ')));

    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(300, 180);
    window.update();
    window.windowHandle()->requestUpdate();
    QTest::qWait(300);
    QCOMPARE(runs, 1);
}

enum class Moment { FirstFrame, FramedAgain };

void TestFirstFrame::notForAWindowDeletedFirst_data() {
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<bool>("shown");
    QTest::newRow("first frame, never shown") << Moment::FirstFrame << false;
    QTest::newRow("first frame, shown, deleted before it") << Moment::FirstFrame << true;
    QTest::newRow("framed again, resized, deleted at once") << Moment::FramedAgain << true;
}

void TestFirstFrame::notForAWindowDeletedFirst() {
    QFETCH(Moment, moment);
    QFETCH(bool, shown);
    int runs = 0;
    {
        QWidget window;
        if (moment == Moment::FirstFrame) {
            ui::AfterFirstFrame(window, [&] { ++runs; });
            if (shown)
                window.show();
        } else {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            ui::AfterFramedAgain(window, [&] { ++runs; });
            window.resize(300, 180);
        }
    }
    QTest::qWait(300);
    QCOMPARE(runs, 0);
}

// Once the shown window is framed again: not for paints, updates and exposures, nor for a
// geometry it only asked for, but once the window system has given it its new size; once.
void TestFirstFrame::runsOnceWhenFramedAgain() {
    QWidget window;
    window.resize(200, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(200);
    int runs = 0;
    QSize framed;
    ui::AfterFramedAgain(window, [&] {
        ++runs;
        framed = window.windowHandle()->size();
    });
    window.update();
    window.windowHandle()->requestUpdate();
    QTest::qWait(300);
    QCOMPARE(runs, 0);

    window.resize(300, 180);
    QTRY_COMPARE(runs, 1);
    QCOMPARE(framed, QSize(300, 180));
    window.resize(260, 150);
    window.move(window.pos() + QPoint(20, 10));
    QTRY_COMPARE(window.windowHandle()->size(), QSize(260, 150));
    QTest::qWait(300);
    QCOMPARE(runs, 1);
}

// --full-screen: the window's first frame is already full screen and covers the screen; Esc then
// gives the window back at the size, and on X11 the place, that a normal start gives it, and
// F11 and Esc once more do the same.
void TestFirstFrame::fullScreenFromTheStart() {
    ui::Form1 form;
    const QRect normal = form.geometry();
    bool framed = false;
    QSize firstFrame;
    bool fullScreen = false;
    ui::AfterFirstFrame(form, [&] {
        framed = true;
        firstFrame = form.size();
        fullScreen = form.isFullScreen();
    });
    app::ShowFullScreenFromTheStart(form);
    QTRY_VERIFY(framed);
    QVERIFY(fullScreen);
    QCOMPARE(firstFrame, form.screen()->geometry().size());

    Recorder recorder;
    form.installEventFilter(&recorder);
    QVERIFY(PressWindowKey(form, Qt::Key_Escape));
    QTRY_COMPARE(form.windowState(), Qt::WindowNoState);
    QTRY_COMPARE(form.size(), normal.size());
    if (!OnWayland())
        QTRY_COMPARE(form.geometry(), normal);
    // On Wayland the window is shown anew, a normal window the compositor places as at a normal
    // start; only once.
    QCOMPARE(recorder.events.count(u"show"_s), OnWayland() ? 1 : 0);
    QVERIFY(PressWindowKey(form, Qt::Key_F11));
    QTRY_VERIFY(form.isFullScreen());
    QVERIFY(PressWindowKey(form, Qt::Key_Escape));
    QTRY_COMPARE(form.windowState(), Qt::WindowNoState);
    QTRY_COMPARE(form.size(), normal.size());
    QCOMPARE(recorder.events.count(u"show"_s), OnWayland() ? 1 : 0);
}

void TestFirstFrame::leavingFullScreen_data() {
    QTest::addColumn<bool>("maximised");
    QTest::newRow("from a normal window") << false;
    QTest::newRow("from a maximised window") << true;
}

// F11, then Esc, gives back the state the window left, and its size.
void TestFirstFrame::leavingFullScreen() {
    QFETCH(bool, maximised);
    ui::Form1 form;
    QVERIFY(ui::testing::ShowAndWait(form));
    if (maximised) {
        form.showMaximized();
        QTRY_VERIFY(form.isMaximized());
        QTRY_VERIFY(form.width() > 480);
    }
    const Qt::WindowStates before = form.windowState() & ~Qt::WindowActive;
    QTest::qWait(200);
    const QSize size = form.size();

    QVERIFY(PressWindowKey(form, Qt::Key_F11));
    QTRY_VERIFY(form.isFullScreen());
    QTRY_COMPARE(form.size(), form.screen()->geometry().size());
    QVERIFY(PressWindowKey(form, Qt::Key_Escape));
    QTRY_VERIFY(!form.isFullScreen());
    QTRY_COMPARE(form.windowState() & ~Qt::WindowActive, before);
    QTRY_COMPARE(form.size(), size);
}

QTEST_MAIN(TestFirstFrame)
#include "tst_first_frame.moc"
