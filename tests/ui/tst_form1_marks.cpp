// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The round marks of the 26 mode buttons on a light desktop under each style at hand: Fusion,
// the Windows style, Qt for Windows' own styles on Windows, Fusion with a mark wider than the
// button as Breeze's is and, where it is installed, Breeze itself. At the window's own size and
// grown, every mark is whole and centred in its button, on and off, and an on mark stands out from
// an off one; every mark stands out from its cell as WCAG asks of what tells a control's state, and
// all of them are one size, at every size as large as the room the narrowest button has for it;
// and a change of the window's colours while it is open works them out again. One size and alike in
// their cells in the screen's device pixels at pixel ratios of 1.25 to 2 too. (A focused mark:
// tst_form1_focus; under colour schemes: tst_form1_palette.)

#include <QApplication>
#include <QMap>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "drill/mode_grid.h"
#include "tests/skip.h"
#include "tests/ui/form1_harness.h"
#include "tests/ui/screen_measures.h"
#include "tests/ui/test_styles.h"
#include "ui/application.h"
#include "ui/control_table.h"
#include "ui/drawn_controls.h"
#include "ui/form1.h"
#include "ui/mode_button.h"

using namespace Qt::StringLiterals;
using ui::testing::ControlNamed;
using ui::testing::SettledGrab;

namespace {

// The pixels of a grab that lie under a line of the shown window, with `gap` pixels round each.
std::vector<QRect> LineBands(const QWidget& form, int gap) {
    std::vector<QRect> bands;
    for (const ui::Control& control : ui::ControlTable()) {
        if (control.kind == ui::ControlKind::Line)
            bands.push_back(
                ControlNamed(form, ui::NameOf(control))->geometry().adjusted(-gap, -gap, gap, gap));
    }
    return bands;
}

}  // namespace

class TestForm1Marks : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void wholeAndCentred_data();
    void wholeAndCentred();
    void standOutAtOneSize_data();
    void standOutAtOneSize();
    void asLargeAsTheirRoom_data();
    void asLargeAsTheirRoom();
    void clearOfGridLines_data();
    void clearOfGridLines();
    void paletteChangeWorkedOut_data();
    void paletteChangeWorkedOut();

  private:
    QString style_;
};

void TestForm1Marks::initTestCase() {
    ui::SetUpApplication(*qApp);
    style_ = QApplication::style()->name();
}

void TestForm1Marks::cleanup() {
    QApplication::setStyle(style_);
}

void TestForm1Marks::wholeAndCentred_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QSize>("size");
    for (const QString& style : ui::testing::MarkStyles()) {
        QTest::addRow("%s, own size", qPrintable(style)) << style << QSize(480, 396);
        QTest::addRow("%s, 2 ×", qPrintable(style)) << style << QSize(960, 792);
        QTest::addRow("%s, 1366 × 768", qPrintable(style)) << style << QSize(1366, 768);
    }
    // Fusion's smoothed ring, drawn smaller, gains faint pixels above and below at other sizes.
    QTest::addRow("%s, own size", ui::testing::kWideFusion.data())
        << QString(ui::testing::kWideFusion) << QSize(480, 396);
}

void TestForm1Marks::wholeAndCentred() {
    QFETCH(QString, style);
    QFETCH(QSize, size);
    USE_STYLE_OR_SKIP(style);
    ui::Form1 form;
    // One mark of each row on, as the start-up's Option1 is.
    const QImage grab = ui::testing::MarksShown(form, size, {u"Option27"_s, u"Option1"_s});
    QVERIFY(!grab.isNull());

    const auto ownPixels = ui::testing::NotUnderALine(form);
    QStringList faults;
    for (const drill::ModeButton button : drill::kModeButtons) {
        const QString name = ui::testing::ControlName(button);
        const auto* radio = qobject_cast<const ui::ModeButtonWidget*>(ControlNamed(form, name));
        QVERIFY(radio);
        const QRgb background = ui::testing::BackgroundOf(ui::testing::RowNamed(name));
        if (const auto fault =
                ui::testing::MarkFault(grab, radio->geometry(), background, ownPixels))
            faults << name + u": "_s + *fault;
        const QRect mark = radio->markRect();
        // As much room on either side as the pixels allow; up and down the mark keeps clear of
        // the grid lines (clearOfGridLines).
        const QMargins room(mark.left(), mark.top(), radio->width() - 1 - mark.right(),
                            radio->height() - 1 - mark.bottom());
        if (!radio->rect().contains(mark) || std::abs(room.left() - room.right()) > 1)
            faults << name + u": mark at %1,%2 %3×%4 in a %5×%6 button"_s.arg(mark.x())
                                 .arg(mark.y())
                                 .arg(mark.width())
                                 .arg(mark.height())
                                 .arg(radio->width())
                                 .arg(radio->height());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));

    // An on mark tells itself from an off one.
    ui::testing::CheckOnMarkStandsOut(grab, form);
}

void TestForm1Marks::standOutAtOneSize_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("on");
    for (const QString& style : ui::testing::MarkStyles()) {
        QTest::addRow("%s, own size", qPrintable(style))
            << style << QSize(480, 396) << u"Option1"_s;
        // The window's floor, and a little above it: marks drawn smaller than the style's own.
        QTest::addRow("%s, floor 320 × 264", qPrintable(style))
            << style << QSize(320, 264) << u"Option27"_s;
        QTest::addRow("%s, 400 × 330", qPrintable(style))
            << style << QSize(400, 330) << u"Option15"_s;
        QTest::addRow("%s, 4K full screen", qPrintable(style))
            << style << QSize(3840, 2160) << u"Option5"_s;
        QTest::addRow("%s, 2 ×", qPrintable(style)) << style << QSize(960, 792) << u"Option27"_s;
        // Scales at which the buttons' edges round to different widths and heights.
        QTest::addRow("%s, 1.25 ×", qPrintable(style)) << style << QSize(600, 495) << u"Option19"_s;
        QTest::addRow("%s, 1.5 ×", qPrintable(style)) << style << QSize(720, 594) << u"Option8"_s;
        QTest::addRow("%s, 1366 × 768", qPrintable(style))
            << style << QSize(1366, 768) << u"Option25"_s;
        // A 1280 × 800 screen at a desktop scale of 2, full screen: columns 5, 8 and 11 are a
        // pixel narrower than the others.
        QTest::addRow("%s, 640 × 400", qPrintable(style))
            << style << QSize(640, 400) << u"Option22"_s;
        // The same screen, as the window opens there: buttons at odd pixels as well as even.
        QTest::addRow("%s, 441 × 364", qPrintable(style))
            << style << QSize(441, 364) << u"Option3"_s;
    }
}

// Every round mark, on or off, stands out from its cell with a contrast of at least 4.5 at its
// strongest pixel (an off mark's ring, an on mark's dot or ring), the on mark's dot too, and all
// 26 show at one size and sit alike in their cells: counted in the screen's device pixels, which
// the grab holds (the test runs at pixel ratios of 1.25, 1.5, 1.75 and 2 too, see CMakeLists.txt),
// where a mark that straddles device pixels by another part in another column shows a pixel
// wider or narrower. Alike: each mark's middle within a device pixel of its button's middle
// across and of the middle between the lines of its row down, as near as whole device pixels
// let a mark of one size come in buttons and rows a pixel narrower or shorter than others.
void TestForm1Marks::standOutAtOneSize() {
    QFETCH(QString, style);
    QFETCH(QSize, size);
    QFETCH(QString, on);
    USE_STYLE_OR_SKIP(style);
    ui::Form1 form;
    const QImage grab = ui::testing::MarksShown(form, size, {on});
    QVERIFY(!grab.isNull());
    QVERIFY(qobject_cast<QRadioButton*>(ControlNamed(form, on))->isChecked());

    const double ratio = grab.devicePixelRatio();
    // The device pixels a rectangle of the window's pixels touches.
    const auto touched = [ratio](QRect r) {
        return QRect(QPoint(static_cast<int>(std::floor(r.left() * ratio + 1e-6)),
                            static_cast<int>(std::floor(r.top() * ratio + 1e-6))),
                     QPoint(static_cast<int>(std::ceil((r.right() + 1) * ratio - 1e-6)) - 1,
                            static_cast<int>(std::ceil((r.bottom() + 1) * ratio - 1e-6)) - 1));
    };
    const auto linePixels = [&form](const QString& name) {
        return qobject_cast<ui::LineWidget*>(ControlNamed(form, name))->devicePixels();
    };
    std::vector<QRect> lines;
    for (const ui::Control& control : ui::ControlTable()) {
        if (control.kind == ui::ControlKind::Line)
            lines.push_back(linePixels(ui::NameOf(control)));
    }
    QVERIFY(std::ranges::none_of(lines, &QRect::isEmpty));
    const auto ownPixels = [&lines](QPoint p) {
        return std::ranges::none_of(lines, [p](const QRect& line) { return line.contains(p); });
    };
    QStringList faults;
    // The marks' sizes, "WxH": the buttons whose marks are of that size.
    QMap<QString, QStringList> sizes;
    QMap<QString, QRect> marks;
    for (const drill::ModeButton button : drill::kModeButtons) {
        const QString name = ui::testing::ControlName(button);
        const QRgb cell = ui::testing::BackgroundOf(ui::testing::RowNamed(name));
        const QRect geometry = ControlNamed(form, name)->geometry();
        // Between the lines of its row, which a button along the grid's edge reaches past.
        const bool testRow = drill::PlaceOf(button).row == drill::Row::Test;
        const QRect above = linePixels(testRow ? u"Line6"_s : u"Line10"_s);
        const QRect below = linePixels(testRow ? u"Line9"_s : u"Line8"_s);
        QRect area = touched(geometry);
        area.setTop(std::max(area.top(), above.bottom() + 1));
        area.setBottom(std::min(area.bottom(), below.top() - 1));
        const auto mark = ui::testing::MeasureMark(grab, area, cell, ownPixels);
        if (mark.contrast < ui::testing::kMarkContrast)
            faults << u"%1%2: contrast %3"_s.arg(name, name == on ? u" (on)"_s : QString())
                          .arg(mark.contrast, 0, 'f', 2);
        sizes[u"%1x%2"_s.arg(mark.bounds.width()).arg(mark.bounds.height())] << name;
        marks[name] = mark.bounds;
        // Its middle against its button's across and its row's down, in device pixels.
        const QPointF middle = QRectF(mark.bounds).center();
        const QPointF off(middle.x() - (geometry.left() + geometry.width() / 2.0) * ratio,
                          middle.y() - (above.bottom() + 1 + below.top()) / 2.0);
        if (std::abs(off.x()) > 1 || std::abs(off.y()) > 1)
            faults
                << u"%1: %2, %3 device pixels off its cell's middle"_s.arg(name).arg(off.x()).arg(
                       off.y());
    }
    // The on mark's dot: its pixels that differ from an off mark's of its row.
    const std::optional<drill::ModeButton> onButton = ui::testing::RowNamed(on).modeButton;
    QVERIFY(onButton.has_value());
    const QString off = drill::PlaceOf(*onButton).row == drill::Row::Test
                            ? (on == u"Option2" ? u"Option3"_s : u"Option2"_s)
                            : (on == u"Option16" ? u"Option17"_s : u"Option16"_s);
    if (marks[on].size() != marks[off].size()) {
        faults << u"%1's dot not measured: its mark is %2x%3, %4's %5x%6"_s.arg(on)
                      .arg(marks[on].width())
                      .arg(marks[on].height())
                      .arg(off)
                      .arg(marks[off].width())
                      .arg(marks[off].height());
    } else {
        const QImage onMark = grab.copy(marks[on]);
        const QImage offMark = grab.copy(marks[off]);
        const QRgb cell = ui::testing::BackgroundOf(ui::testing::RowNamed(on));
        double dot = 1;
        for (int y = 0; y < onMark.height(); ++y) {
            for (int x = 0; x < onMark.width(); ++x) {
                if (onMark.pixel(x, y) != offMark.pixel(x, y))
                    dot = std::max(dot, ui::testing::Contrast(onMark.pixel(x, y), cell));
            }
        }
        if (dot < ui::testing::kMarkContrast)
            faults << u"%1's dot: contrast %2"_s.arg(on).arg(dot, 0, 'f', 2);
        // Its dot, across the mark's middle row from the centre out, a third of the mark's width
        // at least: the pixels that differ from the off mark's by 3:1.
        const int y = onMark.height() / 2;
        const auto changed = [&](int x) {
            return ui::testing::Contrast(onMark.pixel(x, y), offMark.pixel(x, y)) >= 3;
        };
        int widest = 0;
        for (const int centre : {(onMark.width() - 1) / 2, onMark.width() / 2}) {
            if (!changed(centre))
                continue;
            int left = centre;
            int right = centre;
            while (left > 0 && changed(left - 1))
                --left;
            while (right + 1 < onMark.width() && changed(right + 1))
                ++right;
            widest = std::max(widest, right - left + 1);
        }
        if (3 * widest < onMark.width())
            faults << u"%1's dot: %2 of %3 pixels across"_s.arg(on).arg(widest).arg(onMark.width());
    }
    if (sizes.size() > 1) {
        for (auto it = sizes.cbegin(); it != sizes.cend(); ++it)
            faults << u"%1 pixels: %2"_s.arg(it.key(), it.value().join(u','));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

void TestForm1Marks::asLargeAsTheirRoom_data() {
    QTest::addColumn<QSize>("size");
    // 2 ×, scales at which a button's width is a rounded fraction of a pixel (a mark's side
    // truncated there is a pixel short), and two below 1 ×.
    for (const QSize size : {QSize(960, 792), QSize(885, 792), QSize(603, 792), QSize(1440, 1188),
                             QSize(400, 330), QSize(471, 389)})
        QTest::addRow("%d × %d", size.width(), size.height()) << size;
}

// At a larger or smaller size every mode button's round mark is as large as the narrowest room
// any button has for it: its width, and the height of its row between the grid lines with a gap
// of the cell's colour above and below (a pixel at 1 ×, scaled, never less), so that all of them
// are one size; each mark is centred across its button and between the lines of its row. Under
// Fusion, whose face is its palette's Base white.
void TestForm1Marks::asLargeAsTheirRoom() {
    QFETCH(QSize, size);
    USE_STYLE_OR_SKIP(u"Fusion"_s);
    ui::Form1 form;
    QVERIFY(ui::testing::ShowAndWait(form));
    QVERIFY(ui::testing::ResizeAndWait(form, size));
    const QImage image = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double factor = ui::testing::ScaleAt(size);
    const int gap = std::max(1, static_cast<int>(std::lround(factor)));
    // The lines above and below each row: between them, the room clear of them.
    const auto between = [&](drill::ModeButton button) {
        const bool testRow = drill::PlaceOf(button).row == drill::Row::Test;
        const QRect above = ControlNamed(form, testRow ? u"Line6"_s : u"Line10"_s)->geometry();
        const QRect below = ControlNamed(form, testRow ? u"Line9"_s : u"Line8"_s)->geometry();
        return std::pair(above.bottom() + 1 + gap, below.top() - 1 - gap);
    };
    int narrowest = size.width();
    for (const drill::ModeButton button : drill::kModeButtons) {
        const QString name = ui::testing::ControlName(button);
        const auto [top, bottom] = between(button);
        narrowest = std::min({narrowest, ControlNamed(form, name)->width(), bottom - top + 1});
    }
    for (const drill::ModeButton button : drill::kModeButtons) {
        const QString name = ui::testing::ControlName(button);
        auto* radio = qobject_cast<ui::ModeButtonWidget*>(ControlNamed(form, name));
        QVERIFY(radio);
        const QRect area = radio->geometry();
        const QRect mark = radio->markRect();
        const QString where = u"%1, %2 × %3 with a mark of %4 × %5 at %6, %7: "_s.arg(name)
                                  .arg(area.width())
                                  .arg(area.height())
                                  .arg(mark.width())
                                  .arg(mark.height())
                                  .arg(mark.left())
                                  .arg(mark.top());
        QVERIFY2(mark.size() == QSize(narrowest, narrowest) &&
                     std::abs(mark.left() - (area.width() - mark.right() - 1)) <= 1,
                 qPrintable(where + u"not as wide as the narrowest room"_s));
        const auto [top, bottom] = between(button);
        const QRect onWindow = mark.translated(area.topLeft());
        QVERIFY2(onWindow.top() >= top && onWindow.bottom() <= bottom &&
                     std::abs((onWindow.top() - top) - (bottom - onWindow.bottom())) <= 1,
                 qPrintable(where + u"not centred between the lines"_s));

        // The mark's face, in the style's Base white, spans nearly all of it.
        const QRect face = ui::testing::PixelsOf(image, area, 0xFFFFFFFF);
        QVERIFY2(face.width() >= mark.width() - 6 && face.height() >= mark.height() - 6 &&
                     mark.translated(area.topLeft()).contains(face),
                 qPrintable(where + u"a face of %1 × %2"_s.arg(face.width()).arg(face.height())));
    }
}

void TestForm1Marks::clearOfGridLines_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QSize>("size");
    for (const QString& style : ui::testing::MarkStyles()) {
        for (const QSize size : {QSize(480, 396), QSize(600, 495), QSize(720, 594), QSize(960, 792),
                                 QSize(320, 264), QSize(1366, 768)}) {
            QTest::addRow("%s, %d × %d", qPrintable(style), size.width(), size.height())
                << style << size;
        }
    }
    QTest::addRow("%s, own size", ui::testing::kWideFusion.data())
        << QString(ui::testing::kWideFusion) << QSize(480, 396);
}

// Every pixel of a row header's glyphs and of a round mark, on or off, has at least a pixel of
// the cell's colour at the window's own size, and as many more as the window has grown, between
// it and any grid line.
void TestForm1Marks::clearOfGridLines() {
    QFETCH(QString, style);
    QFETCH(QSize, size);
    USE_STYLE_OR_SKIP(style);
    ui::Form1 form;
    const QImage grab = ui::testing::MarksShown(form, size, {u"Option27"_s, u"Option2"_s});
    QVERIFY(!grab.isNull());

    const double scale = ui::testing::ScaleAt(size);
    const int gap = std::max(1, static_cast<int>(std::lround(scale)));
    const std::vector<QRect> nearLines = LineBands(form, gap);
    const auto underALine = ui::testing::NotUnderALine(form);
    const QRgb cell = ui::testing::BackgroundOf(ui::testing::RowNamed(u"Option1"_s));
    QStringList names = {u"Label14"_s, u"Label16"_s};
    for (const drill::ModeButton button : drill::kModeButtons)
        names << ui::testing::ControlName(button);
    QStringList faults;
    int inked = 0;
    for (const QString& name : names) {
        const QRect area = ControlNamed(form, name)->geometry();
        int near = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (grab.pixel(x, y) == cell || !underALine({x, y}))
                    continue;
                ++inked;
                if (std::ranges::any_of(nearLines,
                                        [&](const QRect& r) { return r.contains(x, y); }))
                    ++near;
            }
        }
        if (near > 0)
            faults << u"%1: %2 pixels within %3 of a line"_s.arg(name).arg(near).arg(gap);
    }
    QVERIFY(inked > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

void TestForm1Marks::paletteChangeWorkedOut_data() {
    QTest::addColumn<QString>("style");
    for (const QString& style : ui::testing::MarkStyles())
        QTest::newRow(qPrintable(style)) << style;
}

// A change of the window's colours while it is open works the marks out again: the window, shown
// in its own colours, then in a dark scheme's with a pink face for the marks, then in its own
// again, looks each time as a window opened in those colours does.
void TestForm1Marks::paletteChangeWorkedOut() {
    QFETCH(QString, style);
    USE_STYLE_OR_SKIP(style);
    const QSize size(480, 396);
    QPalette dark = ui::testing::DarkScheme();
    // A new window in those colours, laid out anew once it has them, which works its looks out
    // whether or not a change of colours does.
    const auto grabIn = [size](const QPalette* palette) {
        ui::Form1 fresh;
        if (palette)
            fresh.setPalette(*palette);
        if (!ui::testing::ShowAndActivate(fresh) ||
            !ui::testing::ResizeAndWait(fresh, size + QSize(10, 10)))
            return QImage();
        return ui::testing::MarksShown(fresh, size, {u"Option17"_s});
    };
    const QImage ownGrab = grabIn(nullptr);
    ui::Form1 form;
    const QPalette own = form.palette();
    dark.setColor(QPalette::Window, own.color(QPalette::Window));
    // A face of another colour, which the marks of the styles that draw them from the palette show.
    dark.setColor(QPalette::Base, QColor(255, 224, 224));
    const QImage darkGrab = grabIn(&dark);
    QVERIFY(!ownGrab.isNull() && !darkGrab.isNull());

    QVERIFY(!ui::testing::MarksShown(form, size, {u"Option17"_s}).isNull());
    const QRect grid = ControlNamed(form, u"Shape1"_s)->geometry();
    QVERIFY(ownGrab.copy(grid) != darkGrab.copy(grid));
    form.setPalette(dark);
    QCOMPARE(SettledGrab(form).copy(grid), darkGrab.copy(grid));
    form.setPalette(own);
    QCOMPARE(SettledGrab(form).copy(grid), ownGrab.copy(grid));
}

QTEST_MAIN(TestForm1Marks)
#include "tst_form1_marks.moc"
