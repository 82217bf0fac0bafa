// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window at its own size, pixel for pixel, against reference images of it in the toolkit's
// ordinary light colours (tests/ui/reference_images.h has the images and the steps to each).

#include <QApplication>
#include <QTest>

#include "tests/ui/reference_images.h"
#include "ui/application.h"

class TestForm1Pixels : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void matchesReference_data();
    void matchesReference();
};

void TestForm1Pixels::initTestCase() {
    ui::SetUpApplication(*qApp);
    // A text cursor that does not blink is drawn the same in every grab.
    QApplication::setCursorFlashTime(0);
}

void TestForm1Pixels::matchesReference_data() {
    ui::testing::AddReferenceRows();
}

void TestForm1Pixels::matchesReference() {
    ui::testing::CheckReferenceRow();
}

QTEST_MAIN(TestForm1Pixels)
#include "tst_form1_pixels.moc"
