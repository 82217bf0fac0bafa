// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a desktop with a dark or high-contrast colour scheme: the scheme set as the
// application's palette before the window is made, or changed to it while the window is shown.
// Measured on grabbed pixels, the text, signs and lines read clearly on the window's own pale
// backgrounds, selected text on the selection's colour, and the round marks of the mode buttons are
// those of a light desktop. And the window's colours stay the same while another window is the
// active one.

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "tests/ui/form1_harness.h"
#include "tests/ui/screen_measures.h"
#include "ui/application.h"
#include "ui/control_table.h"
#include "ui/form1.h"

using namespace Qt::StringLiterals;
using ui::testing::ControlNamed;
using ui::testing::Grab;

namespace {

// A desktop's colour scheme as Qt programs receive it from the platform theme.
struct Scheme {
    QPalette palette;
    bool perClass = false;  // the theme also gives the palette for each kind of control
};

Scheme Dark(bool perClass = false) {
    return {ui::testing::DarkScheme(), perClass};
}

constexpr std::array kPerClass = {"QLineEdit", "QLabel", "QPushButton", "QRadioButton"};

void Apply(const Scheme& scheme) {
    QApplication::setPalette(scheme.palette);
    if (scheme.perClass) {
        for (const char* className : kPerClass)
            QApplication::setPalette(scheme.palette, className);
    }
}

enum class When : std::uint8_t { BeforeWindow, WhileShown };

// The best contrast against the background of the control's pixels that show in the grab: those
// inside its frame, where no control that takes clicks lies over it.
double BestContrast(const QImage& grab, const QWidget& form, const QWidget& widget,
                    QRgb background) {
    const int frame = qobject_cast<const QLineEdit*>(&widget) ? 3 : 0;
    return ui::testing::BestContrast(grab, widget.geometry().adjusted(frame, frame, -frame, -frame),
                                     background, [&](QPoint p) {
                                         const QWidget* over = form.childAt(p);
                                         return over == nullptr || over == &widget;
                                     });
}

QImage Region(const QImage& grab, const QWidget& form, const QString& name) {
    return grab.copy(ControlNamed(form, name)->geometry());
}

}  // namespace

class TestForm1Palette : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void readable_data();
    void readable();
    void selectedText_data();
    void selectedText();
    void modeMarks_data();
    void modeMarks();
    void newStyle();
    void lightDesktopRoundTrip();
    void inactiveWindow_data();
    void inactiveWindow();

  private:
    void addSchemeRows();
    void restoreLight();
    void show(std::optional<ui::Form1>& form, const Scheme& scheme, When when);
    void showPracticeQuestion(std::optional<ui::Form1>& form);

    QPalette light_;
    QString style_;
    QImage lightStartUp_;
};

void TestForm1Palette::initTestCase() {
    ui::SetUpApplication(*qApp);
    QApplication::setCursorFlashTime(0);
    light_ = QApplication::palette();
    style_ = QApplication::style()->name();
    ui::Form1 form;
    QVERIFY(ui::testing::ShowAndActivate(form));
    lightStartUp_ = Grab(form);
}

void TestForm1Palette::cleanup() {
    if (QApplication::style()->name() != style_)
        QApplication::setStyle(style_);
    restoreLight();
}

void TestForm1Palette::restoreLight() {
    for (const char* className : kPerClass)
        QApplication::setPalette(light_, className);
    QApplication::setPalette(light_);
}

void TestForm1Palette::addSchemeRows() {
    QTest::addColumn<Scheme>("scheme");
    QTest::addColumn<When>("when");
    const std::array<std::pair<const char*, Scheme>, 4> schemes = {{
        {"dark", Dark()},
        {"dark for each kind of control", Dark(true)},
        {"high contrast, light on black", {ui::testing::HighContrastLightOnBlack()}},
        {"high contrast, black on white", {ui::testing::HighContrastBlackOnWhite()}},
    }};
    for (const auto& [name, scheme] : schemes) {
        QTest::addRow("%s, before the window", name) << scheme << When::BeforeWindow;
        QTest::addRow("%s, while shown", name) << scheme << When::WhileShown;
    }
}

void TestForm1Palette::show(std::optional<ui::Form1>& form, const Scheme& scheme, When when) {
    if (when == When::BeforeWindow)
        Apply(scheme);
    form.emplace();
    QVERIFY(ui::testing::ShowAndActivate(*form));
    if (when == When::WhileShown)
        Apply(scheme);
    // The scheme has reached the application; it is the window that keeps it out.
    QCOMPARE(QApplication::palette().color(QPalette::WindowText),
             scheme.palette.color(QPalette::WindowText));
}

// The window under the row's scheme with a practice question, which shows a number in all four
// boxes.
void TestForm1Palette::showPracticeQuestion(std::optional<ui::Form1>& form) {
    QFETCH(Scheme, scheme);
    QFETCH(When, when);
    show(form, scheme, when);
    if (QTest::currentTestFailed())
        return;
    ui::testing::ClickOn(*form, u"Option17"_s);
    ui::testing::ClickOn(*form, u"Command1"_s);
    QVERIFY(ControlNamed(*form, u"Text3"_s)->isVisible());
}

void TestForm1Palette::readable_data() {
    addSchemeRows();
}

// Every box with a number in it, the title, every header, the sign bars and the grid lines.
void TestForm1Palette::readable() {
    std::optional<ui::Form1> form;
    showPracticeQuestion(form);
    if (QTest::currentTestFailed())
        return;
    const QImage grab = Grab(*form);

    QStringList faint;
    int measured = 0;
    for (const ui::Control& control : ui::ControlTable()) {
        using enum ui::ControlKind;
        if (control.kind != TextBox && control.kind != Label && control.kind != Line)
            continue;
        const QWidget& widget = *ControlNamed(*form, ui::NameOf(control));
        const double best = BestContrast(grab, *form, widget, ui::testing::BackgroundOf(control));
        ++measured;
        if (best < ui::testing::kTextContrast)
            faint << widget.objectName() + u' ' + QString::number(best, 'f', 2);
    }
    QCOMPARE(measured, 4 + 16 + 23);
    QVERIFY2(faint.isEmpty(), qPrintable(u"best contrast below 4.5: "_s + faint.join(u", ")));
}

void TestForm1Palette::selectedText_data() {
    addSchemeRows();
    QTest::newRow("light") << Scheme{light_} << When::BeforeWindow;
}

// Each box's text, selected, reads clearly on the selection's colour: the glyphs inside the band
// the selection paints stand out from it as text must.
void TestForm1Palette::selectedText() {
    std::optional<ui::Form1> form;
    showPracticeQuestion(form);
    if (QTest::currentTestFailed())
        return;

    QStringList faint;
    for (const drill::Box box : drill::kBoxes) {
        auto* edit = qobject_cast<QLineEdit*>(ControlNamed(*form, ui::testing::ControlName(box)));
        QVERIFY(!edit->text().isEmpty());
        edit->setFocus();
        edit->selectAll();
        QTRY_VERIFY(edit->hasFocus());
        const QImage grab = Grab(*form);
        const QRgb highlight = edit->palette().color(QPalette::Highlight).rgb();
        // The selection: from where the text starts to the caret at its end, the line's height,
        // a pixel in from its edges; of it, the pixels in the selection's own colour. Nothing
        // else of the box counts, neither its own colour nor a focus frame round it.
        const QRect caret =
            edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().translated(edit->pos());
        const int advance = edit->fontMetrics().horizontalAdvance(edit->text());
        const QRect selection = QRect(QPoint(caret.center().x() - advance, caret.top()),
                                      QPoint(caret.center().x(), caret.bottom()))
                                    .adjusted(1, 1, -1, -1) &
                                edit->geometry();
        QRect band;
        for (int y = selection.top(); y <= selection.bottom(); ++y) {
            for (int x = selection.left(); x <= selection.right(); ++x) {
                if (grab.pixel(x, y) == highlight)
                    band |= QRect(x, y, 1, 1);
            }
        }
        if (band.isEmpty()) {
            faint << edit->objectName() + u" shows no selection"_s;
            continue;
        }
        const double best = ui::testing::BestContrast(grab, band, highlight);
        if (best < ui::testing::kTextContrast)
            faint << edit->objectName() + u' ' + QString::number(best, 'f', 2);
    }
    QVERIFY2(faint.isEmpty(), qPrintable(u"selected text below 4.5: "_s + faint.join(u", ")));
}

void TestForm1Palette::modeMarks_data() {
    addSchemeRows();
}

// At start-up Option1 is on and the other 25 are off.
void TestForm1Palette::modeMarks() {
    QFETCH(Scheme, scheme);
    QFETCH(When, when);
    std::optional<ui::Form1> form;
    show(form, scheme, when);
    if (QTest::currentTestFailed())
        return;
    const QImage grab = Grab(*form);

    for (const drill::ModeButton button : drill::kModeButtons) {
        const QString name = ui::testing::ControlName(button);
        if (name != u"Option1")
            QVERIFY2(Region(grab, *form, name) == Region(lightStartUp_, *form, name),
                     qPrintable(name + u" is off but not drawn as on a light desktop"_s));
    }
    ui::testing::CheckOnMarkStandsOut(grab, *form);
}

// Another style while the window is shown under a dark scheme: the window is as one made under
// that style, and as readable.
void TestForm1Palette::newStyle() {
    const QString other =
        style_.compare(u"Windows"_s, Qt::CaseInsensitive) == 0 ? u"Fusion"_s : u"Windows"_s;
    std::optional<ui::Form1> shown;
    show(shown, Dark(), When::BeforeWindow);
    if (QTest::currentTestFailed())
        return;
    QApplication::setStyle(other);
    QVERIFY(QApplication::style()->name().compare(other, Qt::CaseInsensitive) == 0);
    const QImage changed = Grab(*shown);
    shown.reset();

    ui::Form1 made;
    QVERIFY(ui::testing::ShowAndActivate(made));
    QVERIFY(Grab(made) == changed);
}

// On a light desktop, a dark scheme for a while and the light one again leave the window as it
// was.
void TestForm1Palette::lightDesktopRoundTrip() {
    ui::Form1 form;
    QVERIFY(ui::testing::ShowAndActivate(form));
    QVERIFY(Grab(form) == lightStartUp_);
    Apply(Dark(true));
    restoreLight();
    QVERIFY(Grab(form) == lightStartUp_);
}

void TestForm1Palette::inactiveWindow_data() {
    QTest::addColumn<Scheme>("scheme");
    QTest::addColumn<When>("when");
    QTest::newRow("light") << Scheme{light_} << When::BeforeWindow;
    QTest::newRow("dark, before the window") << Dark() << When::BeforeWindow;
    QTest::newRow("dark for each kind of control, while shown") << Dark(true) << When::WhileShown;
}

// When another window is the active one, as when a teacher clicks elsewhere, the window keeps its
// colours: every control paints with the same colours in the inactive group as in the active
// one, and the window's pixels are those it shows while active with no control focused.
void TestForm1Palette::inactiveWindow() {
    QFETCH(Scheme, scheme);
    QFETCH(When, when);
    std::optional<ui::Form1> form;
    show(form, scheme, when);
    if (QTest::currentTestFailed())
        return;
    ui::testing::ClickOn(*form, u"Option17"_s);
    ui::testing::ClickOn(*form, u"Command1"_s);
    QApplication::focusWidget()->clearFocus();
    const QImage active = Grab(*form);

    QStringList differing;
    QList<QWidget*> widgets = form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    widgets.prepend(&*form);
    for (const QWidget* widget : widgets) {
        const QPalette& palette = widget->palette();
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            if (palette.color(QPalette::Inactive, r) != palette.color(QPalette::Active, r))
                differing << (widget == &*form ? u"Form1"_s : widget->objectName()) + u':' +
                                 QString::number(role);
        }
    }
    QVERIFY2(differing.isEmpty(),
             qPrintable(u"inactive colours differ (control:role): "_s + differing.join(u", ")));

    QWidget other;
    other.setGeometry(form->geometry().translated(40, 40));
    QVERIFY(ui::testing::ShowAndActivate(other));
    QTRY_VERIFY(!form->isActiveWindow());
    QVERIFY(Grab(*form) == active);
}

QTEST_MAIN(TestForm1Palette)
#include "tst_form1_palette.moc"
