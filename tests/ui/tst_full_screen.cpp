// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Full screen: F11 and the desktop's full-screen key toggle it and Esc leaves it, wherever the
// focus is, and none of them types, selects, moves the focus or runs a drill operation; outside
// full screen Esc is the focused box's. The window that opens full screen (--full-screen) is full
// screen in its first frame, and Esc gives it back at a normal start's size (on X11 its place; on
// Wayland it is shown anew, for the compositor to place); leaving full screen gives back the state
// it left, normal or maximised, with its size. Under the offscreen platform, and on real
// desktops: X11 (Xvfb and openbox) and Wayland (headless Weston), run by tests/ui/on-desktop.
// (The real program's full screen: tests/e2e/full_screen_test.sh and
// full_screen_reframed_test.sh.)

#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "app/full_screen.h"
#include "tests/skip.h"
#include "tests/ui/form1_harness.h"
#include "ui/application.h"
#include "ui/first_frame.h"
#include "ui/form1.h"

using namespace Qt::StringLiterals;
using ui::testing::ClickOn;
using ui::testing::ControlNamed;
using ui::testing::FocusName;
using ui::testing::PressKey;
using ui::testing::Shown;

namespace {

// Counts the Esc presses that reach a control.
class EscapeCounter final : public QObject {
  public:
    int count = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

void PressSequence(QWidget& form, const QKeySequence& keys) {
    const QKeyCombination key = keys[0];
    PressKey(form, key.key(), key.keyboardModifiers());
}

// Counts the times a widget is shown.
class ShowCounter final : public QObject {
  public:
    int count = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            ++count;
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

class TestFullScreen : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { ui::SetUpApplication(*qApp); }
    void fullScreenKeys_data();
    void fullScreenKeys();
    void escapeOutsideFullScreen();
    void fullScreenFromTheStart();
    void leavingFullScreen_data();
    void leavingFullScreen();
};

void TestFullScreen::fullScreenKeys_data() {
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("focus");
    QList<QKeySequence> keys{QKeySequence(Qt::Key_F11)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::FullScreen)) {
        if (!keys.contains(key))
            keys << key;
    }
    for (const QKeySequence& key : keys) {
        for (const auto* focus : {"Text1", "Text2", "Command1", "Option1", "Text4"}) {
            QTest::newRow(qPrintable(key.toString() + u" in "_s + QString::fromLatin1(focus)))
                << key << QString::fromLatin1(focus);
        }
    }
}

// The full-screen key and F11 toggle full screen, Esc leaves it; none of them types, selects,
// moves the focus or runs a drill operation, wherever the focus is.
void TestFullScreen::fullScreenKeys() {
    QFETCH(QKeySequence, key);
    QFETCH(QString, focus);
    ui::Form1 form;
    if (!ui::testing::ShowAndActivate(form))
        NUPURA_SKIP("the window cannot be activated on this platform");
    ClickOn(form, u"Command1"_s);
    ui::testing::TypeIntoText1(form, u"73"_s);
    ControlNamed(form, focus)->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(ControlNamed(form, focus))) {
        edit->setText(u"12"_s);
        edit->setSelection(1, 1);
    }
    const QString shown = Shown(form);
    const QList<ui::testing::BoxState> boxes = ui::testing::Boxes(form);
    QCOMPARE(FocusName(), focus);

    const auto unchanged = [&] {
        return Shown(form) == shown && ui::testing::Boxes(form) == boxes && FocusName() == focus;
    };
    PressSequence(form, key);
    QTRY_VERIFY(form.isFullScreen());
    QTRY_VERIFY(form.size() != QSize(480, 396));
    QVERIFY2(unchanged(),
             qPrintable(Shown(form) + u"; "_s + ui::testing::Describe(ui::testing::Boxes(form))));
    PressSequence(form, key);
    QTRY_VERIFY(!form.isFullScreen());
    QTRY_COMPARE(form.size(), QSize(480, 396));
    QVERIFY(unchanged());

    PressSequence(form, key);
    QTRY_VERIFY(form.isFullScreen());
    PressKey(form, Qt::Key_Escape);
    QTRY_VERIFY(!form.isFullScreen());
    QTRY_COMPARE(form.size(), QSize(480, 396));
    QVERIFY(unchanged());
    QCOMPARE(ControlNamed(form, u"Command1"_s)->geometry(), QRect(336, 176, 49, 33));
}

// Outside full screen Esc is the focused box's key as it always was; in full screen it is the
// window's and no box sees it.
void TestFullScreen::escapeOutsideFullScreen() {
    ui::Form1 form;
    if (!ui::testing::ShowAndActivate(form))
        NUPURA_SKIP("the window cannot be activated on this platform");
    QWidget* text1 = ControlNamed(form, u"Text1"_s);
    EscapeCounter counter;
    text1->installEventFilter(&counter);
    PressKey(form, Qt::Key_Escape);
    QCOMPARE(counter.count, 1);
    QVERIFY(!form.isFullScreen());
    PressKey(form, Qt::Key_F11);
    QTRY_VERIFY(form.isFullScreen());
    PressKey(form, Qt::Key_Escape);
    QTRY_VERIFY(!form.isFullScreen());
    QCOMPARE(counter.count, 1);
    PressKey(form, Qt::Key_Escape);
    QCOMPARE(counter.count, 2);
    QCOMPARE(FocusName(), u"Text1"_s);
}

// --full-screen: the window's first frame is already full screen and covers the screen; Esc then
// gives the window back at the size, and on X11 the place, that a normal start gives it, and
// F11 and Esc once more do the same.
void TestFullScreen::fullScreenFromTheStart() {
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

    ShowCounter shows;
    form.installEventFilter(&shows);
    QVERIFY(PressWindowKey(form, Qt::Key_Escape));
    QTRY_COMPARE(form.windowState(), Qt::WindowNoState);
    QTRY_COMPARE(form.size(), normal.size());
    if (!OnWayland())
        QTRY_COMPARE(form.geometry(), normal);
    // On Wayland the window is shown anew, a normal window the compositor places as at a normal
    // start; only once.
    QCOMPARE(shows.count, OnWayland() ? 1 : 0);
    QVERIFY(PressWindowKey(form, Qt::Key_F11));
    QTRY_VERIFY(form.isFullScreen());
    QVERIFY(PressWindowKey(form, Qt::Key_Escape));
    QTRY_COMPARE(form.windowState(), Qt::WindowNoState);
    QTRY_COMPARE(form.size(), normal.size());
    QCOMPARE(shows.count, OnWayland() ? 1 : 0);
}

void TestFullScreen::leavingFullScreen_data() {
    QTest::addColumn<bool>("maximised");
    QTest::newRow("from a normal window") << false;
    QTest::newRow("from a maximised window") << true;
}

// F11, then Esc, gives back the state the window left, and its size.
void TestFullScreen::leavingFullScreen() {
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

QTEST_MAIN(TestFullScreen)
#include "tst_full_screen.moc"
