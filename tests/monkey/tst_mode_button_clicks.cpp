// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A click anywhere on a mode button turns it on.
//
// Each mode button is a small rectangle of the grid, 14 × 17 pixels in the test row and 14 × 15
// in the practice row, all of it the button: its caption does not show, so the child sees the
// round mark and the rectangle around it. A plain radio button takes a click only inside its mark
// and caption (the style's click rectangle), here a 14 × 14 square centred in the button's
// height, so clicks on its top and bottom rows of pixels would do nothing.

#include <QRadioButton>
#include <QTest>

#include "tests/ui/form1_harness.h"
#include "ui/application.h"
#include "ui/form1.h"

using namespace Qt::StringLiterals;
using ui::testing::ClickAt;
using ui::testing::ControlNamed;

class TestModeButtonClicks : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { ui::SetUpApplication(*qApp); }
    void everyPixelSelects_data();
    void everyPixelSelects();
};

void TestModeButtonClicks::everyPixelSelects_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("other");  // a button to turn on before each click
    for (int number = 1; number <= 27; ++number) {
        if (number == 13)
            continue;
        const QString name = u"Option"_s + QString::number(number);
        QTest::newRow(qPrintable(name)) << name << (number == 1 ? u"Option2"_s : u"Option1"_s);
    }
}

// Every pixel of the button, clicked through the window as the user clicks, turns the button on
// and runs its selection, which empties the boxes.
void TestModeButtonClicks::everyPixelSelects() {
    QFETCH(QString, button);
    QFETCH(QString, other);
    ui::Form1 form;
    QVERIFY(ui::testing::ShowAndWait(form));
    const auto* radio = qobject_cast<QRadioButton*>(ControlNamed(form, button));
    const QRect area = radio->geometry();
    int missed = 0;
    QStringList rows;  // the rows of pixels with clicks that do nothing
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ui::testing::ClickOn(form, other);
            form.SetBoxText(drill::Box::Text1, "5");
            ClickAt(form, {x, y});
            if (!radio->isChecked() || form.GetBoxText(drill::Box::Text1) != "") {
                ++missed;
                const QString row = QString::number(y - area.top());
                if (!rows.contains(row))
                    rows << row;
            }
        }
    }
    const QByteArray fault =
        u"%1: clicks on %2 of its %3 × %4 pixels do nothing, in rows %5"_s.arg(button)
            .arg(missed)
            .arg(area.width())
            .arg(area.height())
            .arg(rows.join(u", "_s))
            .toUtf8();
    QVERIFY2(missed == 0, fault.constData());
}

QTEST_MAIN(TestModeButtonClicks)
#include "tst_mode_button_clicks.moc"
