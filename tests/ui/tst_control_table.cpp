// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's layout data: names, drawing order, tab indexes, the mode grid's geometry, and the
// conversions from twips and 0x00BBGGRR colours.

#include <QSet>
#include <QTest>
#include <algorithm>

#include "ui/control_table.h"
#include "ui/scaled_layout.h"

using namespace Qt::StringLiterals;
using ui::NameOf;

namespace {

// Searches the table from its start and returns the first row whose name matches, or null when
// none does. The pointer leads to the row itself, not to a copy, so the table has to outlive it.
const ui::Control* Find(const QString& name) {
    for (const ui::Control& control : ui::ControlTable()) {
        if (NameOf(control) == name)
            return &control;
    }
    return nullptr;
}

// Builds prefix1, prefix2 and so on with both ends included, counting down when first is greater
// than last. The loop stops one step past last, so ("Line", 23, 12) ends when n reaches 11 and
// gives 12 names; equal ends give a single name.
QStringList Numbered(const QString& prefix, int first, int last) {
    QStringList names;
    const int step = first <= last ? 1 : -1;
    for (int n = first; n != last + step; n += step)
        names << prefix + QString::number(n);
    return names;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared here, and calls a slot ending in
// _data first to fill the rows that the slot of the same name then runs through, once for each
// row.
class TestControlTable : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void everyControlOnceByName();
    void drawingOrderFrontToBack();
    void tabIndexes();
    void modeGridColumns_data();
    void modeGridColumns();
    void lines_data();
    void lines();
    void pixelGeometry_data();
    void pixelGeometry();
    void colours_data();
    void colours();
};

void TestControlTable::everyControlOnceByName() {
    // 4 boxes, 2 command buttons, 12 + 14 mode buttons, 16 labels, 23 lines and the backdrop make
    // 72. The mode buttons come in two runs because there is no Option13.
    QStringList expected = Numbered(u"Text"_s, 1, 4) + QStringList{u"Command1"_s, u"Command3"_s} +
                           Numbered(u"Option"_s, 1, 12) + Numbered(u"Option"_s, 14, 27) +
                           Numbered(u"Label"_s, 1, 16) + Numbered(u"Line"_s, 1, 23) +
                           QStringList{u"Shape1"_s};
    QStringList names;
    for (const ui::Control& control : ui::ControlTable())
        names << NameOf(control);
    QCOMPARE(names.size(), 72);
    // Sorting both lists leaves the table's order out of this check; drawingOrderFrontToBack()
    // holds that. Sorting keeps duplicates, so a name used twice in place of another still fails,
    // though the count of 72 is right.
    std::ranges::sort(names);
    std::ranges::sort(expected);
    QCOMPARE(names, expected);
}

// Front to back: the boxes and buttons, then the lines and labels, with the backdrop last.
void TestControlTable::drawingOrderFrontToBack() {
    // The order of the table's rows is itself what is checked, so nothing is sorted. Lines and
    // labels are interleaved: Line11, Line7 and Line5 stand among the labels, and Line4 and Line1
    // come after them, just before Shape1.
    const QStringList expected =
        QStringList{u"Text4"_s} + Numbered(u"Option"_s, 27, 15) + QStringList{u"Option14"_s} +
        Numbered(u"Option"_s, 12, 1) +
        QStringList{u"Command3"_s, u"Command1"_s, u"Text3"_s,  u"Text2"_s, u"Text1"_s, u"Line3"_s,
                    u"Line2"_s,    u"Line8"_s,    u"Line10"_s, u"Line9"_s, u"Line6"_s} +
        Numbered(u"Line"_s, 23, 12) +
        QStringList{u"Label16"_s, u"Label14"_s, u"Line11"_s,  u"Line7"_s,
                    u"Line5"_s,   u"Label15"_s, u"Label13"_s, u"Label12"_s} +
        Numbered(u"Label"_s, 11, 1) + QStringList{u"Line4"_s, u"Line1"_s, u"Shape1"_s};
    QStringList names;
    for (const ui::Control& control : ui::ControlTable())
        names << NameOf(control);
    QCOMPARE(names, expected);
}

// Puts each control in the slot of its tab index, which shows up gaps and duplicates, then reads
// the slots in order to get the Tab order.
void TestControlTable::tabIndexes() {
    // One slot for each control that is neither a line nor the shape: 72 - 23 - 1 = 48. Adding or
    // removing such a control changes this number and the range check below with it.
    QList<const ui::Control*> byTabIndex(48, nullptr);
    for (const ui::Control& control : ui::ControlTable()) {
        const bool drawn =
            control.kind == ui::ControlKind::Line || control.kind == ui::ControlKind::Shape;
        // Lines and the shape must hold -1; skipping them here keeps that value from being used as
        // an index.
        if (drawn) {
            QCOMPARE(control.tabIndex, -1);
            continue;
        }
        // The range has to be checked before the index is used on the list in the next check.
        QVERIFY2(control.tabIndex >= 0 && control.tabIndex < 48, qPrintable(NameOf(control)));
        // A slot already filled means that two controls share a tab index; the message names the
        // second one found.
        QVERIFY2(!byTabIndex[control.tabIndex], qPrintable(NameOf(control)));
        byTabIndex[control.tabIndex] = &control;
    }
    // With no slot left empty the indexes run from 0 to 47 without a gap, and the loop below can
    // dereference each pointer.
    QVERIFY(std::ranges::none_of(byTabIndex, [](const ui::Control* c) { return c == nullptr; }));

    // Labels hold tab indexes but never take the focus; what remains is the Tab order.
    QStringList tabOrder;
    // Leaving out the 16 labels takes the 48 slots down to 32 names: 5 boxes and buttons, 12 + 14
    // mode buttons, and Text4 last.
    for (const ui::Control* control : byTabIndex) {
        if (control->kind != ui::ControlKind::Label)
            tabOrder << NameOf(*control);
    }
    const QStringList expected =
        QStringList{u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Command1"_s, u"Command3"_s} +
        Numbered(u"Option"_s, 1, 12) + Numbered(u"Option"_s, 14, 27) + QStringList{u"Text4"_s};
    QCOMPARE(tabOrder, expected);
}

// Each column's buttons and header stand 120 twips inside its left line; its right line closes it.
void TestControlTable::modeGridColumns_data() {
    QTest::addColumn<QString>("testButton");
    QTest::addColumn<QString>("practiceButton");
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("rightLine");
    QTest::addColumn<int>("rightLineX");
    QTest::newRow("column 1") << u"Option1"_s << u"Option15"_s << u"Label1"_s << 720 << u"Line12"_s
                              << 1080;
    QTest::newRow("column 2") << u"Option2"_s << u"Option16"_s << u"Label2"_s << 1200 << u"Line13"_s
                              << 1560;
    QTest::newRow("column 3") << u"Option3"_s << u"Option17"_s << u"Label3"_s << 1680 << u"Line14"_s
                              << 2040;
    QTest::newRow("column 4") << u"Option4"_s << u"Option18"_s << u"Label4"_s << 2160 << u"Line15"_s
                              << 2520;
    QTest::newRow("column 5") << u"Option5"_s << u"Option19"_s << u"Label5"_s << 2640 << u"Line16"_s
                              << 3000;
    QTest::newRow("column 6") << u"Option6"_s << u"Option20"_s << u"Label6"_s << 3120 << u"Line17"_s
                              << 3480;
    QTest::newRow("column 7") << u"Option7"_s << u"Option21"_s << u"Label7"_s << 3600 << u"Line18"_s
                              << 3960;
    QTest::newRow("column 8") << u"Option8"_s << u"Option22"_s << u"Label8"_s << 4080 << u"Line19"_s
                              << 4440;
    QTest::newRow("column 9") << u"Option9"_s << u"Option23"_s << u"Label9"_s << 4560 << u"Line20"_s
                              << 4920;
    QTest::newRow("column 10") << u"Option10"_s << u"Option24"_s << u"Label10"_s << 5040
                               << u"Line21"_s << 5400;
    QTest::newRow("column 11") << u"Option11"_s << u"Option25"_s << u"Label11"_s << 5520
                               << u"Line22"_s << 5880;
    // From here the header's number no longer matches the column's: Label12 is not a header but
    // stands near the window's top left corner, as pixelGeometry_data() shows.
    QTest::newRow("column 12") << u"Option12"_s << u"Option26"_s << u"Label13"_s << 6000
                               << u"Line23"_s << 6360;
    // With no Option13, the last test button is Option14. The column is closed by the grid's right
    // edge, Line7, and not by a line of its own.
    QTest::newRow("column 13") << u"Option14"_s << u"Option27"_s << u"Label15"_s << 6480
                               << u"Line7"_s << 6840;
}

// The left edge is shared by both buttons and the header, while tops and sizes are the same for
// all columns. The test button reaches from 4320 to 4572, past the line at 4560, so that line
// crosses its rectangle; the practice button ends at 5628, short of the line at 5640.
void TestControlTable::modeGridColumns() {
    QFETCH(QString, testButton);
    QFETCH(QString, practiceButton);
    QFETCH(QString, header);
    QFETCH(int, left);
    QFETCH(QString, rightLine);
    QFETCH(int, rightLineX);

    const ui::Control* test = Find(testButton);
    QVERIFY(test && test->kind == ui::ControlKind::ModeButton);
    QCOMPARE(test->rect.left, left);
    QCOMPARE(test->rect.top, 4320);
    QCOMPARE(test->rect.width, 204);
    QCOMPARE(test->rect.height, 252);

    const ui::Control* practice = Find(practiceButton);
    QVERIFY(practice && practice->kind == ui::ControlKind::ModeButton);
    QCOMPARE(practice->rect.left, left);
    QCOMPARE(practice->rect.top, 5400);
    QCOMPARE(practice->rect.width, 204);
    QCOMPARE(practice->rect.height, 228);

    const ui::Control* label = Find(header);
    QVERIFY(label && label->kind == ui::ControlKind::Label);
    QCOMPARE(label->rect.left, left);
    QCOMPARE(label->rect.top, 4680);
    QCOMPARE(label->rect.width, 252);
    QCOMPARE(label->rect.height, 612);
    QCOMPARE(label->layout, ui::CaptionLayout::WordWrap);

    const ui::Control* line = Find(rightLine);
    QVERIFY(line && line->kind == ui::ControlKind::Line);
    // Equal x at both ends makes the line vertical; its y values are checked in lines().
    QCOMPARE(line->from.x, rightLineX);
    QCOMPARE(line->to.x, rightLineX);
}

// Every line with both ends: the sign bars 3 pixels wide, the grid lines 1, across the whole grid.
void TestControlTable::lines_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("width");
    // The name serves as the row's tag too, so a failure report says which line is wrong. The
    // values must be streamed in the order of the columns added above.
    const auto row = [](const QString& name, QPoint from, QPoint to, int width) {
        QTest::newRow(qPrintable(name)) << name << from << to << width;
    };
    row(u"Line1"_s, {4200, 1560}, {4680, 1560}, 3);  // equals sign, upper bar
    // The plus sign's bars are both 768 twips long and cross at their middles, (2016, 1680).
    row(u"Line2"_s, {1632, 1680}, {2400, 1680}, 3);  // plus sign, across
    row(u"Line3"_s, {2016, 1296}, {2016, 2064}, 3);  // plus sign, down
    row(u"Line4"_s, {4200, 1920}, {4680, 1920}, 3);  // equals sign, lower bar
    row(u"Line5"_s, {240, 4320}, {240, 5640}, 1);    // the grid's left edge
    row(u"Line6"_s, {240, 4320}, {6840, 4320}, 1);   // top of the test row
    row(u"Line7"_s, {6840, 4320}, {6840, 5640}, 1);  // the grid's right edge
    row(u"Line8"_s, {240, 5640}, {6840, 5640}, 1);   // bottom of the practice row
    row(u"Line9"_s, {240, 4560}, {6840, 4560}, 1);   // bottom of the test row
    row(u"Line10"_s, {240, 5400}, {6840, 5400}, 1);  // top of the practice row
    row(u"Line11"_s, {600, 4320}, {600, 5640}, 1);   // after the row headers
    // From here to Line23 the x values rise by 480, from 1080 to 6360: the right lines of columns
    // 1 to 12.
    row(u"Line12"_s, {1080, 4320}, {1080, 5640}, 1);
    row(u"Line13"_s, {1560, 4320}, {1560, 5640}, 1);
    row(u"Line14"_s, {2040, 4320}, {2040, 5640}, 1);
    row(u"Line15"_s, {2520, 4320}, {2520, 5640}, 1);
    row(u"Line16"_s, {3000, 4320}, {3000, 5640}, 1);
    row(u"Line17"_s, {3480, 4320}, {3480, 5640}, 1);
    row(u"Line18"_s, {3960, 4320}, {3960, 5640}, 1);
    row(u"Line19"_s, {4440, 4320}, {4440, 5640}, 1);
    row(u"Line20"_s, {4920, 4320}, {4920, 5640}, 1);
    row(u"Line21"_s, {5400, 4320}, {5400, 5640}, 1);
    row(u"Line22"_s, {5880, 4320}, {5880, 5640}, 1);
    row(u"Line23"_s, {6360, 4320}, {6360, 5640}, 1);
}

// The ends are compared in their stored order, so a line with from and to exchanged fails even
// though it would cover the same pixels.
void TestControlTable::lines() {
    QFETCH(QString, name);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, width);
    const ui::Control* line = Find(name);
    QVERIFY(line && line->kind == ui::ControlKind::Line);
    QCOMPARE(QPoint(line->from.x, line->from.y), from);
    QCOMPARE(QPoint(line->to.x, line->to.y), to);
    QCOMPARE(line->lineWidth, width);
}

// A pixel is 15 twips, rounded to the nearest: Option1's 204 × 252 twips are 13.6 × 16.8, hence 14
// × 17. Lines include both end pixels: Line6 runs from 16 to 456, which is 441 pixels. A thick
// line is centred on its position: Line2's y of 1680 is pixel 112, so its 3 rows start at 111.
void TestControlTable::pixelGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("Text1") << u"Text1"_s << QRect(16, 80, 73, 65);
    QTest::newRow("Text3") << u"Text3"_s << QRect(336, 80, 105, 65);
    QTest::newRow("Text4") << u"Text4"_s << QRect(397, 13, 44, 30);
    QTest::newRow("Command1") << u"Command1"_s << QRect(336, 176, 49, 33);
    QTest::newRow("Label12") << u"Label12"_s << QRect(16, 16, 129, 25);
    QTest::newRow("Option1") << u"Option1"_s << QRect(48, 288, 14, 17);
    QTest::newRow("Option27") << u"Option27"_s << QRect(432, 360, 14, 15);
    QTest::newRow("Label15") << u"Label15"_s << QRect(432, 312, 17, 41);
    QTest::newRow("Label16") << u"Label16"_s << QRect(16, 360, 25, 17);
    QTest::newRow("Shape1") << u"Shape1"_s << QRect(16, 288, 441, 89);
    QTest::newRow("Line2, 3 px across") << u"Line2"_s << QRect(109, 111, 52, 3);
    QTest::newRow("Line3, 3 px down") << u"Line3"_s << QRect(133, 86, 3, 53);
    QTest::newRow("Line6, 1 px across") << u"Line6"_s << QRect(16, 288, 441, 1);
    QTest::newRow("Line7, 1 px down") << u"Line7"_s << QRect(456, 288, 1, 89);
}

void TestControlTable::pixelGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    QCOMPARE(ui::ScaledGeometry(*Find(name), ui::LayoutScale{}), pixels);
}

// The first row reads the same with red and blue exchanged; the other three are what pin the byte
// order. The values are written as quint32 because Qt Test requires the streamed type to match the
// column's.
void TestControlTable::colours_data() {
    QTest::addColumn<quint32>("bgr");
    QTest::addColumn<QColor>("rgb");
    QTest::newRow("window, pale green") << quint32{0x00C0FFC0} << QColor(192, 255, 192);
    QTest::newRow("boxes, light yellow") << quint32{0x00C0FFFF} << QColor(255, 255, 192);
    QTest::newRow("Command1, red in the low byte") << quint32{0x00000080} << QColor(128, 0, 0);
    QTest::newRow("blue in the high byte") << quint32{0x00FF0000} << QColor(0, 0, 255);
}

// QColor's comparison includes alpha, and the expected colours are opaque, so the zero top byte
// must not turn into transparency.
void TestControlTable::colours() {
    QFETCH(quint32, bgr);
    QFETCH(QColor, rgb);
    QCOMPARE(ui::ColourOf(bgr), rgb);
}

// Runs the tests without creating an application object, so nothing here may need widgets or a
// display. The moc output is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_APPLESS_MAIN(TestControlTable)
#include "tst_control_table.moc"
