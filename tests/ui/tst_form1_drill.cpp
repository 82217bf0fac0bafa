// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Form1 at work: its opening state, the focus chain, a whole drill run by clicks and typing,
// clicks on the mode buttons' whole rectangles, clicks that must change nothing, the keyboard,
// input methods and the drill's view.

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include "tests/skip.h"
#include "tests/ui/form1_harness.h"
#include "tests/ui/screen_measures.h"
#include "ui/application.h"
#include "ui/control_table.h"
#include "ui/form1.h"

using namespace Qt::StringLiterals;
using ui::testing::ClickAt;
using ui::testing::ClickOn;
using ui::testing::ControlNamed;
using ui::testing::FocusName;
using ui::testing::PressKey;
using ui::testing::Shown;

namespace {

// One user action and what the window shows after it. The action is the name of the control to
// click, or "type " followed by the text to type over Text1.
struct Step {
    QString action;
    QString shown;
};
using Steps = QList<Step>;

QStringList Numbered(const QString& prefix, int first, int last) {
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << prefix + QString::number(n);
    return names;
}

QStringList TabOrder(bool withText3) {
    QStringList names{u"Text1"_s, u"Text2"_s};
    if (withText3)
        names << u"Text3"_s;
    names << u"Command1"_s << u"Command3"_s;
    names << Numbered(u"Option"_s, 1, 12) << Numbered(u"Option"_s, 14, 27) << u"Text4"_s;
    return names;
}

// Where a click on a rectangle `size` pixels large is tried, in its own coordinates, along x or
// y: the pixel outside each edge, the edge and the pixel inside it, and the quarters and middle,
// where the round mark and the empty part beside it lie.
QList<int> ClickLines(int size) {
    QList<int> lines;
    for (const int line : {-1, 0, 1, size / 4, size / 2, size * 3 / 4, size - 2, size - 1, size}) {
        if (!lines.contains(line))
            lines << line;
    }
    return lines;
}

const QString kStartUp = u"Text1= Text2= Text3=() Text4= on=Option1"_s;

}  // namespace

Q_DECLARE_METATYPE(Steps)

class TestForm1Drill : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void openingState_data();
    void openingState();
    void focusChain();
    void tabKey_data();
    void tabKey();
    void drill_data();
    void drill();
    void modeButtonClicks_data();
    void modeButtonClicks();
    void clicksChangeNothing_data();
    void clicksChangeNothing();
    void keyboard_data();
    void keyboard();
    void heldKey_data();
    void heldKey();
    void inputMethod_data();
    void inputMethod();
    void drillView();

  private:
    QString style_;
};

void TestForm1Drill::initTestCase() {
    ui::SetUpApplication(*qApp);
    style_ = QApplication::style()->name();
}

void TestForm1Drill::cleanup() {
    if (QApplication::style()->name() != style_)
        QApplication::setStyle(style_);
}

void TestForm1Drill::openingState_data() {
    QTest::addColumn<bool>("show");
    QTest::newRow("constructed") << false;
    QTest::newRow("shown") << true;
}

// Start-up has run by the time the constructor returns: Option1 alone on, the boxes empty,
// Text3 hidden, and the focus waiting in Text1.
void TestForm1Drill::openingState() {
    QFETCH(bool, show);
    ui::Form1 form;
    if (show && !ui::testing::ShowAndActivate(form))
        NUPURA_SKIP("the window cannot be activated on this platform");
    QCOMPARE(Shown(form), kStartUp);
    QCOMPARE(form.focusWidget(), ControlNamed(form, u"Text1"_s));
    if (!show)
        return;
    QCOMPARE(FocusName(), u"Text1"_s);
    QTest::keyClick(form.windowHandle(), '7');
    QCOMPARE(Shown(form), u"Text1=7 Text2= Text3=() Text4= on=Option1"_s);
}

// The focus chain holds the boxes and buttons in tab-index order.
void TestForm1Drill::focusChain() {
    const ui::Form1 form;
    const QWidget* first = ControlNamed(form, u"Text1"_s);
    QStringList chain;
    const QWidget* widget = first;
    do {
        if (widget->focusPolicy() != Qt::NoFocus)
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first && chain.size() < 100);
    QCOMPARE(chain.join(u", "_s), TabOrder(true).join(u", "_s));
}

void TestForm1Drill::tabKey_data() {
    QTest::addColumn<bool>("answerShown");
    QTest::addColumn<QString>("modeButton");
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Tab, answer hidden") << false << QString() << false;
    QTest::newRow("Tab, answer shown") << true << QString() << false;
    QTest::newRow("Tab, Option17 chosen") << false << u"Option17"_s << false;
    QTest::newRow("Shift+Tab, answer hidden") << false << QString() << true;
    QTest::newRow("Shift+Tab, answer shown") << true << QString() << true;
}

// Tab visits the shown boxes and buttons in tab-index order, from Text1 round to Text1. The
// mode buttons are one stop, as Qt's radio buttons of one group are: the button that last had
// the focus, or the first one the Tab key meets; the arrow keys move within the group.
void TestForm1Drill::tabKey() {
    QFETCH(bool, answerShown);
    QFETCH(QString, modeButton);
    QFETCH(bool, backwards);
    ui::Form1 form;
    if (!ui::testing::ShowAndActivate(form))
        NUPURA_SKIP("the window cannot be activated on this platform");
    if (answerShown)
        ClickOn(form, u"Command3"_s);
    if (!modeButton.isEmpty())
        ClickOn(form, modeButton);
    ControlNamed(form, u"Text1"_s)->setFocus();
    QCOMPARE(FocusName(), u"Text1"_s);

    QStringList visited{FocusName()};
    for (int n = 0; n < 60; ++n) {
        PressKey(form, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                 backwards ? Qt::ShiftModifier : Qt::NoModifier);
        if (FocusName() == u"Text1"_s)
            break;
        visited << FocusName();
    }
    QStringList expected{u"Text1"_s, u"Text2"_s};
    if (answerShown)
        expected << u"Text3"_s;
    expected << u"Command1"_s << u"Command3"_s;
    if (!modeButton.isEmpty())
        expected << modeButton;
    else
        expected << (backwards ? u"Option27"_s : u"Option1"_s);
    expected << u"Text4"_s;
    if (backwards)
        std::ranges::reverse(expected.begin() + 1, expected.end());
    QCOMPARE(visited.join(u", "_s), expected.join(u", "_s));
}

void TestForm1Drill::drill_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QSize>("size");
    QList<std::pair<const char*, Steps>> drills;

    // The generator starts from the same state in every window, so the draws are known: the
    // first addends 8, 2, 9, 8, 2, 9, 9, 2, … and, for the other kinds of draw, their values.
    drills.append(
        {"test row",
         Steps{
             {u"Command1"_s, u"Text1=8 Text2=1 Text3=() Text4=1 on=Option1"_s},
             {u"Command3"_s, u"Text1=8 Text2=1 Text3=9 Text4=1 on=Option1"_s},
             {u"Command1"_s, u"Text1=2 Text2=1 Text3=(9) Text4=2 on=Option1"_s},
             {u"Option3"_s, u"Text1= Text2= Text3=() Text4=2 on=Option3"_s},
             {u"Command1"_s, u"Text1=9 Text2=3 Text3=() Text4=3 on=Option3"_s},
             // The next first draw is 8; typed into Text1 it is drawn once more, giving 2.
             {u"type 8"_s, u"Text1=8 Text2=3 Text3=() Text4=3 on=Option3"_s},
             {u"Command1"_s, u"Text1=2 Text2=3 Text3=() Text4=4 on=Option3"_s},
             {u"Command3"_s, u"Text1=2 Text2=3 Text3=5 Text4=4 on=Option3"_s},
             {u"Option11"_s, u"Text1= Text2= Text3= Text4=4 on=Option11"_s},
             {u"Command1"_s, u"Text1=9 Text2=10 Text3=() Text4=5 on=Option11"_s},
             {u"Command3"_s, u"Text1=9 Text2=10 Text3=19 Text4=5 on=Option11"_s},
             {u"Option14"_s, u"Text1= Text2= Text3= Text4=5 on=Option14"_s},
             {u"Command1"_s, u"Text1=66 Text2=37 Text3=() Text4=6 on=Option14"_s},
             {u"Command3"_s, u"Text1=66 Text2=37 Text3=103 Text4=6 on=Option14"_s},
             {u"Option7"_s, u"Text1= Text2= Text3= Text4=6 on=Option7"_s},
             {u"Command3"_s, u"Text1= Text2= Text3=73 Text4=6 on=Option7"_s},
         }});
    drills.append(
        {"practice row",
         Steps{
             {u"Option17"_s, u"Text1= Text2= Text3=() Text4= on=Option17"_s},
             {u"Command1"_s, u"Text1=1 Text2=3 Text3=4 Text4=1 on=Option17"_s},
             {u"Command1"_s, u"Text1=2 Text2=3 Text3=5 Text4=2 on=Option17"_s},
             {u"Command1"_s, u"Text1=3 Text2=3 Text3=6 Text4=3 on=Option17"_s},
             // Clicking the button that is on selects its mode again: the count starts again at 1.
             {u"Option17"_s, u"Text1= Text2= Text3= Text4=3 on=Option17"_s},
             {u"Command1"_s, u"Text1=1 Text2=3 Text3=4 Text4=4 on=Option17"_s},
             {u"Command3"_s, u"Text1=1 Text2=3 Text3=4 Text4=4 on=Option17"_s},
             {u"Option26"_s, u"Text1= Text2= Text3= Text4=4 on=Option26"_s},
             {u"Command1"_s, u"Text1=97 Text2=10 Text3=107 Text4=5 on=Option26"_s},
             {u"Option1"_s, u"Text1= Text2= Text3= Text4=5 on=Option1"_s},
             {u"Command1"_s, u"Text1=2 Text2=1 Text3=() Text4=6 on=Option1"_s},
             {u"Command3"_s, u"Text1=2 Text2=1 Text3=3 Text4=6 on=Option1"_s},
         }});
    drills.append({"answer before any question",
                   Steps{
                       {u"Command3"_s, u"Text1= Text2= Text3=1 Text4= on=Option1"_s},
                       {u"Command1"_s, u"Text1=8 Text2=1 Text3=(1) Text4=1 on=Option1"_s},
                   }});

    // The same clicks give the same texts when the window is larger: at 2 ×, letterboxed left
    // and right, and letterboxed top and bottom.
    for (const QSize size :
         {QSize(480, 396), QSize(960, 792), QSize(1366, 768), QSize(800, 1280)}) {
        const QString at = size == QSize(480, 396)
                               ? QString()
                               : u" at %1 × %2"_s.arg(size.width()).arg(size.height());
        for (const auto& [name, steps] : drills)
            QTest::newRow(qPrintable(QString::fromLatin1(name) + at)) << steps << size;
    }
}

// A whole drill through the window's own clicks: each click lands where the user would click.
void TestForm1Drill::drill() {
    QFETCH(Steps, steps);
    QFETCH(QSize, size);
    ui::Form1 form;
    QVERIFY(ui::testing::ShowAndWait(form));
    QVERIFY(ui::testing::ResizeAndWait(form, size));
    QCOMPARE(Shown(form), kStartUp);
    for (const Step& step : steps) {
        if (step.action.startsWith(u"type "_s))
            ui::testing::TypeIntoText1(form, step.action.mid(5));
        else
            ClickOn(form, step.action);
        QVERIFY2(Shown(form) == step.shown,
                 qPrintable(step.action + u": "_s + Shown(form) + u", expected "_s + step.shown));
    }
}

void TestForm1Drill::modeButtonClicks_data() {
    QTest::addColumn<QString>("style");
    for (const QString& style : ui::testing::StylesOfThisQt())
        QTest::newRow(qPrintable(style)) << style;
}

// A click on a mode button's rectangle, on its round mark, its edges and corners and the empty
// part beside the mark alike, turns it on and selects its mode, as a click anywhere on a Windows
// radio button does; a click on a pixel just outside it does neither. The buttons at the grid's
// four corners, in each style, whatever part of the rectangle the style itself counts as the
// button's.
void TestForm1Drill::modeButtonClicks() {
    QFETCH(QString, style);
    if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
        NUPURA_SKIP("the style is not installed here");
    QApplication::setStyle(style);
    ui::Form1 form;
    QVERIFY(ui::testing::ShowAndActivate(form));

    // Each button, and a neighbour turned on before each click, as the drill's view turns it on.
    using enum drill::ModeButton;
    const std::pair<QString, drill::ModeButton> buttons[] = {{u"Option1"_s, Option2},
                                                             {u"Option14"_s, Option12},
                                                             {u"Option15"_s, Option16},
                                                             {u"Option27"_s, Option26}};
    QStringList faults;
    for (const auto& [name, other] : buttons) {
        const auto* radio = qobject_cast<const QRadioButton*>(ControlNamed(form, name));
        QVERIFY(radio);
        const QRect area = radio->geometry();
        QStringList missed;
        QStringList stray;
        for (const int y : ClickLines(area.height())) {
            for (const int x : ClickLines(area.width())) {
                form.SetModeButtonOn(other);
                form.SetBoxText(drill::Box::Text1, "5");
                ClickAt(form, area.topLeft() + QPoint(x, y));
                const bool on = radio->isChecked() && form.GetBoxText(drill::Box::Text1).empty();
                if (on != radio->rect().contains(x, y))
                    (on ? stray : missed) << u"(%1,%2)"_s.arg(x).arg(y);
            }
        }
        const QString where = u"%1 (%2x%3)"_s.arg(name).arg(area.width()).arg(area.height());
        if (!missed.isEmpty())
            faults << where + u": clicks that do nothing at "_s + missed.join(u' ');
        if (!stray.isEmpty())
            faults << where + u": clicks outside that turn it on at "_s + stray.join(u' ');
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
}

void TestForm1Drill::clicksChangeNothing_data() {
    QTest::addColumn<QString>("name");
    for (const ui::Control& control : ui::ControlTable()) {
        if (control.kind == ui::ControlKind::Label || control.kind == ui::ControlKind::Line ||
            control.kind == ui::ControlKind::Shape) {
            const QString name = ui::NameOf(control);
            QTest::newRow(qPrintable(name)) << name;
        }
    }
    QTest::newRow("background") << QString();
}

// A click on a label, a line, the backdrop or the window's background runs nothing and moves
// no focus. The click goes through the window, at a point of the control that no button or box
// covers.
void TestForm1Drill::clicksChangeNothing() {
    QFETCH(QString, name);
    ui::Form1 form;
    QVERIFY(ui::testing::ShowAndWait(form));
    ClickOn(form, u"Option3"_s);
    ClickOn(form, u"Command1"_s);
    const QString before = Shown(form);
    QCOMPARE(before, u"Text1=8 Text2=3 Text3=() Text4=1 on=Option3"_s);
    const QWidget* focus = form.focusWidget();

    QList<QPoint> points;
    if (name.isEmpty()) {
        points = {QPoint(2, 2), QPoint(250, 50), QPoint(380, 110), QPoint(200, 390),
                  QPoint(470, 330)};
    } else {
        const QRect area = ControlNamed(form, name)->geometry();
        for (int y = area.top(); y <= area.bottom() && points.size() < 3; ++y) {
            for (int x = area.left(); x <= area.right() && points.size() < 3; x += 5) {
                if (!form.childAt(x, y))  // nothing that takes clicks lies over it here
                    points << QPoint(x, y);
            }
        }
    }
    QVERIFY(!points.isEmpty());
    for (const QPoint point : points) {
        QVERIFY(!form.childAt(point));
        ClickAt(form, point);
        QCOMPARE(Shown(form), before);
        QCOMPARE(form.focusWidget(), focus);
    }
}

void TestForm1Drill::keyboard_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Space on 問題１")
        << u"Command1"_s << int(Qt::Key_Space) << u"Text1=2 Text2=1 Text3=() Text4=2 on=Option1"_s;
    QTest::newRow("Space on 答え")
        << u"Command3"_s << int(Qt::Key_Space) << u"Text1=8 Text2=1 Text3=9 Text4=1 on=Option1"_s;
    QTest::newRow("Right arrow selects the next column")
        << u"Option1"_s << int(Qt::Key_Right) << u"Text1= Text2= Text3=() Text4=1 on=Option2"_s;
    QTest::newRow("Down arrow selects the practice row")
        << u"Option1"_s << int(Qt::Key_Down) << u"Text1= Text2= Text3=() Text4=1 on=Option15"_s;
    QTest::newRow("Typing into Text2 runs nothing")
        << u"Text2"_s << int(Qt::Key_5) << u"Text1=8 Text2=15 Text3=() Text4=1 on=Option1"_s;
    for (const auto& [key, name] :
         {std::pair{Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"}}) {
        const QString keyName = QString::fromLatin1(name);
        QTest::newRow(qPrintable(keyName + u" on 問題１"_s))
            << u"Command1"_s << int(key) << u"Text1=2 Text2=1 Text3=() Text4=2 on=Option1"_s;
        QTest::newRow(qPrintable(keyName + u" on 答え"_s))
            << u"Command3"_s << int(key) << u"Text1=8 Text2=1 Text3=9 Text4=1 on=Option1"_s;
        // Neither button is the window's default: in a box the key presses nothing.
        for (const QString& box : {u"Text1"_s, u"Text4"_s}) {
            QTest::newRow(qPrintable(keyName + u" in "_s + box + u" runs nothing"_s))
                << box << int(key) << u"Text1=8 Text2=1 Text3=() Text4=1 on=Option1"_s;
        }
        QTest::newRow(qPrintable(keyName + u" on a mode button runs nothing"_s))
            << u"Option1"_s << int(key) << u"Text1=8 Text2=1 Text3=() Text4=1 on=Option1"_s;
    }
}

// The buttons work from the keyboard as Qt's buttons do, and Return and Enter press a push
// button as Space does; an arrow key that moves the selection in the mode grid selects that
// mode.
void TestForm1Drill::keyboard() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, shown);
    ui::Form1 form;
    if (!ui::testing::ShowAndActivate(form))
        NUPURA_SKIP("the window cannot be activated on this platform");
    ClickOn(form, u"Command1"_s);
    QCOMPARE(Shown(form), u"Text1=8 Text2=1 Text3=() Text4=1 on=Option1"_s);
    ControlNamed(form, focus)->setFocus();
    if (focus.startsWith(u"Text"_s))
        qobject_cast<QLineEdit*>(ControlNamed(form, focus))->end(false);
    // Enter is the keypad's key.
    PressKey(form, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(Shown(form), shown);
}

void TestForm1Drill::heldKey_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    for (const auto& [key, name] : {std::pair{Qt::Key_Return, "Return"},
                                    {Qt::Key_Enter, "Enter"},
                                    {Qt::Key_Space, "Space"}}) {
        for (const QString& button : {u"Command1"_s, u"Command3"_s})
            QTest::addRow("%s held on %s", name, qPrintable(button)) << button << int(key);
    }
}

// A key held down on a push button presses it once, however often the keyboard repeats it: the
// window system sends the first press, then a release and a press marked as repeated for each
// repeat, then the last release.
void TestForm1Drill::heldKey() {
    QFETCH(QString, button);
    QFETCH(int, key);
    ui::Form1 form;
    if (!ui::testing::ShowAndActivate(form))
        NUPURA_SKIP("the window cannot be activated on this platform");
    auto* pushButton = qobject_cast<QPushButton*>(ControlNamed(form, button));
    pushButton->setFocus();
    QCOMPARE(FocusName(), button);
    QSignalSpy clicks(pushButton, &QAbstractButton::clicked);
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    const QString text = key == Qt::Key_Space ? u" "_s : u"\r"_s;
    const auto send = [&](QEvent::Type type, bool repeated) {
        QKeyEvent event(type, key, modifiers, text, repeated);
        QApplication::sendEvent(form.windowHandle(), &event);
    };
    send(QEvent::KeyPress, false);
    for (int repeat = 0; repeat < 5; ++repeat) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
    QCOMPARE(clicks.count(), 1);
    // One question asked, or none and one answer shown.
    QCOMPARE(Shown(form), button == u"Command1" ? u"Text1=8 Text2=1 Text3=() Text4=1 on=Option1"_s
                                                : u"Text1= Text2= Text3=1 Text4= on=Option1"_s);
}

void TestForm1Drill::inputMethod_data() {
    QTest::addColumn<QString>("name");
    for (const auto* name : {"Text1", "Text2", "Text3", "Text4"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Every box takes text from a Japanese input method: a preedit string, then its commit.
void TestForm1Drill::inputMethod() {
    QFETCH(QString, name);
    ui::Form1 form;
    form.SetBoxVisible(drill::Box::Text3, true);
    if (!ui::testing::ShowAndActivate(form))
        NUPURA_SKIP("the window cannot be activated on this platform");
    auto* box = qobject_cast<QLineEdit*>(ControlNamed(form, name));
    box->setFocus();
    QCOMPARE(FocusName(), name);
    QVERIFY(box->testAttribute(Qt::WA_InputMethodEnabled));
    QVERIFY(box->inputMethodQuery(Qt::ImEnabled).toBool());

    QInputMethodEvent preedit(u"ご"_s, {});
    QApplication::sendEvent(box, &preedit);
    QCOMPARE(box->text(), QString());
    QInputMethodEvent commit;
    commit.setCommitString(u"ごう"_s);
    QApplication::sendEvent(box, &commit);
    QCOMPARE(box->text(), u"ごう"_s);
    const drill::Box which = drill::kBoxes[name.back().digitValue() - 1];
    QCOMPARE(form.GetBoxText(which), std::string("ごう"));
}

// The drill's view of the window: texts and visibility stay apart, and turning a mode button
// on from code runs no drill operation.
void TestForm1Drill::drillView() {
    ui::Form1 form;
    QVERIFY(ui::testing::ShowAndWait(form));
    ClickOn(form, u"Command1"_s);
    QCOMPARE(Shown(form), u"Text1=8 Text2=1 Text3=() Text4=1 on=Option1"_s);

    form.SetModeButtonOn(drill::ModeButton::Option20);
    QCOMPARE(Shown(form), u"Text1=8 Text2=1 Text3=() Text4=1 on=Option20"_s);
    QVERIFY(form.IsModeButtonOn(drill::ModeButton::Option20));
    QVERIFY(!form.IsModeButtonOn(drill::ModeButton::Option1));

    form.SetBoxText(drill::Box::Text3, "42");
    QCOMPARE(Shown(form), u"Text1=8 Text2=1 Text3=(42) Text4=1 on=Option20"_s);
    form.SetBoxVisible(drill::Box::Text3, true);
    QCOMPARE(Shown(form), u"Text1=8 Text2=1 Text3=42 Text4=1 on=Option20"_s);
    QVERIFY(ControlNamed(form, u"Text3"_s)->isVisible());
    form.SetBoxVisible(drill::Box::Text1, false);
    QCOMPARE(Shown(form), u"Text1=(8) Text2=1 Text3=42 Text4=1 on=Option20"_s);
    QVERIFY(!ControlNamed(form, u"Text1"_s)->isVisible());
    form.SetBoxVisible(drill::Box::Text1, true);
    QCOMPARE(Shown(form), u"Text1=8 Text2=1 Text3=42 Text4=1 on=Option20"_s);
    QVERIFY(ControlNamed(form, u"Text1"_s)->isVisible());

    form.SetBoxText(drill::Box::Text1, "九九 9");
    QCOMPARE(form.GetBoxText(drill::Box::Text1), std::string("九九 9"));
    QCOMPARE(qobject_cast<QLineEdit*>(ControlNamed(form, u"Text1"_s))->text(), u"九九 9"_s);
}

QTEST_MAIN(TestForm1Drill)
#include "tst_form1_drill.moc"
