// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The focus on every control that takes it — the four boxes, the two buttons and the mode
// buttons — can be seen, as WCAG 2.2 asks of a focus indicator: the pixels that change when the
// control takes the focus change by a contrast of at least 3, and cover at least as many pixels
// as a band two pixels thick (at the window's own size, scaled) round the control. Under each
// style at hand (Fusion, the Windows style, Qt for Windows' own on Windows, Breeze where
// installed), on a light and a dark desktop, at 1 × and 2 ×.

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "tests/skip.h"
#include "tests/ui/form1_harness.h"
#include "tests/ui/screen_measures.h"
#include "ui/application.h"
#include "ui/form1.h"
#include "ui/mode_button.h"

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

}  // namespace

class TestForm1Focus : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void focusSeen_data();
    void focusSeen();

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

    const int thickness = std::max(
        2,
        static_cast<int>(std::lround(2 * std::min(size.width() / 480.0, size.height() / 396.0))));
    // The mode buttons all draw one way: the first and last of each row, at the grid's corners.
    const QStringList names = {u"Text1"_s,    u"Text2"_s,    u"Text3"_s,   u"Text4"_s,
                               u"Command1"_s, u"Command3"_s, u"Option1"_s, u"Option14"_s,
                               u"Option15"_s, u"Option27"_s};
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

        const QRect area = widget->geometry();
        int changed = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (ui::testing::Contrast(focused.pixel(x, y), unfocused.pixel(x, y)) >= 3)
                    ++changed;
            }
        }
        const int needed = BandArea(area.size(), thickness);
        if (changed < needed)
            faults << u"%1: %2 of %3 pixels"_s.arg(name).arg(changed).arg(needed);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

QTEST_MAIN(TestForm1Focus)
#include "tst_form1_focus.moc"
