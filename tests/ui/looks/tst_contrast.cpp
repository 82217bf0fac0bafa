// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// WCAG 2's contrast ratio, held against figures worked out by hand from its definition. Red,
// green and blue weigh differently in a colour's luminance: the pure primaries, and a reddish
// ring on the grid's light yellow, tell each weight from the others.

#include <QTest>
#include <cmath>
#include <utility>

#include "ui/looks/contrast.h"

using namespace Qt::StringLiterals;

class TestContrast : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void isWcagsRatio_data();
    void isWcagsRatio();
};

void TestContrast::isWcagsRatio_data() {
    QTest::addColumn<QRgb>("a");
    QTest::addColumn<QRgb>("b");
    QTest::addColumn<double>("contrast");
    QTest::newRow("blackOnWhite") << qRgb(0, 0, 0) << qRgb(255, 255, 255) << 21.0;
    QTest::newRow("same") << qRgb(48, 140, 198) << qRgb(48, 140, 198) << 1.0;
    QTest::newRow("redOnBlack") << qRgb(255, 0, 0) << qRgb(0, 0, 0) << 5.252;
    QTest::newRow("greenOnBlack") << qRgb(0, 255, 0) << qRgb(0, 0, 0) << 15.304;
    QTest::newRow("blueOnBlack") << qRgb(0, 0, 255) << qRgb(0, 0, 0) << 2.444;
    QTest::newRow("greyOnWhite") << qRgb(128, 128, 128) << qRgb(255, 255, 255) << 3.949;
    // 4.52 with red's and blue's weights swapped: a mark this red would pass for the 4.5 it falls
    // short of.
    QTest::newRow("reddishRingOnLightYellow")
        << qRgb(200, 100, 100) << qRgb(255, 255, 192) << 3.719;
    // Below sRGB's linear threshold, 10/255, each channel is scaled, not raised to a power.
    QTest::newRow("nearBlackOnBlack") << qRgb(10, 10, 10) << qRgb(0, 0, 0) << 1.061;
}

// The same ratio either way round, within 0.005 of the figure worked out by hand.
void TestContrast::isWcagsRatio() {
    QFETCH(QRgb, a);
    QFETCH(QRgb, b);
    QFETCH(double, contrast);
    for (const auto& [first, second] : {std::pair(a, b), std::pair(b, a)}) {
        const double got = ui::Contrast(first, second);
        QVERIFY2(std::abs(got - contrast) <= 0.005,
                 qPrintable(u"%1 against %2: %3, not %4"_s.arg(first, 0, 16)
                                .arg(second, 0, 16)
                                .arg(got, 0, 'f', 4)
                                .arg(contrast, 0, 'f', 3)));
    }
}

QTEST_GUILESS_MAIN(TestContrast)
#include "tst_contrast.moc"
