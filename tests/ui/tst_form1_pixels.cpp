// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window at its own size, pixel for pixel, against reference images of it in the toolkit's
// ordinary light colours: at start-up, with a practice question and its sum, and with a test
// question, its answer and a typed first addend; and the same after the window has been grown,
// letterboxed and brought back to its own size.
//
// NUPURA_WRITE_REFERENCE=1 writes the images anew into tests/ui/reference/ instead of comparing;
// do that only for a change that is meant to change what the window shows.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include "tests/ui/form1_harness.h"
#include "ui/form1.h"

using namespace Qt::StringLiterals;

namespace {

using Steps = void (*)(QWidget&);

QImage Grab(QWidget& form) {
    return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int DifferingPixels(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return differing;
}

}  // namespace

class TestForm1Pixels : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void matchesReference_data();
    void matchesReference();
};

void TestForm1Pixels::initTestCase() {
    // A text cursor that does not blink is drawn the same in every grab.
    QApplication::setCursorFlashTime(0);
}

void TestForm1Pixels::matchesReference_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<Steps>("steps");
    QTest::newRow("start-up") << u"start_up"_s << Steps{[](QWidget&) {}};
    QTest::newRow("start-up, grown and brought back") << u"start_up"_s << Steps{[](QWidget& form) {
        QVERIFY(ui::testing::ResizeAndWait(form, {960, 792}));
        QVERIFY(ui::testing::ResizeAndWait(form, {1366, 768}));
        QVERIFY(ui::testing::ResizeAndWait(form, {480, 396}));
    }};
    QTest::newRow("practice question") << u"practice_question"_s << Steps{[](QWidget& form) {
        ui::testing::ClickOn(form, u"Option17"_s);
        ui::testing::ClickOn(form, u"Command1"_s);
    }};
    QTest::newRow("test answer, typed first addend")
        << u"test_answer_typed"_s << Steps{[](QWidget& form) {
               ui::testing::ClickOn(form, u"Option14"_s);
               ui::testing::ClickOn(form, u"Command1"_s);
               ui::testing::ClickOn(form, u"Command3"_s);
               ui::testing::TypeIntoText1(form, u"7"_s);
           }};
    QTest::newRow("test answer, typed first addend, at 2 × and brought back")
        << u"test_answer_typed"_s << Steps{[](QWidget& form) {
               QVERIFY(ui::testing::ResizeAndWait(form, {960, 792}));
               ui::testing::ClickOn(form, u"Option14"_s);
               ui::testing::ClickOn(form, u"Command1"_s);
               ui::testing::ClickOn(form, u"Command3"_s);
               ui::testing::TypeIntoText1(form, u"7"_s);
               QVERIFY(ui::testing::ResizeAndWait(form, {480, 396}));
           }};
}

void TestForm1Pixels::matchesReference() {
    QFETCH(QString, image);
    QFETCH(Steps, steps);
    ui::Form1 form;
    QVERIFY(ui::testing::ShowAndActivate(form));
    steps(form);
    if (QTest::currentTestFailed())
        return;
    QTest::qWait(0);
    const QImage grabbed = Grab(form);
    const QString path = QStringLiteral(NUPURA_REFERENCE_DIR) + u'/' + image + u".png"_s;
    if (qEnvironmentVariableIsSet("NUPURA_WRITE_REFERENCE")) {
        QDir().mkpath(QStringLiteral(NUPURA_REFERENCE_DIR));
        QVERIFY(grabbed.save(path));
        QSKIP("reference image written");
    }
    const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!reference.isNull(), qPrintable(u"no reference image "_s + path));
    QCOMPARE(grabbed.size(), reference.size());
    const int differing = DifferingPixels(grabbed, reference);
    if (differing != 0) {
        const QString actual = QDir::temp().filePath(image + u"_actual.png"_s);
        grabbed.save(actual);
        QFAIL(qPrintable(QString::number(differing) + u" pixels differ from "_s + path +
                         u"; the window as grabbed is in "_s + actual));
    }
}

QTEST_MAIN(TestForm1Pixels)
#include "tst_form1_pixels.moc"
