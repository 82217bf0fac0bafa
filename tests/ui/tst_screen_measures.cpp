// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window tests' own measures, on images drawn here: the check that a round mark shows whole
// sees a mark cut by a button's edges, at every size a style draws one, and passes a whole one.

#include <QImage>
#include <QPainter>
#include <QTest>
#include <array>
#include <cstddef>

#include "tests/ui/screen_measures.h"

using namespace Qt::StringLiterals;

class TestScreenMeasures : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void cutMarksAreSeen_data();
    void cutMarksAreSeen();
    void smallStyleRingsAreSeen_data();
    void smallStyleRingsAreSeen();
};

void TestScreenMeasures::cutMarksAreSeen_data() {
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("drawnAt");  // the side the style draws it at, scaled to the diameter
    QTest::addColumn<int>("from");     // the first of the circle's columns that shows
    QTest::addColumn<int>("shown");    // how many of its columns show
    QTest::addColumn<bool>("whole");
    for (const int diameter : {10, 12, 14, 16, 28, 40}) {
        QTest::addRow("%d pixels, whole", diameter)
            << diameter << diameter << 0 << diameter << true;
        QTest::addRow("%d pixels, a quarter cut", diameter)
            << diameter << diameter << 0 << diameter * 3 / 4 << false;
        QTest::addRow("%d pixels, half cut", diameter)
            << diameter << diameter << 0 << diameter / 2 << false;
        QTest::addRow("%d pixels, an eighth cut on either side", diameter)
            << diameter << diameter << diameter / 8 << diameter - diameter / 4 << false;
    }
    // A 20-pixel mark drawn smaller, as a mode button draws Breeze's: its smoothing leaves faint
    // pixels far along every edge of a whole circle.
    for (const int diameter : {9, 11}) {
        QTest::addRow("20 pixels drawn at %d, whole", diameter)
            << diameter << 20 << 0 << diameter << true;
        QTest::addRow("20 pixels drawn at %d, an eighth cut", diameter)
            << diameter << 20 << 0 << diameter * 7 / 8 << false;
    }
}

// The check on a ring and dot drawn as a style draws them, smoothed, whole or with part of it cut
// off as a button's edges cut a mark wider than the button.
void TestScreenMeasures::cutMarksAreSeen() {
    QFETCH(int, diameter);
    QFETCH(int, drawnAt);
    QFETCH(int, from);
    QFETCH(int, shown);
    QFETCH(bool, whole);
    const QRgb background = qRgb(255, 255, 192);
    QImage image(diameter + 6, diameter + 8, QImage::Format_RGB32);
    image.fill(background);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // A mode button keeps the mark to its square, as a style's smoothing may spill past it.
        painter.setClipRect(3 + from, 4, shown, diameter);
        painter.translate(3, 4);
        painter.scale(static_cast<double>(diameter) / drawnAt,
                      static_cast<double>(diameter) / drawnAt);
        painter.setPen(QPen(QColor(120, 120, 120), 1));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(0.5, 0.5, drawnAt - 1, drawnAt - 1));
        painter.setBrush(Qt::black);
        painter.drawEllipse(
            QRectF(0, 0, drawnAt, drawnAt)
                .adjusted(drawnAt / 3.0, drawnAt / 3.0, -drawnAt / 3.0, -drawnAt / 3.0));
    }
    const auto fault = ui::testing::MarkFault(image, image.rect(), background);
    QVERIFY2(fault.has_value() != whole, qPrintable(fault.value_or(u"whole"_s)));
}

// An off mark 9 pixels across, as Breeze drew it in a cell at 1 × on a real desktop: its sides end
// in a fringe a level or two off the cell's colour, which leaves a whole ring round and a cut one
// straight.
namespace {

constexpr QRgb kCellOfTheRing = 0xFFFFFFC0;
constexpr std::array<QRgb, 81> kStyleRing9 = {
    0xFFFFFFC0, 0xFFFDFDBF, 0xFFAFBA8D, 0xFF708467, 0xFF556D53, 0xFF708467, 0xFFB0BB8E, 0xFFFDFDBF,
    0xFFFFFFC0, 0xFFFDFDBF, 0xFF7F9171, 0xFF839380, 0xFFCFD4CF, 0xFFE8E9E8, 0xFFCFD4CF, 0xFF839380,
    0xFF7F9171, 0xFFFDFDBF, 0xFFAFBA8D, 0xFF839380, 0xFFEFEFEF, 0xFFEFEFEF, 0xFFEFEFEF, 0xFFEFEFEF,
    0xFFEFEFEF, 0xFF829380, 0xFFB0BB8E, 0xFF708467, 0xFFCFD4CF, 0xFFEFEFEF, 0xFFEFEFEF, 0xFFEFEFEF,
    0xFFEFEFEF, 0xFFEFEFEF, 0xFFCFD4CF, 0xFF718568, 0xFF556D53, 0xFFE8E9E8, 0xFFEFEFEF, 0xFFEFEFEF,
    0xFFEFEFEF, 0xFFEFEFEF, 0xFFEFEFEF, 0xFFE7E8E7, 0xFF556D53, 0xFF708467, 0xFFCFD4CF, 0xFFEFEFEF,
    0xFFEFEFEF, 0xFFEFEFEF, 0xFFEFEFEF, 0xFFEFEFEF, 0xFFCFD4CF, 0xFF718568, 0xFFAFBA8D, 0xFF839380,
    0xFFEFEFEF, 0xFFEFEFEF, 0xFFEFEFEF, 0xFFEFEFEF, 0xFFEFEFEF, 0xFF829380, 0xFFB0BB8E, 0xFFFDFDBF,
    0xFF7F9171, 0xFF829380, 0xFFCFD4CF, 0xFFE7E8E7, 0xFFCFD4CF, 0xFF829380, 0xFF7F9171, 0xFFFDFDBF,
    0xFFFFFFC0, 0xFFFDFDBF, 0xFFB0BB8E, 0xFF718568, 0xFF556D53, 0xFF718568, 0xFFB0BB8E, 0xFFFEFEBF,
    0xFFFFFFC0,
};

}  // namespace

void TestScreenMeasures::smallStyleRingsAreSeen_data() {
    QTest::addColumn<int>("shown");  // how many of the ring's 9 columns show, from its left
    QTest::addColumn<bool>("whole");
    QTest::newRow("whole") << 9 << true;
    QTest::newRow("a quarter cut") << 7 << false;
    QTest::newRow("half cut") << 5 << false;
}

void TestScreenMeasures::smallStyleRingsAreSeen() {
    QFETCH(int, shown);
    QFETCH(bool, whole);
    QImage image(15, 15, QImage::Format_RGB32);
    image.fill(kCellOfTheRing);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < shown; ++x)
            image.setPixel(3 + x, 3 + y, kStyleRing9[static_cast<std::size_t>(y * 9 + x)]);
    }
    const auto fault = ui::testing::MarkFault(image, image.rect(), kCellOfTheRing);
    QVERIFY2(fault.has_value() != whole, qPrintable(fault.value_or(u"whole"_s)));
}

QTEST_MAIN(TestScreenMeasures)
#include "tst_screen_measures.moc"
