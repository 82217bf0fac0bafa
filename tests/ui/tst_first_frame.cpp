// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Acting once a window's first frame is on the screen (ui/first_frame.h), on a real desktop: run
// by tests/ui/on-desktop on X11 (Xvfb and openbox) and on Wayland (headless Weston). The action
// runs once, after the window's first exposure and its first painted frame, and never again;
// not at all for a window deleted first; likewise once a shown window is next framed anew, given
// a new size by the window system. (Opening and leaving full screen there: tst_full_screen.)

#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "ui/application.h"
#include "ui/first_frame.h"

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

QTEST_MAIN(TestFirstFrame)
#include "tst_first_frame.moc"
