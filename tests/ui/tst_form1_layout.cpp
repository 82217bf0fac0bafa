// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Form1 as built: every control against the layout table, the drawing order where controls
// overlap, what the window paints, and its fonts.

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>

#include "tests/ui/form1_harness.h"
#include "ui/application.h"
#include "ui/control_table.h"
#include "ui/drawn_controls.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/scaled_layout.h"

using namespace Qt::StringLiterals;
using ui::ToQString;
using ui::testing::ControlNamed;

namespace {

// Builds a real ui::Form1 for each data row and holds it against ui::ControlTable(), against
// literal expected values, and in some tests against the pixels it paints. A control's name is the
// key throughout: data functions put it in a "name" column, ControlNamed finds the widget by it,
// and RowNamed finds the table row, ending the whole run if there is none. initTestCase must
// prepare the application before a form is built. Tests share no form, so none depends on what
// another left behind, and only those that grab pixels show their window first.
const ui::Control& RowNamed(QStringView name) {
    for (const ui::Control& control : ui::ControlTable()) {
        if (ui::NameOf(control) == name)
            return control;
    }
    qFatal("no control %s in the table", qPrintable(name.toString()));
}

// Names are spelled as the meta-object records them, namespace included, because QObject::inherits
// compares strings. It also accepts a subclass of the named class.
const char* ClassOf(ui::ControlKind kind) {
    switch (kind) {
        case ui::ControlKind::TextBox:
            return "QLineEdit";
        case ui::ControlKind::PushButton:
            return "QPushButton";
        case ui::ControlKind::ModeButton:
            return "QRadioButton";
        case ui::ControlKind::Label:
            return "QLabel";
        case ui::ControlKind::Line:
            return "ui::LineWidget";
        case ui::ControlKind::Shape:
            return "ui::ShapeWidget";
    }
    return "";
}

// The text the widget shows as its caption, for the kinds that have one.
QString CaptionOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    // QRadioButton and QPushButton both derive from QAbstractButton, so one cast serves the two
    // button kinds.
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return edit->text();
    // Lines and shapes end here. QString compares a null string equal to an empty one, so they
    // match a table row with an empty caption.
    return {};
}

// The stacking order of the window's children, back to front.
QStringList StackingBackToFront(const QWidget& form) {
    QStringList names;
    // Qt keeps sibling widgets in children() in stacking order, the last being the topmost, and
    // raise() or lower() moves a widget within that list. A higher index therefore means nearer
    // the front.
    for (const QObject* child : form.children()) {
        // A window may also own objects that are not widgets; these have no place in the stacking
        // order.
        if (child->isWidgetType())
            names << child->objectName();
    }
    return names;
}

// QRgb is laid out as 0xAARRGGBB, so each of these colours is opaque. For example 0xFFC0FFC0 is
// red 192, green 255, blue 192, the value window() expects of the palette.
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kPaleGreen = 0xFFC0FFC0;    // the window
constexpr QRgb kLightYellow = 0xFFFFFFC0;  // boxes, title, grid backdrop

// The characters the window's texts need from its Japanese faces.
const QString kJapaneseText =
    u"ぬぷら練習問題１答え本番一二三四五六七八九十の段混合桁①②0123456789"_s;

}  // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the rows for
// the slot of the same name, which then runs once for each row.
class TestForm1Layout : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Runs once, before the first test, when QTEST_MAIN has already created the application object
    // that qApp refers to.
    void initTestCase() { ui::SetUpApplication(*qApp); }
    void window();
    void controls_data();
    void controls();
    void modeButtonsShowOnlyTheirMark_data();
    void modeButtonsShowOnlyTheirMark();
    void accessibleNames_data();
    void accessibleNames();
    void drawingOrder();
    void overlaps_data();
    void overlaps();
    void painted_data();
    void painted();
    void command1HasTheOrdinaryFace();
    void headersFit_data();
    void headersFit();
    void japaneseGlyphs_data();
    void japaneseGlyphs();

  private:
    // Declared outside the slots section so that Qt Test does not run it as a test of its own.
    void controlRows();
};

// The form is not shown here, so these are the values its constructor leaves. The minimum size is
// two thirds of the starting size in both directions: 480 to 320 and 396 to 264. QWIDGETSIZE_MAX
// means no upper limit.
void TestForm1Layout::window() {
    const ui::Form1 form;
    QCOMPARE(form.windowTitle(), u"Form1"_s);
    QCOMPARE(form.geometry(), QRect(76, 101, 480, 396));
    QCOMPARE(form.minimumSize(), QSize(320, 264));
    QCOMPARE(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QVERIFY(form.autoFillBackground());
    QCOMPARE(form.palette().color(QPalette::Window), QColor(192, 255, 192));
    QCOMPARE(form.focusPolicy(), Qt::NoFocus);
    // Direct children only, so that a widget nested inside a control would not add to the count.
    const auto children = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // drawingOrder() requires the same children to match the table one for one, so adding or
    // removing a control means changing this number along with the table.
    QCOMPARE(children.size(), 72);
}

void TestForm1Layout::controlRows() {
    QTest::addColumn<QString>("name");
    // The name serves as both row tag and data; the test looks the table row up again from it.
    for (const ui::Control& control : ui::ControlTable())
        QTest::newRow(qPrintable(ui::NameOf(control))) << ui::NameOf(control);
}

void TestForm1Layout::controls_data() {
    controlRows();
}

// A failed QVERIFY or QCOMPARE returns from the function, so later steps can rely on earlier ones.
// The class check in particular must come before the static_casts in the switch below.
void TestForm1Layout::controls() {
    QFETCH(QString, name);
    const ui::Control& row = RowNamed(name);
    const ui::Form1 form;
    QWidget* widget = ControlNamed(form, name);
    QVERIFY(widget);

    QVERIFY2(widget->inherits(ClassOf(row.kind)), widget->metaObject()->className());
    // The form is never resized here, so its controls must stand where a default LayoutScale puts
    // them.
    QCOMPARE(widget->geometry(), ui::ScaledGeometry(row, ui::LayoutScale{}));
    // The form is not shown, so isVisible() would be false for every control. isVisibleTo() tells
    // whether the control would appear once the form does.
    QCOMPARE(widget->isVisibleTo(&form), row.shownAtStart);
    QVERIFY(widget->isEnabled());
    QCOMPARE(CaptionOf(*widget), ui::CaptionOf(row));

    // Labels, lines and shapes take neither focus nor mouse events, so a click on one goes to
    // whatever lies beneath it. The other kinds take focus by Tab and by click.
    const bool passive = row.kind == ui::ControlKind::Label || row.kind == ui::ControlKind::Line ||
                         row.kind == ui::ControlKind::Shape;
    QCOMPARE(widget->focusPolicy(), passive ? Qt::NoFocus : Qt::StrongFocus);
    QCOMPARE(widget->testAttribute(Qt::WA_TransparentForMouseEvents), passive);

    // Colours: what the table sets, and the ordinary colours of the kind elsewhere.
    const QPalette ordinary = QApplication::palette(widget);
    const QPalette& palette = widget->palette();
    switch (row.kind) {
        case ui::ControlKind::TextBox: {
            const auto* edit = static_cast<QLineEdit*>(widget);
            // A TextBox row must set a background, as it is read here without a test; the
            // foreground is optional and falls back to the ordinary text colour.
            QCOMPARE(palette.color(QPalette::Base), ui::ColourOf(*row.background));
            QCOMPARE(palette.color(QPalette::Text), row.foreground
                                                        ? ui::ColourOf(*row.foreground)
                                                        : ordinary.color(QPalette::Text));
            // Only the horizontal part is compared; the vertical alignment is left free.
            QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            // A fresh QLineEdit supplies the expected limit, so the test holds the box to Qt's
            // default without spelling out the number.
            QCOMPARE(edit->maxLength(), QLineEdit().maxLength());
            QVERIFY(!edit->isReadOnly());
            QCOMPARE(edit->echoMode(), QLineEdit::Normal);
            break;
        }
        case ui::ControlKind::PushButton: {
            const auto* button = static_cast<QPushButton*>(widget);
            // Neither default nor autoDefault, so Enter pressed elsewhere in the window does not
            // click the button.
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
            // The ordinary colour is expected even where the row sets a background, as Command1's
            // does.
            QCOMPARE(palette.color(QPalette::Button), ordinary.color(QPalette::Button));
            break;
        }
        case ui::ControlKind::ModeButton:
            // Fails if a button other than Option1 is checked.
            QVERIFY(!static_cast<QRadioButton*>(widget)->isChecked() ||
                    name == u"Option1"_s);  // start-up has run
            break;
        case ui::ControlKind::Label: {
            const auto* label = static_cast<QLabel*>(widget);
            // A label fills its rectangle only if the table gives it a background; otherwise what
            // lies behind shows through.
            QCOMPARE(label->autoFillBackground(), row.background.has_value());
            if (row.background)
                QCOMPARE(palette.color(QPalette::Window), ui::ColourOf(*row.background));
            QCOMPARE(label->wordWrap(), row.layout == ui::CaptionLayout::WordWrap);
            // Centred applies in both directions. Every other layout, word wrap included, starts
            // at the top left.
            const Qt::Alignment alignment = row.layout == ui::CaptionLayout::Centred
                                                ? Qt::Alignment(Qt::AlignCenter)
                                                : (Qt::AlignLeft | Qt::AlignTop);
            QCOMPARE(label->alignment(), alignment);
            break;
        }
        case ui::ControlKind::Line:
            QCOMPARE(palette.color(QPalette::WindowText), ordinary.color(QPalette::WindowText));
            break;
        case ui::ControlKind::Shape: {
            const auto* shape = static_cast<ui::ShapeWidget*>(widget);
            // A Shape row must set both colours: the background is its fill and the foreground its
            // border.
            QCOMPARE(shape->fill(), ui::ColourOf(*row.background));
            QCOMPARE(shape->border(), ui::ColourOf(*row.foreground));
            break;
        }
    }

    // Fonts: the named face, else the first of its substitutes the desktop has, as the one face
    // they resolve to; or the window's default.
    const QFont font = widget->font();
    // An empty face means the row asks for the default font, and its own point size is then not
    // consulted.
    if (row.font.face.empty()) {
        QCOMPARE(font.families(), ui::DefaultFont().families());
        QCOMPARE(font.pointSizeF(), ui::DefaultFont().pointSizeF());
    } else {
        // Puts the row's face first and keeps the substitutes in order behind it, without a
        // duplicate. With substitutes A, B, C and the face B, the list becomes B, A, C.
        QStringList named = ui::JapaneseSansFamilies();
        named.removeAll(ToQString(row.font.face));
        named.prepend(ToQString(row.font.face));
        QFont asked = font;
        asked.setFamilies(named);
        // Without merging, Qt does not fill missing glyphs from other fonts.
        asked.setStyleStrategy(QFont::NoFontMerging);
        const QString resolved = QFontInfo(asked).family();
        // If the desktop has one of the listed families, the control must carry that family alone.
        // If it has none, QFontInfo reports some family outside the list, and the control must
        // keep the whole list.
        QCOMPARE(font.families(), named.contains(resolved) ? QStringList{resolved} : named);
        QCOMPARE(QFontInfo(font).family(), resolved);
        QCOMPARE(font.pointSizeF(), row.font.points);
    }
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
}

void TestForm1Layout::modeButtonsShowOnlyTheirMark_data() {
    QTest::addColumn<QString>("name");
    for (const drill::ModeButton button : drill::kModeButtons) {
        const QString name = ui::testing::ControlName(button);
        QTest::newRow(qPrintable(name)) << name;
    }
}

// Each mode button's caption is its name, laid out to the right of the mark and so outside the
// narrow button; all 26 are direct children of the window and form one exclusive group.
void TestForm1Layout::modeButtonsShowOnlyTheirMark() {
    QFETCH(QString, name);
    const ui::Form1 form;
    const auto* radio = qobject_cast<QRadioButton*>(ControlNamed(form, name));
    QVERIFY(radio);
    QCOMPARE(radio->text(), name);
    QCOMPARE(radio->parentWidget(), &form);
    // Auto-exclusive radio buttons with the same parent act as one group, so this and the parent
    // check together establish the exclusivity.
    QVERIFY(radio->autoExclusive());

    // initFrom() copies the rectangle, state, palette and direction from the widget but not the
    // caption, so the text has to be set by hand before the style is asked for rectangles.
    QStyleOptionButton option;
    option.initFrom(radio);
    option.text = radio->text();
    const QRect mark =
        radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
    const QRect caption =
        radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    QVERIFY2(radio->rect().contains(mark), qPrintable(u"mark %1,%2 %3x%4"_s.arg(mark.x())
                                                          .arg(mark.y())
                                                          .arg(mark.width())
                                                          .arg(mark.height())));
    // Both rectangles are in the button's own coordinates, where a button 16 wide has columns 0 to
    // 15. A caption starting at 16 or beyond is clipped away entirely.
    QVERIFY2(caption.left() >= radio->width(), qPrintable(QString::number(caption.left())));
}

// The visible text of a mode button is only its name, such as Option1, so the accessible name has
// to carry the meaning. Option14 and Option27 share the column part 二桁② and differ only in the row
// part, 本番 or 練習.
void TestForm1Layout::accessibleNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::newRow("Text1") << u"Text1"_s << u"たされる数"_s;
    QTest::newRow("Text2") << u"Text2"_s << u"たす数"_s;
    QTest::newRow("Text3") << u"Text3"_s << u"たし算の答え"_s;
    QTest::newRow("Text4") << u"Text4"_s << u"問題の数"_s;
    QTest::newRow("Option1") << u"Option1"_s << u"本番 一の段"_s;
    QTest::newRow("Option14") << u"Option14"_s << u"本番 二桁②"_s;
    QTest::newRow("Option27") << u"Option27"_s << u"練習 二桁②"_s;
}

void TestForm1Layout::accessibleNames() {
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    const ui::Form1 form;
    QCOMPARE(ControlNamed(form, name)->accessibleName(), accessibleName);
}

// The whole stacking order is the drawing order of the table, front to back.
void TestForm1Layout::drawingOrder() {
    const ui::Form1 form;
    QStringList frontToBack = StackingBackToFront(form);
    // The children run back to front and the table front to back, so one has to be reversed.
    // Comparing whole lists also catches a control that is missing, extra or misnamed.
    std::ranges::reverse(frontToBack);
    QStringList table;
    for (const ui::Control& control : ui::ControlTable())
        table << ui::NameOf(control);
    QCOMPARE(frontToBack, table);
}

// Each point is in window coordinates and must lie inside both controls of its row; moving either
// control in the table may mean choosing a new point.
void TestForm1Layout::overlaps_data() {
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QPoint>("where");
    QTest::newRow("Option1 over the grid's top line")
        << u"Option1"_s << u"Line6"_s << QPoint(50, 288);
    QTest::newRow("Option14 over the test row's bottom line")
        << u"Option14"_s << u"Line9"_s << QPoint(440, 304);
    QTest::newRow("Option15 over the practice row's top line")
        << u"Option15"_s << u"Line10"_s << QPoint(50, 360);
    QTest::newRow("Line6 over Label14") << u"Line6"_s << u"Label14"_s << QPoint(30, 288);
    QTest::newRow("Line9 over Label14") << u"Line9"_s << u"Label14"_s << QPoint(30, 304);
    QTest::newRow("Line10 over Label16") << u"Line10"_s << u"Label16"_s << QPoint(30, 360);
    QTest::newRow("Label14 over Line5") << u"Label14"_s << u"Line5"_s << QPoint(16, 296);
    QTest::newRow("Label14 over Line11") << u"Label14"_s << u"Line11"_s << QPoint(40, 296);
    QTest::newRow("Label16 over Line11") << u"Label16"_s << u"Line11"_s << QPoint(40, 368);
    QTest::newRow("Line8 over Shape1") << u"Line8"_s << u"Shape1"_s << QPoint(200, 376);
    QTest::newRow("Line5 over Shape1") << u"Line5"_s << u"Shape1"_s << QPoint(16, 330);
    QTest::newRow("Label1 over Shape1") << u"Label1"_s << u"Shape1"_s << QPoint(55, 330);
    QTest::newRow("Option27 over Shape1") << u"Option27"_s << u"Shape1"_s << QPoint(438, 366);
}

void TestForm1Layout::overlaps() {
    QFETCH(QString, front);
    QFETCH(QString, back);
    QFETCH(QPoint, where);
    const ui::Form1 form;
    // Shows first that the two controls really meet at the point; without that, their stacking
    // order would say nothing about what is drawn there.
    QVERIFY(ControlNamed(form, front)->geometry().contains(where));
    QVERIFY(ControlNamed(form, back)->geometry().contains(where));
    const QStringList stacking = StackingBackToFront(form);
    QVERIFY(stacking.indexOf(front) > stacking.indexOf(back));
}

void TestForm1Layout::painted_data() {
    QTest::addColumn<QPoint>("where");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("window background") << QPoint(5, 5) << kPaleGreen;
    // Text3 starts hidden, so the window's own colour is expected in its place.
    QTest::newRow("where the hidden Text3 stands") << QPoint(380, 110) << kPaleGreen;
    QTest::newRow("inside Text1") << QPoint(20, 84) << kLightYellow;
    QTest::newRow("inside Text4") << QPoint(400, 16) << kLightYellow;
    QTest::newRow("title corner") << QPoint(18, 18) << kLightYellow;
    // The five rows on this bar fix its thickness as well as its colour: y 111, 112 and 113 are
    // black, while 110 and 114 are already the window's green, so the bar is three pixels thick.
    QTest::newRow("plus sign, across, middle row") << QPoint(120, 112) << kBlack;
    QTest::newRow("plus sign, across, top row") << QPoint(120, 111) << kBlack;
    QTest::newRow("plus sign, across, bottom row") << QPoint(120, 113) << kBlack;
    QTest::newRow("plus sign, across, just above") << QPoint(120, 110) << kPaleGreen;
    QTest::newRow("plus sign, across, just below") << QPoint(120, 114) << kPaleGreen;
    QTest::newRow("plus sign, down") << QPoint(134, 90) << kBlack;
    QTest::newRow("equals sign, upper bar") << QPoint(296, 104) << kBlack;
    QTest::newRow("equals sign, lower bar") << QPoint(296, 128) << kBlack;
    // Halfway between the bars at y 104 and 128, so bars drawn far too thick would show up here.
    QTest::newRow("between the equals bars") << QPoint(296, 116) << kPaleGreen;
    QTest::newRow("grid backdrop, header band") << QPoint(20, 330) << kLightYellow;
    QTest::newRow("grid backdrop, beside Option1") << QPoint(68, 296) << kLightYellow;
    QTest::newRow("grid line over Label14") << QPoint(30, 304) << kBlack;
    QTest::newRow("grid line over Shape1") << QPoint(200, 360) << kBlack;
    QTest::newRow("grid divider over Shape1") << QPoint(72, 330) << kBlack;
    // Together with the next row this bounds the grid on the right: black at x 456, window colour
    // again at x 458.
    QTest::newRow("grid, right edge") << QPoint(456, 330) << kBlack;
    QTest::newRow("right of the grid") << QPoint(458, 330) << kPaleGreen;
    QTest::newRow("below the grid") << QPoint(200, 378) << kPaleGreen;
}

// What the window paints: colours, line widths, and the backdrop behind the grid's lines.
void TestForm1Layout::painted() {
    QFETCH(QPoint, where);
    QFETCH(QRgb, colour);
    ui::Form1 form;
    QVERIFY(ui::testing::ShowAndWait(form));
    const QImage image = form.grab().toImage();
    // Holds only at a device pixel ratio of 1; at a ratio of 2 the grab would measure 960 by 792.
    // The size check thus also ensures that window coordinates can be used directly as pixel
    // positions below.
    QCOMPARE(image.size(), QSize(480, 396));
    // QColor makes a failure print readable colours, and building it from a QRgb ignores the alpha
    // byte.
    QCOMPARE(QColor(image.pixel(where)), QColor(colour));
}

// Command1's back colour stays in the table; its face is the same ordinary face as Command3's.
void TestForm1Layout::command1HasTheOrdinaryFace() {
    ui::Form1 form;
    QVERIFY(ui::testing::ShowAndWait(form));
    QWidget* question = ControlNamed(form, u"Command1"_s);
    QWidget* answer = ControlNamed(form, u"Command3"_s);
    QCOMPARE(ui::ColourOf(*RowNamed(u"Command1"_s).background), QColor(128, 0, 0));
    QCOMPARE(question->palette(), answer->palette());
    const QImage questionFace = question->grab().toImage();
    const QImage answerFace = answer->grab().toImage();
    // Only these four points are compared, not the whole faces, so the captions may differ
    // elsewhere.
    for (const QPoint point : {QPoint(0, 16), QPoint(3, 4), QPoint(3, 16), QPoint(45, 28)})
        QCOMPARE(QColor(questionFace.pixel(point)), QColor(answerFace.pixel(point)));
}

void TestForm1Layout::headersFit_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("down");
    for (int n = 1; n <= 15; ++n) {
        // Labels 12 and 14 are not column headers, which leaves thirteen of them. Label14 is added
        // below as a row header, together with Label16.
        if (n == 12 || n == 14)
            continue;
        const QString name = u"Label"_s + QString::number(n);
        QTest::newRow(qPrintable(name)) << name << true;
    }
    QTest::newRow("Label14") << u"Label14"_s << false;
    QTest::newRow("Label16") << u"Label16"_s << false;
}

// The column headers read top to bottom, one character a line, inside the label; the row
// headers read across on one line.
void TestForm1Layout::headersFit() {
    QFETCH(QString, name);
    QFETCH(bool, down);
    const ui::Form1 form;
    const auto* label = qobject_cast<QLabel*>(ControlNamed(form, name));
    QVERIFY(label);
    const QString caption = label->text();
    const QFont font = label->font();
    const QFontMetrics metrics(font);
    // The area inside the label's frame, in the label's own coordinates.
    const QRect space = label->contentsRect();

    // The lines as the label breaks its caption at its own width.
    QTextLayout layout(caption, font);
    QTextOption option;
    // Word wrap can break between Japanese characters, which is what stacks a header one character
    // to a line in a narrow label. The row headers must stay on one line, whichever mode their
    // label uses.
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides where the line ends, so it has to be set before the start, length and
        // height are read. createLine() returns an invalid line once the text is used up.
        line.setLineWidth(space.width());
        lines << caption.mid(line.textStart(), line.textLength());
        // Word wrap does not split a word, so a single unit wider than the label would run over
        // instead of wrapping; this catches it.
        QVERIFY2(line.naturalTextWidth() <= space.width(), qPrintable(lines.back()));
        height += line.height();
    }
    layout.endLayout();

    QStringList expected;
    if (down) {
        // One QChar is one UTF-16 unit, so this suits captions whose characters each take a single
        // unit. A caption 一の段 would have to break into 一, の and 段.
        for (const QChar c : caption)
            expected << QString(c);
    } else {
        expected << caption;
    }
    QCOMPARE(lines, expected);
    QVERIFY2(height <= space.height(), qPrintable(QString::number(height)));

    // Measures a second time, now with the label's own alignment and wrapping. The rectangle is
    // placed within the space as aligned, so text spilling over any side fails, not just text that
    // is too tall.
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = metrics.boundingRect(space, flags, caption);
    QVERIFY2(space.contains(needed),
             qPrintable(u"%1x%2"_s.arg(needed.width()).arg(needed.height())));
}

void TestForm1Layout::japaneseGlyphs_data() {
    QTest::addColumn<QString>("name");
    for (const auto* name : {"Text1", "Text2", "Text3", "Text4", "Label12", "Command1", "Label1"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The face each control's font resolves to is Japanese and holds every character the window
// shows, without falling back to another face.
void TestForm1Layout::japaneseGlyphs() {
    QFETCH(QString, name);
    const ui::Form1 form;
    const QFont font = ControlNamed(form, name)->font();
    const QString resolved = QFontInfo(font).family();
    // A family from outside the list means the desktop has none of the wanted faces, and the test
    // fails with the name it got.
    QVERIFY2(ui::JapaneseSansFamilies().contains(resolved), qPrintable(resolved));
    const QFontMetrics metrics(font);
    // A QRawFont stands for one physical face, so a character that only a fallback font could draw
    // fails the supportsCharacter check.
    const QRawFont raw = QRawFont::fromFont(font);
    QVERIFY(raw.isValid());
    // Goes by whole code points rather than UTF-16 units, as both lookups take a UCS-4 value.
    for (const char32_t c : kJapaneseText.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        QVERIFY2(metrics.inFontUcs4(c), qPrintable(character));
        QVERIFY2(raw.supportsCharacter(c), qPrintable(character));
    }
}

// Supplies main(), which creates the application and runs the slots. The moc output is included
// after it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestForm1Layout)
#include "tst_form1_layout.moc"
