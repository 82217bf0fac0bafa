// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's layout data: names, drawing order, tab indexes, the mode grid's geometry, and the
// conversions from twips and 0x00BBGGRR colours.

#include <QSet>
#include <QTest>
#include <algorithm>

#include "ui/control_table.h"

using namespace Qt::StringLiterals;

namespace {

QString NameOf(const ui::Control& control) {
    return ui::ToQString(control.name);
}

const ui::Control* Find(const QString& name) {
    for (const ui::Control& control : ui::ControlTable()) {
        if (NameOf(control) == name)
            return &control;
    }
    return nullptr;
}

QStringList Numbered(const QString& prefix, int first, int last) {
    QStringList names;
    const int step = first <= last ? 1 : -1;
    for (int n = first; n != last + step; n += step)
        names << prefix + QString::number(n);
    return names;
}

}  // namespace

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
    QStringList expected = Numbered(u"Text"_s, 1, 4) + QStringList{u"Command1"_s, u"Command3"_s} +
                           Numbered(u"Option"_s, 1, 12) + Numbered(u"Option"_s, 14, 27) +
                           Numbered(u"Label"_s, 1, 16) + Numbered(u"Line"_s, 1, 23) +
                           QStringList{u"Shape1"_s};
    QStringList names;
    for (const ui::Control& control : ui::ControlTable())
        names << NameOf(control);
    QCOMPARE(names.size(), 72);
    std::ranges::sort(names);
    std::ranges::sort(expected);
    QCOMPARE(names, expected);
}

// Front to back: the boxes and buttons, then the lines and labels, with the backdrop last.
void TestControlTable::drawingOrderFrontToBack() {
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

void TestControlTable::tabIndexes() {
    QList<const ui::Control*> byTabIndex(48, nullptr);
    for (const ui::Control& control : ui::ControlTable()) {
        const bool drawn =
            control.kind == ui::ControlKind::Line || control.kind == ui::ControlKind::Shape;
        if (drawn) {
            QCOMPARE(control.tabIndex, -1);
            continue;
        }
        QVERIFY2(control.tabIndex >= 0 && control.tabIndex < 48, qPrintable(NameOf(control)));
        QVERIFY2(!byTabIndex[control.tabIndex], qPrintable(NameOf(control)));
        byTabIndex[control.tabIndex] = &control;
    }
    QVERIFY(std::ranges::none_of(byTabIndex, [](const ui::Control* c) { return c == nullptr; }));

    // Labels hold tab indexes but never take the focus; what remains is the Tab order.
    QStringList tabOrder;
    for (const ui::Control* control : byTabIndex) {
        if (control->kind != ui::ControlKind::Label)
            tabOrder << NameOf(*control);
    }
    const QStringList expected =
        QStringList{u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Command1"_s, u"Command3"_s} +
        Numbered(u"Option"_s, 1, 12) + Numbered(u"Option"_s, 14, 27) + QStringList{u"Text4"_s};
    QCOMPARE(tabOrder, expected);
}

// Column k of the grid runs from x 600 + 480 (k - 1) to 600 + 480 k; its buttons and its header
// stand 120 twips inside its left line.
void TestControlTable::modeGridColumns_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("testButton");
    QTest::addColumn<QString>("practiceButton");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("rightLine");
    const QStringList headers =
        Numbered(u"Label"_s, 1, 11) + QStringList{u"Label13"_s, u"Label15"_s};
    for (int k = 1; k <= 13; ++k) {
        const QString test = u"Option"_s + QString::number(k == 13 ? 14 : k);
        const QString practice = u"Option"_s + QString::number(14 + k);
        const QString rightLine = k == 13 ? u"Line7"_s : u"Line"_s + QString::number(11 + k);
        QTest::addRow("column %d", k) << k << test << practice << headers[k - 1] << rightLine;
    }
}

void TestControlTable::modeGridColumns() {
    QFETCH(int, column);
    QFETCH(QString, testButton);
    QFETCH(QString, practiceButton);
    QFETCH(QString, header);
    QFETCH(QString, rightLine);
    const int left = 720 + 480 * (column - 1);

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
    QCOMPARE(line->from.x, 600 + 480 * column);
    QCOMPARE(line->to.x, 600 + 480 * column);
}

void TestControlTable::lines_data() {
    QTest::addColumn<QString>("name");
    for (const ui::Control& control : ui::ControlTable()) {
        if (control.kind == ui::ControlKind::Line)
            QTest::newRow(qPrintable(NameOf(control))) << NameOf(control);
    }
}

// The sign bars are 3 pixels wide, the grid lines 1; the grid's lines span the whole grid.
void TestControlTable::lines() {
    QFETCH(QString, name);
    const ui::Control& line = *Find(name);
    const int number = name.mid(4).toInt();
    const bool signBar = number <= 4;
    QCOMPARE(line.lineWidth, signBar ? 3 : 1);
    const bool across = line.from.y == line.to.y;
    QVERIFY(across || line.from.x == line.to.x);
    if (signBar)
        return;
    if (across) {
        QCOMPARE(line.from.x, 240);
        QCOMPARE(line.to.x, 6840);
    } else {
        QCOMPARE(line.from.y, 4320);
        QCOMPARE(line.to.y, 5640);
    }
}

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
    QCOMPARE(ui::PixelGeometry(*Find(name)), pixels);
}

void TestControlTable::colours_data() {
    QTest::addColumn<quint32>("bgr");
    QTest::addColumn<QColor>("rgb");
    QTest::newRow("window, pale green") << quint32{0x00C0FFC0} << QColor(192, 255, 192);
    QTest::newRow("boxes, light yellow") << quint32{0x00C0FFFF} << QColor(255, 255, 192);
    QTest::newRow("Command1, red in the low byte") << quint32{0x00000080} << QColor(128, 0, 0);
    QTest::newRow("blue in the high byte") << quint32{0x00FF0000} << QColor(0, 0, 255);
}

void TestControlTable::colours() {
    QFETCH(quint32, bgr);
    QFETCH(QColor, rgb);
    QCOMPARE(ui::ColourOf(bgr), rgb);
}

QTEST_APPLESS_MAIN(TestControlTable)
#include "tst_control_table.moc"
