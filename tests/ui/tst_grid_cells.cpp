// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a grid cell leaves clear of its lines, and a caption fitted into that room: the cases the
// window's own grid does not show, a line across the area's own edge, a side with no line, and a
// caption that cannot be narrowed far enough.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <vector>

#include "ui/application.h"
#include "ui/fonts.h"
#include "ui/looks/caption_fit.h"

using namespace Qt::StringLiterals;

class TestGridCells : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void clearOfLines_data();
    void clearOfLines();
    void fitCaption_data();
    void fitCaption();
};

void TestGridCells::initTestCase() {
    ui::SetUpApplication(*qApp);
}

using Lines = std::vector<QRect>;

void TestGridCells::clearOfLines_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QRect>("clear");
    // A cell from x 11 to 39 and y 11 to 29 between lines one pixel wide.
    const Lines cell = {QRect(0, 10, 60, 1), QRect(0, 30, 60, 1), QRect(10, 0, 1, 50),
                        QRect(40, 0, 1, 50)};
    QTest::newRow("inside, a pixel clear")
        << QRect(15, 12, 10, 16) << cell << 1 << QRect(15, 12, 10, 16);
    QTest::newRow("inside, next to the line below")
        << QRect(15, 14, 10, 16) << cell << 1 << QRect(15, 14, 10, 15);
    QTest::newRow("on the line above, a pixel clear")
        << QRect(15, 10, 10, 16) << cell << 1 << QRect(15, 12, 10, 14);
    QTest::newRow("over the whole cell, two pixels clear")
        << QRect(8, 8, 40, 26) << cell << 2 << QRect(13, 13, 25, 15);
    QTest::newRow("up to the lines") << QRect(8, 8, 40, 26) << cell << 0 << QRect(11, 11, 29, 19);
    // Lines of three pixels, as the window draws them grown.
    QTest::newRow("thick lines") << QRect(0, 0, 60, 40)
                                 << Lines{QRect(0, 9, 60, 3), QRect(0, 29, 60, 3)} << 1
                                 << QRect(0, 13, 60, 15);
    QTest::newRow("no line left or right")
        << QRect(0, 12, 60, 16) << Lines{cell[0], cell[1]} << 1 << QRect(0, 12, 60, 16);
    // A line across the area but beside its centre bounds nothing.
    QTest::newRow("a line that misses the centre")
        << QRect(15, 12, 10, 16) << Lines{QRect(30, 0, 30, 1)} << 1 << QRect(15, 12, 10, 16);
}

void TestGridCells::clearOfLines() {
    QFETCH(QRect, area);
    QFETCH(Lines, lines);
    QFETCH(int, gap);
    QFETCH(QRect, clear);
    QCOMPARE(ui::ClearOfLines(area, lines, gap), clear);
}

void TestGridCells::fitCaption_data() {
    QTest::addColumn<QRect>("clear");
    QTest::addColumn<bool>("narrower");
    QTest::addColumn<bool>("smaller");
    // 本番 at 9 points is about 23 × 11 pixels of glyphs.
    QTest::newRow("room enough") << QRect(2, 2, 40, 20) << false << false;
    QTest::newRow("a little narrow") << QRect(2, 2, 21, 13) << true << false;
    QTest::newRow("too low") << QRect(2, 2, 40, 8) << false << true;
    QTest::newRow("far too narrow") << QRect(2, 2, 12, 13) << true << true;
}

// The caption's glyphs, drawn as a label draws it with the fitted font and margins, lie inside
// the room; its font is narrowed or made smaller only where the room asks it.
void TestGridCells::fitCaption() {
    QFETCH(QRect, clear);
    QFETCH(bool, narrower);
    QFETCH(bool, smaller);
    QFont font = ui::DefaultFont();
    font.setPointSizeF(9);
    const QString caption = u"本番"_s;
    const ui::FittedCaption fitted = ui::FitCaption(caption, font, clear, 1);
    QCOMPARE(
        fitted.font.stretch() != QFont::AnyStretch && fitted.font.stretch() < QFont::Unstretched,
        narrower);
    QCOMPARE(fitted.font.pointSizeF() < font.pointSizeF(), smaller);

    QImage image(80, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(fitted.font);
        painter.drawText(QRect(QPoint(fitted.margins.left(), fitted.margins.top()),
                               QPoint(image.width() - 1, image.height() - 1)),
                         Qt::AlignLeft | Qt::AlignTop, caption);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!ink.isEmpty());
    QVERIFY2(clear.contains(ink), qPrintable(u"glyphs at %1,%2 %3 × %4"_s.arg(ink.x())
                                                 .arg(ink.y())
                                                 .arg(ink.width())
                                                 .arg(ink.height())));
}

QTEST_MAIN(TestGridCells)
#include "tst_grid_cells.moc"
