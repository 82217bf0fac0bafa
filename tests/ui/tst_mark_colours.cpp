// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The colours the window works out for what must stand out, on light and on dark backgrounds
// that the window's own colours never give it: the marks' palette, the focus colour, and the
// check on a style's drawing of the focus.

#include <QImage>
#include <QPainter>
#include <QTest>

#include "tests/ui/screen_measures.h"
#include "ui/looks/focus_look.h"
#include "ui/looks/mark_look.h"

using namespace Qt::StringLiterals;

namespace {

// A mark drawn as a style might: a ring one pixel wide in `ring` round a face in Base, and when on
// a dot in `dot`.
ui::MarkDrawing RingAndDot(QPalette::ColorRole ring, QPalette::ColorRole dot) {
    return [ring, dot](QPainter& painter, const QPalette& colours, bool on) {
        const QRectF area(0.5, 0.5, 11, 11);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colours.color(ring), 1));
        painter.setBrush(colours.color(QPalette::Base));
        painter.drawEllipse(area);
        if (on) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colours.color(dot));
            painter.drawEllipse(area.adjusted(3.5, 3.5, -3.5, -3.5));
        }
    };
}

QImage Framed(QSize size, int width, QColor frame) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(image.rect(), frame);
    painter.fillRect(image.rect().adjusted(width, width, -width, -width), Qt::white);
    return image;
}

}  // namespace

class TestMarkColours : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void markPalette_data();
    void markPalette();
    void onMarkTellsApart_data();
    void onMarkTellsApart();
    void focusColour_data();
    void focusColour();
    void focusSeen_data();
    void focusSeen();
};

void TestMarkColours::markPalette_data() {
    QTest::addColumn<QColor>("cell");
    QTest::addColumn<QColor>("face");
    QTest::addColumn<int>("ring");  // QPalette::ColorRole
    QTest::addColumn<QColor>("ringColour");
    QTest::addColumn<int>("dot");
    QTest::addColumn<QColor>("dotColour");
    QTest::addColumn<bool>("changed");
    const QColor yellow(255, 255, 192);
    const QColor dark(42, 46, 50);
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    QTest::newRow("outline from Window, on a pale cell")
        << yellow << white << int(QPalette::Window) << QColor(200, 230, 200) << int(QPalette::Text)
        << black << true;
    QTest::newRow("bevel from Dark, on a pale cell")
        << yellow << white << int(QPalette::Dark) << QColor(159, 159, 159) << int(QPalette::Text)
        << black << true;
    QTest::newRow("dot from Highlight, on a pale cell")
        << yellow << white << int(QPalette::Shadow) << black << int(QPalette::Highlight)
        << QColor(61, 174, 233) << true;
    QTest::newRow("already dark enough")
        << yellow << white << int(QPalette::Dark) << black << int(QPalette::Text) << black << false;
    QTest::newRow("outline from Window, dot from Mid, on a dark cell")
        << dark << black << int(QPalette::Window) << QColor(70, 70, 70) << int(QPalette::Mid)
        << QColor(90, 90, 90) << true;
}

// Moved as far as it takes, towards whichever of black and white stands out from the cell, and
// not at all where the marks stand out already.
void TestMarkColours::markPalette() {
    QFETCH(QColor, cell);
    QFETCH(QColor, face);
    QFETCH(int, ring);
    QFETCH(QColor, ringColour);
    QFETCH(int, dot);
    QFETCH(QColor, dotColour);
    QFETCH(bool, changed);
    QPalette base(Qt::white);
    base.setColor(QPalette::Base, face);
    base.setColor(static_cast<QPalette::ColorRole>(ring), ringColour);
    base.setColor(static_cast<QPalette::ColorRole>(dot), dotColour);
    const auto draw =
        RingAndDot(static_cast<QPalette::ColorRole>(ring), static_cast<QPalette::ColorRole>(dot));
    const ui::MarkColours colours = ui::MarkPalette(base, cell, 12, 1, draw);
    const ui::MarkContrast reached = ui::MarkContrastWith(colours.palette, cell, 12, 1, draw);
    QVERIFY2(reached.ring >= ui::kMarkContrast && reached.dot >= ui::kMarkContrast,
             qPrintable(u"ring %1, dot %2"_s.arg(reached.ring).arg(reached.dot)));
    QCOMPARE(reached.weakest(), colours.contrast.weakest());
    QCOMPARE(colours.palette != base, changed);
}

void TestMarkColours::onMarkTellsApart_data() {
    QTest::addColumn<QColor>("onRing");
    QTest::addColumn<QColor>("dot");  // none: no dot, the ring alone changes colour
    QTest::addColumn<bool>("apart");
    QTest::newRow("a black dot") << QColor(Qt::black) << QColor(Qt::black) << true;
    QTest::newRow("no dot, a dark blue ring for a black one")
        << QColor(29, 67, 87) << QColor() << false;
}

// An on mark tells itself from an off one where it differs from it enough, not only from the
// cell: a ring that changes from black to dark blue stands out from the cell alike in both.
void TestMarkColours::onMarkTellsApart() {
    QFETCH(QColor, onRing);
    QFETCH(QColor, dot);
    QFETCH(bool, apart);
    const QColor cell(255, 255, 192);
    QPalette base(Qt::white);
    base.setColor(QPalette::Dark, Qt::black);
    base.setColor(QPalette::Highlight, onRing);
    base.setColor(QPalette::Text, dot.isValid() ? dot : QColor(Qt::white));
    const auto draw = [dot](QPainter& painter, const QPalette& colours, bool on) {
        const QRectF area(0.5, 0.5, 11, 11);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colours.color(on ? QPalette::Highlight : QPalette::Dark), 1));
        painter.setBrush(colours.color(QPalette::Base));
        painter.drawEllipse(area);
        if (on && dot.isValid()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colours.color(QPalette::Text));
            painter.drawEllipse(area.adjusted(3.5, 3.5, -3.5, -3.5));
        }
    };
    const ui::MarkContrast measure = ui::MarkContrastWith(base, cell, 12, 1, draw);
    QVERIFY2(measure.ring >= ui::kMarkContrast, qPrintable(QString::number(measure.ring)));
    QCOMPARE(measure.dot >= ui::kMarkContrast, apart);
}

void TestMarkColours::focusColour_data() {
    QTest::addColumn<QColor>("preferred");
    QTest::addColumn<QColor>("under");
    QTest::addColumn<bool>("kept");
    QTest::newRow("blue on white") << QColor(48, 140, 198) << QColor(Qt::white) << true;
    QTest::newRow("pale blue on white") << QColor(61, 174, 233) << QColor(Qt::white) << false;
    QTest::newRow("blue on a button face")
        << QColor(61, 174, 233) << QColor(239, 239, 239) << false;
    QTest::newRow("blue on black") << QColor(48, 140, 198) << QColor(Qt::black) << true;
    QTest::newRow("dark blue on black") << QColor(0, 0, 128) << QColor(Qt::black) << false;
}

void TestMarkColours::focusColour() {
    QFETCH(QColor, preferred);
    QFETCH(QColor, under);
    QFETCH(bool, kept);
    const QColor colour = ui::FocusColour(preferred, under);
    QVERIFY2(ui::testing::Contrast(colour.rgb(), under.rgb()) >= 3, qPrintable(colour.name()));
    QCOMPARE(colour == preferred, kept);
}

void TestMarkColours::focusSeen_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QColor>("frame");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<bool>("seen");
    QTest::newRow("2 px, black, 2 asked") << 2 << QColor(Qt::black) << 2 << true;
    QTest::newRow("1 px, black, 2 asked") << 1 << QColor(Qt::black) << 2 << false;
    QTest::newRow("4 px, black, 4 asked") << 4 << QColor(Qt::black) << 4 << true;
    QTest::newRow("3 px, black, 4 asked") << 3 << QColor(Qt::black) << 4 << false;
    // 2.9:1 against white.
    QTest::newRow("2 px, grey, 2 asked") << 2 << QColor(150, 150, 150) << 2 << false;
}

void TestMarkColours::focusSeen() {
    QFETCH(int, width);
    QFETCH(QColor, frame);
    QFETCH(int, thickness);
    QFETCH(bool, seen);
    const QSize size(60, 40);
    QCOMPARE(ui::FocusSeen(Framed(size, 0, Qt::white), Framed(size, width, frame), thickness),
             seen);
}

QTEST_MAIN(TestMarkColours)
#include "tst_mark_colours.moc"
