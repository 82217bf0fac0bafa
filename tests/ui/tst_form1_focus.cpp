// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The focus on every control that takes it — the four boxes, the two buttons and the mode
// buttons — can be seen, as WCAG 2.2 asks of a focus indicator: the pixels that change when the
// control takes the focus change by a contrast of at least 3, and cover at least as many pixels
// as a band two pixels thick (at the window's own size, scaled) round the control. A mode
// button's focus shows in its cell, inside the cell's lines and never over its mark: the mark,
// on or off, is drawn as it is unfocused, its dot and ring as clear as ever. Under each style at
// hand (Fusion, the Windows style, Qt for Windows' own on Windows, Breeze where installed), on a
// light and a dark desktop, at 1 × and 2 ×.

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>

#include "tests/skip.h"
#include "tests/ui/form1_harness.h"
#include "tests/ui/screen_measures.h"
#include "tests/ui/test_styles.h"
#include "ui/application.h"
#include "ui/control_table.h"
#include "ui/form1.h"
#include "ui/mode_button.h"
#include "ui/push_button.h"
#include "ui/text_box.h"

using namespace Qt::StringLiterals;
using ui::testing::ControlNamed;
using ui::testing::SettledGrab;

namespace {

// WCAG's least focus indicator: a band `thickness` pixels thick round a rectangle this size.
int BandArea(QSize size, int thickness) {
    const int inner =
        std::max(0, size.width() - 2 * thickness) * std::max(0, size.height() - 2 * thickness);
    return size.width() * size.height() - inner;
}

// The pixels of a mode button's cell inside its lines, in the shown window: bounded by the nearest
// grid line on each side of the button's centre.
QRect CellOf(const QWidget& form, const QWidget& button) {
    const QPoint centre = button.geometry().center();
    QRect cell(form.rect());
    for (const ui::Control& control : ui::ControlTable()) {
        if (control.grid != ui::GridRole::Line)
            continue;
        const QRect line = ControlNamed(form, ui::NameOf(control))->geometry();
        if (line.width() > line.height() && line.left() <= centre.x() &&
            centre.x() <= line.right()) {
            if (line.bottom() < centre.y())
                cell.setTop(std::max(cell.top(), line.bottom() + 1));
            else
                cell.setBottom(std::min(cell.bottom(), line.top() - 1));
        } else if (line.height() > line.width() && line.top() <= centre.y() &&
                   centre.y() <= line.bottom()) {
            if (line.right() < centre.x())
                cell.setLeft(std::max(cell.left(), line.right() + 1));
            else
                cell.setRight(std::min(cell.right(), line.left() - 1));
        }
    }
    return cell;
}

}  // namespace

class TestForm1Focus : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void focusSeen_data();
    void focusSeen();
    void focusedMarkAsUnfocused_data();
    void focusedMarkAsUnfocused();
    void styleFocusFrame_data();
    void styleFocusFrame();
    void lookFollowsLayoutWhileFocused_data();
    void lookFollowsLayoutWhileFocused();

  private:
    QString style_;
    QPalette light_;
};

void TestForm1Focus::initTestCase() {
    ui::SetUpApplication(*qApp);
    // A caret that does not blink is drawn the same in every grab.
    QApplication::setCursorFlashTime(0);
    style_ = QApplication::style()->name();
    light_ = QApplication::palette();
}

void TestForm1Focus::cleanup() {
    QApplication::setStyle(style_);
    QApplication::setPalette(light_);
}

void TestForm1Focus::focusSeen_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QSize>("size");
    for (const QString& style : ui::testing::StylesOfThisQt()) {
        for (const bool dark : {false, true}) {
            for (const QSize size : {QSize(480, 396), QSize(960, 792)}) {
                QTest::addRow("%s, %s, %d × %d", qPrintable(style), dark ? "dark" : "light",
                              size.width(), size.height())
                    << style << dark << size;
            }
        }
    }
}

void TestForm1Focus::focusSeen() {
    QFETCH(QString, style);
    QFETCH(bool, dark);
    QFETCH(QSize, size);
    if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
        NUPURA_SKIP("the style is not installed here");
    QApplication::setStyle(style);
    if (dark)
        QApplication::setPalette(ui::testing::DarkScheme());
    ui::Form1 form;
    QVERIFY(ui::testing::ShowAndActivate(form));
    QVERIFY(ui::testing::ResizeAndWait(form, size));
    // A practice question shows all four boxes.
    ui::testing::ClickOn(form, u"Option17"_s);
    ui::testing::ClickOn(form, u"Command1"_s);
    QVERIFY(ControlNamed(form, u"Text3"_s)->isVisible());
    // The pointer off the controls: a style lights up the one under it (Breeze outlines a push
    // button in the focus colour), which is no part of the focus.
    QTest::mouseMove(form.windowHandle(), QPoint(1, 1));

    // Counted in the device's pixels, which a grab holds: on a screen of pixel ratio 2 (the
    // test's run at QT_SCALE_FACTOR=2) the band is twice as thick in them.
    const double ratio = form.devicePixelRatioF();
    const auto device = [ratio](QRect logical) {
        return QRect(QPoint(static_cast<int>(std::lround(logical.left() * ratio)),
                            static_cast<int>(std::lround(logical.top() * ratio))),
                     QSize(static_cast<int>(std::lround(logical.width() * ratio)),
                           static_cast<int>(std::lround(logical.height() * ratio))));
    };
    const int thickness = static_cast<int>(std::lround(
        ratio * std::max(2, static_cast<int>(std::lround(2 * ui::testing::ScaleAt(size))))));
    // The mode buttons all draw one way: the first and last of each row, at the grid's corners,
    // off, and Option17, on.
    const QStringList names = {u"Text1"_s,    u"Text2"_s,    u"Text3"_s,   u"Text4"_s,
                               u"Command1"_s, u"Command3"_s, u"Option1"_s, u"Option14"_s,
                               u"Option15"_s, u"Option27"_s, u"Option17"_s};
    const QRect grid = device(ControlNamed(form, u"Shape1"_s)->geometry());
    QStringList faults;
    for (const QString& name : names) {
        QWidget* widget = ControlNamed(form, name);
        // Unfocused: the focus on a control far from it; then on the control itself, given as a
        // click gives it, which selects no text.
        QWidget* elsewhere = ControlNamed(form, name == u"Text4" ? u"Text1"_s : u"Text4"_s);
        elsewhere->setFocus(Qt::OtherFocusReason);
        const QImage unfocused = SettledGrab(form, 60);
        widget->setFocus(Qt::OtherFocusReason);
        QVERIFY(widget->hasFocus());
        const QImage focused = SettledGrab(form, 60);

        auto* modeButton = qobject_cast<ui::ModeButtonWidget*>(widget);
        // A mode button's focus shows in its cell; nothing else of the grid changes.
        const QRect area = device(modeButton ? CellOf(form, *widget) : widget->geometry());
        if (modeButton) {
            const QRect mark = device(modeButton->markRect().translated(widget->pos()));
            int beyond = 0;
            int onMark = 0;
            for (int y = grid.top(); y <= grid.bottom(); ++y) {
                for (int x = grid.left(); x <= grid.right(); ++x) {
                    if (focused.pixel(x, y) == unfocused.pixel(x, y))
                        continue;
                    beyond += area.contains(x, y) ? 0 : 1;
                    onMark += mark.contains(x, y) ? 1 : 0;
                }
            }
            if (beyond > 0 || onMark > 0)
                faults << u"%1: %2 pixels changed beyond its cell's lines, %3 on its mark"_s
                              .arg(name)
                              .arg(beyond)
                              .arg(onMark);
            // The mark against what surrounds it, focused: its ring and dot against the cell, and
            // an on mark's dot against an off mark's face.
            const QRgb cell = ui::testing::BackgroundOf(ui::testing::RowNamed(name));
            const auto logicalSeen = ui::testing::NotUnderALine(form);
            const auto seen = [&logicalSeen, ratio](QPoint point) {
                return logicalSeen(QPoint(static_cast<int>(point.x() / ratio),
                                          static_cast<int>(point.y() / ratio)));
            };
            const auto measure =
                ui::testing::MeasureMark(focused, device(widget->geometry()), cell, seen);
            if (measure.contrast < ui::testing::kMarkContrast)
                faults << u"%1 focused: its mark at %2 against its cell"_s.arg(name).arg(
                    measure.contrast, 0, 'f', 2);
            if (modeButton->isChecked()) {
                const QWidget* off = ControlNamed(form, u"Option16"_s);
                const QPoint dot = mark.center();
                const QPoint face =
                    dot + device(off->geometry()).topLeft() - device(widget->geometry()).topLeft();
                const double contrast =
                    ui::testing::Contrast(focused.pixel(dot), focused.pixel(face));
                if (contrast < ui::testing::kMarkContrast)
                    faults << u"%1 focused: its dot at %2 against an off mark's face"_s.arg(name)
                                  .arg(contrast, 0, 'f', 2);
            }
        }
        // One focus indicator: where the window draws its frame, the style's own frame round
        // the control, outside the window's, stays as it is unfocused; a box's text cursor, which
        // shows only while it has the focus, may reach into it in a small box.
        const auto styleFrame = [&](const auto* framed) -> std::optional<int> {
            if (!framed || framed->focusLook().width <= 0)
                return std::nullopt;
            return framed->focusFrameInset();
        };
        std::optional<int> inset = styleFrame(qobject_cast<ui::TextBoxWidget*>(widget));
        if (!inset)
            inset = styleFrame(qobject_cast<ui::PushButtonWidget*>(widget));
        if (inset) {
            const QRect outer = device(widget->geometry());
            const QRect inner =
                device(widget->geometry().adjusted(*inset, *inset, -*inset, -*inset));
            const QRect caret = qobject_cast<QLineEdit*>(widget)
                                    ? device(widget->inputMethodQuery(Qt::ImCursorRectangle)
                                                 .toRect()
                                                 .translated(widget->pos())
                                                 .adjusted(-1, -1, 1, 1))
                                    : QRect();
            int styleChanged = 0;
            for (int y = outer.top(); y <= outer.bottom(); ++y) {
                for (int x = outer.left(); x <= outer.right(); ++x) {
                    if (!inner.contains(x, y) && !caret.contains(x, y) &&
                        focused.pixel(x, y) != unfocused.pixel(x, y))
                        ++styleChanged;
                }
            }
            if (styleChanged > 0)
                faults << u"%1: the style's own focus shows too, %2 pixels"_s.arg(name).arg(
                    styleChanged);
        }
        int changed = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (ui::testing::Contrast(focused.pixel(x, y), unfocused.pixel(x, y)) >= 3)
                    ++changed;
            }
        }
        const int needed = BandArea(device(widget->geometry()).size(), thickness);
        if (changed < needed)
            faults << u"%1: %2 of %3 pixels"_s.arg(name).arg(changed).arg(needed);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

void TestForm1Focus::focusedMarkAsUnfocused_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QSize>("size");
    for (const QString& style : ui::testing::MarkStyles()) {
        for (const QSize size : {QSize(480, 396), QSize(960, 792)}) {
            QTest::addRow("%s, on, %d × %d", qPrintable(style), size.width(), size.height())
                << style << u"Option17"_s << size;
            QTest::addRow("%s, off, %d × %d", qPrintable(style), size.width(), size.height())
                << style << u"Option3"_s << size;
        }
    }
}

// While a mode button has the focus its mark, on or off, the style's or the program's own, is
// drawn as it is without the focus: its ring, dot and face in the colours worked out for it.
void TestForm1Focus::focusedMarkAsUnfocused() {
    QFETCH(QString, style);
    QFETCH(QString, button);
    QFETCH(QSize, size);
    USE_STYLE_OR_SKIP(style);
    ui::Form1 form;
    const QImage unfocused = ui::testing::MarksShown(form, size, {u"Option17"_s});
    QVERIFY(!unfocused.isNull());
    auto* radio = qobject_cast<ui::ModeButtonWidget*>(ControlNamed(form, button));
    radio->setFocus(Qt::OtherFocusReason);
    QVERIFY(radio->hasFocus());
    const QImage focused = SettledGrab(form);
    const QRect mark = radio->markRect().translated(radio->pos());
    QCOMPARE(focused.copy(mark), unfocused.copy(mark));
}

void TestForm1Focus::styleFocusFrame_data() {
    QTest::addColumn<QString>("name");  // none: a line edit of Qt's own, in a window of the test's
    QTest::newRow("a line edit of Qt's own") << QString();
    for (const QString& name : {u"Text1"_s, u"Text2"_s, u"Command1"_s, u"Command3"_s, u"Option1"_s,
                                u"Option2"_s, u"Option27"_s})
        QTest::newRow(qPrintable(name)) << name;
}

// A style that lays a focus frame of its own over the control reached by the keyboard, as Breeze
// does, lays it on the window's controls too, but it never shows there: each shows its focus
// itself, one indicator, and a mode button's inside its cell. Over a line edit of Qt's own it
// shows, as the style draws it.
void TestForm1Focus::styleFocusFrame() {
    QFETCH(QString, name);
    auto* style = new ui::testing::FocusFrameStyle;
    QApplication::setStyle(style);
    ui::Form1 form;
    QWidget plain;
    auto* edit = new QLineEdit(&plain);
    edit->setGeometry(20, 20, 100, 30);
    plain.resize(140, 70);
    QWidget& window = name.isEmpty() ? static_cast<QWidget&>(plain) : form;
    QVERIFY(ui::testing::ShowAndActivate(window));
    QWidget* control = name.isEmpty() ? edit : ControlNamed(form, name);
    // Taken anew, as the first control may have it from the start.
    control->clearFocus();
    control->setFocus(Qt::TabFocusReason);
    QVERIFY(control->hasFocus());
    QTRY_VERIFY(style->frame() && style->frame()->widget() == control &&
                style->frame()->isVisible());

    const QImage shown = SettledGrab(window, 60);
    long framed = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            framed += shown.pixel(x, y) == ui::testing::FocusFrameStyle::kFrameColour ? 1 : 0;
    }
    if (name.isEmpty())
        QVERIFY2(framed > 0, "the style's frame does not show over a line edit of Qt's own");
    else
        QVERIFY2(framed == 0, qPrintable(u"%1 pixels of the style's frame"_s.arg(framed)));
}

void TestForm1Focus::lookFollowsLayoutWhileFocused_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("name");
    for (const QString& style : ui::testing::StylesOfThisQt()) {
        for (const QString& name : {u"Text1"_s, u"Command1"_s})
            QTest::addRow("%s, %s", qPrintable(style), qPrintable(name)) << style << name;
    }
}

// A control's focus look is worked out as it takes the focus; the window laid out anew at another
// size while it has it, it shows the look for its new size, as it would taking the focus then.
void TestForm1Focus::lookFollowsLayoutWhileFocused() {
    QFETCH(QString, style);
    QFETCH(QString, name);
    if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
        NUPURA_SKIP("the style is not installed here");
    QApplication::setStyle(style);
    const auto lookOf = [&name](const ui::Form1& form) {
        const QWidget* widget = ControlNamed(form, name);
        if (const auto* box = qobject_cast<const ui::TextBoxWidget*>(widget))
            return box->focusLook();
        return qobject_cast<const ui::PushButtonWidget*>(widget)->focusLook();
    };
    const QSize twice(960, 792);
    ui::FocusLook resized;
    {
        // The control takes the focus only once the window is at twice the size.
        ui::Form1 form;
        QVERIFY(ui::testing::ShowAndActivate(form));
        ControlNamed(form, u"Text4"_s)->setFocus(Qt::OtherFocusReason);
        QVERIFY(ui::testing::ResizeAndWait(form, twice));
        ControlNamed(form, name)->setFocus(Qt::OtherFocusReason);
        QVERIFY(ControlNamed(form, name)->hasFocus());
        resized = lookOf(form);
    }
    ui::Form1 form;
    QVERIFY(ui::testing::ShowAndActivate(form));
    ControlNamed(form, name)->setFocus(Qt::OtherFocusReason);
    QVERIFY(ControlNamed(form, name)->hasFocus());
    QVERIFY(ui::testing::ResizeAndWait(form, twice));
    QCOMPARE(lookOf(form), resized);
}

QTEST_MAIN(TestForm1Focus)
#include "tst_form1_focus.moc"
