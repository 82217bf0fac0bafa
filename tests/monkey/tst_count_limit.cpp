// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The count's end, reached through the window: 32,767 questions through 問題１, then more.
//
// Past the end a question runs no part of itself: the count stays, and neither the boxes nor the
// drill's addends change. The addends do not show until 答え reveals their sum, and no draw can
// show at all, since no question ever runs again; so the test keeps a twin window that has been
// asked exactly as many questions and compares the two after everything the first one is put
// through. Both windows' generators start from the same state, so up to the end they show the
// same questions; after it, whatever a further question had changed inside the first window
// would show as a difference once a mode button and 答え are clicked in both.

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "tests/skip.h"
#include "tests/ui/form1_harness.h"
#include "ui/application.h"
#include "ui/form1.h"

using namespace Qt::StringLiterals;
using ui::testing::ClickOn;
using ui::testing::ControlNamed;
using ui::testing::Shown;

namespace {

constexpr int kCountLimit = 32767;

// How a question is asked past the end.
enum class Asking { Click, DoubleClick, SpaceKey };

// What both windows are put through before the further questions: controls to click, and text
// typed over the last one when it is a box.
struct Setup {
    QStringList clicks;
    QString typed;
};

QString TextOf(const ui::Form1& form, const QString& box) {
    return qobject_cast<QLineEdit*>(ControlNamed(form, box))->text();
}

}  // namespace

Q_DECLARE_METATYPE(Asking)
Q_DECLARE_METATYPE(Setup)

class TestCountLimit : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void furtherQuestionsChangeNothing_data();
    void furtherQuestionsChangeNothing();
    void modeButtonsAndAnswerStillWork_data();
    void modeButtonsAndAnswerStillWork();

  private:
    static void AskAgain(ui::Form1& form, Asking how);

    std::unique_ptr<ui::Form1> asked_;  // asked further questions past the end
    std::unique_ptr<ui::Form1> twin_;   // asked exactly kCountLimit questions
    int lastFirstAddend_ = 0;           // of the last question, asked in Option1
};

void TestCountLimit::initTestCase() {
    ui::SetUpApplication(*qApp);
    asked_ = std::make_unique<ui::Form1>();
    twin_ = std::make_unique<ui::Form1>();
    auto* question = qobject_cast<QPushButton*>(ControlNamed(*asked_, u"Command1"_s));
    auto* twinQuestion = qobject_cast<QPushButton*>(ControlNamed(*twin_, u"Command1"_s));
    for (int n = 1; n <= kCountLimit; ++n) {
        // A click repaints its button at once in a window on the screen, which makes up most of
        // the time of a question; so the windows come on the screen only for the last questions.
        if (n == kCountLimit - 255) {
            QVERIFY(ui::testing::ShowAndWait(*twin_));
            QVERIFY(ui::testing::ShowAndWait(*asked_));
        }
        QTest::mouseClick(question, Qt::LeftButton);
        QTest::mouseClick(twinQuestion, Qt::LeftButton);
        if (TextOf(*asked_, u"Text4"_s) != QString::number(n))
            QFAIL(qPrintable(u"question "_s + QString::number(n) + u": "_s + Shown(*asked_)));
        if (n % 1024 == 0 || n == kCountLimit) {
            QCOMPARE(Shown(*asked_), Shown(*twin_));
            QCoreApplication::processEvents();  // paint now and then, as the event loop would
        }
    }
    QCOMPARE(TextOf(*asked_, u"Text4"_s), u"32767"_s);
    lastFirstAddend_ = TextOf(*asked_, u"Text1"_s).toInt();
    QVERIFY(lastFirstAddend_ >= 1 && lastFirstAddend_ <= 9);
}

void TestCountLimit::cleanupTestCase() {
    asked_.reset();
    twin_.reset();
}

void TestCountLimit::AskAgain(ui::Form1& form, Asking how) {
    switch (how) {
        case Asking::Click:
            ClickOn(form, u"Command1"_s);
            break;
        case Asking::DoubleClick:
            QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {},
                               ControlNamed(form, u"Command1"_s)->geometry().center());
            break;
        case Asking::SpaceKey:
            ControlNamed(form, u"Command1"_s)->setFocus();
            ui::testing::PressKey(form, Qt::Key_Space);
            break;
    }
}

void TestCountLimit::furtherQuestionsChangeNothing_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<Asking>("how");
    QTest::newRow("right at the end, clicked") << Setup{} << Asking::Click;
    QTest::newRow("right at the end, double-clicked") << Setup{} << Asking::DoubleClick;
    QTest::newRow("right at the end, Space") << Setup{} << Asking::SpaceKey;
    QTest::newRow("sum revealed") << Setup{{u"Command3"_s}, {}} << Asking::Click;
    // Were the question to run on, the first draw would equal Text1 and be drawn again.
    QTest::newRow("first addend typed over") << Setup{{u"Text1"_s}, u"7"_s} << Asking::Click;
    QTest::newRow("count typed over") << Setup{{u"Text4"_s}, u"0"_s} << Asking::SpaceKey;
    QTest::newRow("practice column") << Setup{{u"Option17"_s}, {}} << Asking::Click;
    QTest::newRow("practice column, sum revealed")
        << Setup{{u"Option17"_s, u"Command3"_s}, {}} << Asking::DoubleClick;
    QTest::newRow("two-digit column") << Setup{{u"Option14"_s}, {}} << Asking::Click;
}

// Each row puts both windows through the same setup and then asks the first one further
// questions, which must leave it showing exactly what its twin shows.
void TestCountLimit::furtherQuestionsChangeNothing() {
    QFETCH(Setup, setup);
    QFETCH(Asking, how);
    for (ui::Form1* form : {twin_.get(), asked_.get()}) {
        if (!ui::testing::ShowAndActivate(*form))
            NUPURA_SKIP("the window cannot be activated on this platform");
        for (const QString& name : setup.clicks)
            ClickOn(*form, name);
        if (!setup.typed.isEmpty()) {
            QTest::keyClick(form->windowHandle(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(ControlNamed(*form, setup.clicks.back()), setup.typed);
            QCOMPARE(TextOf(*form, setup.clicks.back()), setup.typed);
        }
    }
    const QString before = Shown(*asked_);
    QCOMPARE(before, Shown(*twin_));
    for (int n = 0; n < 100; ++n) {
        AskAgain(*asked_, how);
        QCOMPARE(Shown(*asked_), before);
    }
    QCOMPARE(Shown(*asked_), Shown(*twin_));
}

void TestCountLimit::modeButtonsAndAnswerStillWork_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("column");
    for (int column = 1; column <= 13; ++column) {
        const QString test = u"Option"_s + QString::number(column == 13 ? 14 : column);
        QTest::newRow(qPrintable(test)) << test << column;
    }
    for (int column = 1; column <= 13; ++column) {
        const QString practice = u"Option"_s + QString::number(column + 14);
        QTest::newRow(qPrintable(practice)) << practice << 0;
    }
}

// Past the end a mode button still turns on and empties the boxes, and 答え still reveals the
// sum of the addends: the last question's first addend, and the second addend that start-up or
// the test row's columns 1 to 10 set. The twin, put through the same clicks, shows the same.
void TestCountLimit::modeButtonsAndAnswerStillWork() {
    QFETCH(QString, button);
    QFETCH(int, column);
    for (ui::Form1* form : {twin_.get(), asked_.get()}) {
        ClickOn(*form, u"Command1"_s);  // refused, in both
        ClickOn(*form, button);
        for (const QString& box : {u"Text1"_s, u"Text2"_s, u"Text3"_s})
            QCOMPARE(TextOf(*form, box), QString());
        QVERIFY(Shown(*form).endsWith(u" on="_s + button));
        ClickOn(*form, u"Command3"_s);
    }
    const auto* sum = qobject_cast<QLineEdit*>(ControlNamed(*asked_, u"Text3"_s));
    QVERIFY(sum->isVisibleTo(asked_.get()));
    if (column >= 1 && column <= 10)
        QCOMPARE(sum->text(), QString::number(lastFirstAddend_ + column));
    QCOMPARE(Shown(*asked_), Shown(*twin_));
}

QTEST_MAIN(TestCountLimit)
#include "tst_count_limit.moc"
