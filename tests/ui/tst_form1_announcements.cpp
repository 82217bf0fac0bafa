// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What Form1 tells a listening screen reader after each question and answer. Qt's accessibility
// is active only where a screen reader could listen: this test runs on the X server of
// scripts/with-xvfb with an AT-SPI bus of its own (scripts/with-atspi-bus), where Qt's bridge
// comes on, and takes every accessibility event before the bridge does. tst_form1_desktop shows
// that nothing of this runs while no one listens.

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "tests/skip.h"
#include "tests/ui/form1_harness.h"
#include "ui/application.h"
#include "ui/form1.h"

using namespace Qt::StringLiterals;
using ui::testing::ClickOn;
using ui::testing::Shown;

namespace {

// What the window announced, in order.
QStringList announced;
// Every event's kind, with its control's name: "Focus Text4".
QStringList events;
void RecordAnnouncement(QAccessibleEvent* event) {
    if (const QObject* source = event->object()) {
        const auto kind = event->type() == QAccessible::Focus            ? "Focus"
                          : event->type() == QAccessible::TextCaretMoved ? "TextCaretMoved"
                          : event->type() == QAccessible::TextSelectionChanged
                              ? "TextSelectionChanged"
                              : "other";
        events << QString::fromLatin1(kind) + u' ' + source->objectName();
    }
    if (const QString said = ui::testing::AnnouncementIn(event); !said.isNull())
        announced << said;
}

// The window's accessible children in their order: each control by its name, the notification
// object as "(notification)".
QStringList AccessibleChildren(ui::Form1& form) {
    QStringList children;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    for (int n = 0; n < window->childCount(); ++n) {
        QAccessibleInterface* child = window->child(n);
        children << (child->role() == QAccessible::Notification ? u"(notification)"_s
                                                                : child->object()->objectName());
    }
    return children;
}

// Clicks the named control, or, for "Text1=5", clicks into Text1 and types 5 over its text (for
// "Text1=", empties it).
void Do(ui::Form1& form, const QString& step) {
    const qsizetype equals = step.indexOf(u'=');
    if (equals < 0) {
        ClickOn(form, step);
        return;
    }
    const QString name = step.left(equals);
    const QString typed = step.mid(equals + 1);
    auto* box = qobject_cast<QLineEdit*>(ui::testing::ControlNamed(form, name));
    ClickOn(form, name);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, typed);
    QCOMPARE(box->text(), typed);
}

constexpr int kCountLimit = 32767;

}  // namespace

class TestForm1Announcements : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void announcements_data();
    void announcements();
    void firstFocusOnEmptyBox_data();
    void firstFocusOnEmptyBox();
};

void TestForm1Announcements::initTestCase() {
    ui::SetUpApplication(*qApp);
    ui::Form1 form;  // the bridge comes on with the first window
    QVERIFY(ui::testing::ShowAndWait(form));
    QTRY_VERIFY2(QAccessible::isActive(), "Qt's accessibility never came on");
    QAccessible::installUpdateHandler(RecordAnnouncement);
}

void TestForm1Announcements::cleanupTestCase() {
    QAccessible::installUpdateHandler(nullptr);
}

void TestForm1Announcements::announcements_data() {
    QTest::addColumn<int>("questionsFirst");  // asked before the steps, their words unchecked
    QTest::addColumn<QStringList>("steps");   // see Do()
    QTest::addColumn<QStringList>("said");    // after each step, empty for nothing
    // The draws are those of every run: first addends 8, 2, 9, …; see tst_form1_drill.
    // 答え is heard each time it is pressed, also where it shows nothing new.
    QTest::newRow("本番 一の段: question, answer, answer again, question")
        << 0 << QStringList{u"Command1"_s, u"Command3"_s, u"Command3"_s, u"Command1"_s}
        << QStringList{u"8 たす 1 は"_s, u"8 たす 1 は 9"_s, u"8 たす 1 は 9"_s, u"2 たす 1 は"_s};
    QTest::newRow("本番 十の段: a two-digit second addend")
        << 0 << QStringList{u"Option10"_s, u"Command1"_s, u"Command3"_s}
        << QStringList{QString(), u"8 たす 10 は"_s, u"8 たす 10 は 18"_s};
    QTest::newRow("本番 二桁②: two-digit addends, a three-digit sum")
        << 0 << QStringList{u"Option14"_s, u"Command1"_s, u"Command3"_s}
        << QStringList{QString(), u"22 たす 91 は"_s, u"22 たす 91 は 113"_s};
    // 答え shows nothing new where the question showed the sum already, and is heard all the same.
    QTest::newRow("練習 三の段: the sum with the question, then 答え")
        << 0 << QStringList{u"Option17"_s, u"Command1"_s, u"Command1"_s, u"Command3"_s}
        << QStringList{QString(), u"1 たす 3 は 4"_s, u"2 たす 3 は 5"_s, u"2 たす 3 は 5"_s};
    QTest::newRow("練習 二桁①") << 0 << QStringList{u"Option26"_s, u"Command1"_s}
                                << QStringList{QString(), u"22 たす 10 は 32"_s};
    // The boxes as they stand, not the drill's addends.
    QTest::newRow("答え before any question, twice: the sum alone")
        << 0 << QStringList{u"Command3"_s, u"Command3"_s} << QStringList{u"1"_s, u"1"_s};
    QTest::newRow("答え beside boxes a mode button emptied: the sum alone")
        << 0 << QStringList{u"Command1"_s, u"Option5"_s, u"Command3"_s}
        << QStringList{u"8 たす 1 は"_s, QString(), u"13"_s};
    QTest::newRow("Text1 typed over, then 答え")
        << 0 << QStringList{u"Command1"_s, u"Text1=5"_s, u"Command3"_s}
        << QStringList{u"8 たす 1 は"_s, QString(), u"5 たす 1 は 9"_s};
    // The sum row as the boxes show it, typed over after the answer: 5 ＋ 1 ＝ 9.
    QTest::newRow("answered, Text1 typed over, then 答え again")
        << 0 << QStringList{u"Command1"_s, u"Command3"_s, u"Text1=5"_s, u"Command3"_s}
        << QStringList{u"8 たす 1 は"_s, u"8 たす 1 は 9"_s, QString(), u"5 たす 1 は 9"_s};
    QTest::newRow("Text1 emptied, then 答え")
        << 0 << QStringList{u"Command1"_s, u"Text1="_s, u"Command3"_s}
        << QStringList{u"8 たす 1 は"_s, QString(), u"たす 1 は 9"_s};
    // The 15th and 16th questions are both 9 + 1: the second 答え only shows the sum again.
    QTest::newRow("本番 一の段: the same question twice")
        << 15 << QStringList{u"Command3"_s, u"Command1"_s, u"Command3"_s}
        << QStringList{u"9 たす 1 は 10"_s, u"9 たす 1 は"_s, u"9 たす 1 は 10"_s};
    // Past the count's end 問題１ changes nothing, and says nothing; 答え is heard each time.
    QTest::newRow("the count's end")
        << kCountLimit
        << QStringList{u"Command1"_s, u"Command3"_s, u"Command1"_s, u"Command3"_s, u"Command1"_s}
        << QStringList{QString(), u"2 たす 1 は 3"_s, QString(), u"2 たす 1 は 3"_s, QString()};
}

// After each answer, and each question that changes what the window shows, a listening screen
// reader is told, once and politely, the sum line as the boxes now show it; choosing a mode, or a
// question that changes nothing, tells it nothing. Through all of it the window's accessible
// children keep their order, with the notification object, once there is one, first.
void TestForm1Announcements::announcements() {
    QFETCH(int, questionsFirst);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, said);
    ui::Form1 form;
    const QStringList controls = AccessibleChildren(form);
    [[maybe_unused]] bool announcedYet = false;  // read only where there is a notification object
    if (questionsFirst > 0) {
        auto* question = qobject_cast<QPushButton*>(ui::testing::ControlNamed(form, u"Command1"_s));
        for (int n = 0; n < questionsFirst; ++n)
            question->click();
        const auto* count = qobject_cast<QLineEdit*>(ui::testing::ControlNamed(form, u"Text4"_s));
        QCOMPARE(count->text(), QString::number(questionsFirst));
        announcedYet = true;
    }
    QVERIFY(ui::testing::ShowAndWait(form));
    for (qsizetype n = 0; n < steps.size(); ++n) {
        announced.clear();
        Do(form, steps[n]);
        if (QTest::currentTestFailed())
            return;
        const QStringList expected = said[n].isEmpty() ? QStringList() : QStringList{said[n]};
        QVERIFY2(announced == expected, qPrintable(steps[n] + u": "_s + announced.join(u" / "_s) +
                                                   u" after "_s + Shown(form)));
        announcedYet = announcedYet || !expected.isEmpty();
        QStringList children = controls;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        if (announcedYet)
            children.prepend(u"(notification)"_s);
#endif
        QCOMPARE(AccessibleChildren(form), children);
    }
}

void TestForm1Announcements::firstFocusOnEmptyBox_data() {
    QTest::addColumn<int>("tabs");  // from Text1
    QTest::addColumn<QString>("box");
    QTest::newRow("Text2") << 1 << u"Text2"_s;
    QTest::newRow("Text4, which the drill never writes") << 5 << u"Text4"_s;
}

// The first Tab onto a box that is still empty tells a screen reader only that the box took the
// focus: a caret moved in a focused box before its focus event makes Orca take the box for the
// focus already, and say nothing.
void TestForm1Announcements::firstFocusOnEmptyBox() {
    QFETCH(int, tabs);
    QFETCH(QString, box);
    ui::Form1 form;
    if (!ui::testing::ShowAndActivate(form))
        NUPURA_SKIP("the window cannot be activated here");
    QCOMPARE(ui::testing::FocusName(), u"Text1"_s);
    events.clear();
    for (int n = 0; n < tabs; ++n)
        ui::testing::PressKey(form, Qt::Key_Tab);
    QCOMPARE(ui::testing::FocusName(), box);
    const QStringList ofBox = events.filter(QRegularExpression(u" "_s + box + u"$"_s));
    QVERIFY2(!ofBox.contains(u"TextCaretMoved "_s + box), qPrintable(ofBox.join(u", "_s)));
    QVERIFY2(ofBox.contains(u"Focus "_s + box), qPrintable(ofBox.join(u", "_s)));
}

QTEST_MAIN(TestForm1Announcements)
#include "tst_form1_announcements.moc"
