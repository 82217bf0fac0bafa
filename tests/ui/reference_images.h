// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The reference images of the window at its own size, in the toolkit's ordinary light colours,
// and the steps that bring a new window to each: at start-up, with a practice question and its
// sum, and with a test question, its answer and a typed first addend; and the same after the
// window has been grown, letterboxed and brought back to its own size.
//
// NUPURA_WRITE_REFERENCE=1 writes the images anew into tests/ui/reference/ instead of comparing;
// do that only for a change that is meant to change what the window shows.

#include <QDir>
#include <QImage>
#include <QTest>

#include "tests/skip.h"
#include "tests/ui/form1_harness.h"
#include "ui/form1.h"

namespace ui::testing {

using Steps = void (*)(QWidget&);

// One row for each way to a reference image, with the columns "image" and "steps".
inline void AddReferenceRows() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<Steps>("steps");
    QTest::newRow("start-up") << u"start_up"_s << Steps{[](QWidget&) {}};
    QTest::newRow("start-up, grown and brought back") << u"start_up"_s << Steps{[](QWidget& form) {
        QVERIFY(ResizeAndWait(form, {960, 792}));
        QVERIFY(ResizeAndWait(form, {1366, 768}));
        QVERIFY(ResizeAndWait(form, {480, 396}));
    }};
    QTest::newRow("practice question") << u"practice_question"_s << Steps{[](QWidget& form) {
        ClickOn(form, u"Option17"_s);
        ClickOn(form, u"Command1"_s);
    }};
    QTest::newRow("test answer, typed first addend")
        << u"test_answer_typed"_s << Steps{[](QWidget& form) {
               ClickOn(form, u"Option14"_s);
               ClickOn(form, u"Command1"_s);
               ClickOn(form, u"Command3"_s);
               TypeIntoText1(form, u"7"_s);
           }};
    QTest::newRow("test answer, typed first addend, at 2 × and brought back")
        << u"test_answer_typed"_s << Steps{[](QWidget& form) {
               QVERIFY(ResizeAndWait(form, {960, 792}));
               ClickOn(form, u"Option14"_s);
               ClickOn(form, u"Command1"_s);
               ClickOn(form, u"Command3"_s);
               TypeIntoText1(form, u"7"_s);
               QVERIFY(ResizeAndWait(form, {480, 396}));
           }};
}

inline int DifferingPixels(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return differing;
}

// Checks the shown window pixel for pixel against a reference image (or writes it anew).
inline void CheckAgainstReference(QWidget& form, const QString& image) {
    QTest::qWait(0);
    const QImage grabbed = Grab(form);
    const QString path = QStringLiteral(NUPURA_REFERENCE_DIR) + u'/' + image + u".png"_s;
    if (qEnvironmentVariableIsSet("NUPURA_WRITE_REFERENCE")) {
        QDir().mkpath(QStringLiteral(NUPURA_REFERENCE_DIR));
        QVERIFY(grabbed.save(path));
        NUPURA_SKIP("reference image written");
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

// A new window, shown and active, brought by the steps to the image and checked against it.
inline void CheckReferenceRow() {
    QFETCH(QString, image);
    QFETCH(Steps, steps);
    Form1 form;
    QVERIFY(ShowAndActivate(form));
    steps(form);
    if (QTest::currentTestFailed())
        return;
    CheckAgainstReference(form, image);
}

}  // namespace ui::testing
