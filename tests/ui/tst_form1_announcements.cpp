// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What Form1 tells a listening screen reader after each question and answer. Qt's accessibility
// is active only where a screen reader could listen: this test runs on the X server of
// scripts/with-xvfb with an AT-SPI bus of its own (scripts/with-atspi-bus), where Qt's bridge
// comes on, and takes every accessibility event before the bridge does. tst_form1_desktop shows
// that nothing of this runs while no one listens.

#include <QAccessible>
#include <QRegularExpression>
#include <QTest>

#include "tests/skip.h"
#include "tests/ui/form1_harness.h"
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
    ui::Form1 form;  // the bridge comes on with the first window
    QVERIFY(ui::testing::ShowAndWait(form));
    QTRY_VERIFY2(QAccessible::isActive(), "Qt's accessibility never came on");
    QAccessible::installUpdateHandler(RecordAnnouncement);
}

void TestForm1Announcements::cleanupTestCase() {
    QAccessible::installUpdateHandler(nullptr);
}

void TestForm1Announcements::announcements_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("said");  // after each click, empty for nothing
    // The draws are those of every run: first addends 8, 2, 9, …; see tst_form1_drill.
    QTest::newRow("本番 一の段: question, answer, question")
        << QStringList{u"Command1"_s, u"Command3"_s, u"Command1"_s}
        << QStringList{u"8 たす 1 は"_s, u"8 たす 1 は 9"_s, u"2 たす 1 は"_s};
    QTest::newRow("本番 十の段: a two-digit second addend")
        << QStringList{u"Option10"_s, u"Command1"_s, u"Command3"_s}
        << QStringList{QString(), u"8 たす 10 は"_s, u"8 たす 10 は 18"_s};
    QTest::newRow("本番 二桁②: two-digit addends, a three-digit sum")
        << QStringList{u"Option14"_s, u"Command1"_s, u"Command3"_s}
        << QStringList{QString(), u"22 たす 91 は"_s, u"22 たす 91 は 113"_s};
    QTest::newRow("練習 三の段: the sum with the question")
        << QStringList{u"Option17"_s, u"Command1"_s, u"Command1"_s, u"Command3"_s}
        << QStringList{QString(), u"1 たす 3 は 4"_s, u"2 たす 3 は 5"_s, u"2 たす 3 は 5"_s};
    QTest::newRow("練習 二桁①") << QStringList{u"Option26"_s, u"Command1"_s}
                                << QStringList{QString(), u"22 たす 10 は 32"_s};
    QTest::newRow("答え before any question")
        << QStringList{u"Command3"_s} << QStringList{u"0 たす 1 は 1"_s};
}

// After each question and each answer a listening screen reader is told, once and politely, the
// sum the window now shows; choosing a mode tells it nothing.
void TestForm1Announcements::announcements() {
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, said);
    ui::Form1 form;
    QVERIFY(ui::testing::ShowAndWait(form));
    for (qsizetype n = 0; n < clicks.size(); ++n) {
        announced.clear();
        ClickOn(form, clicks[n]);
        const QStringList expected = said[n].isEmpty() ? QStringList() : QStringList{said[n]};
        QVERIFY2(announced == expected, qPrintable(clicks[n] + u": "_s + announced.join(u" / "_s) +
                                                   u" after "_s + Shown(form)));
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
