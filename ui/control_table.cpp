// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/control_table.h"

#include <array>
#include <iterator>

namespace ui {

namespace {

// The face the boxes and the title ask for; Form1 adds substitutes where it is missing.
constexpr ControlFont JapaneseFace(double points) {
    // A face that is not empty is what makes CreateControl() set a font on the widget; a row with
    // an empty face keeps the font it inherits.
    return {.face = u"ＭＳ Ｐゴシック", .points = points, .weight = 400};
}

// The low byte is red, so ColourOf() reads this as red 255, green 255, blue 192.
constexpr Bgr kLightYellow = 0x00C0FFFF;

// An empty textColour leaves the box's text in the inherited palette colour, as for Text2 to
// Text4. Text1 passes 0, which is a colour (black) and is set explicitly: absent and zero are
// different here.
constexpr Control Box(drill::Box box, TwipRect rect, double points, std::optional<Bgr> textColour,
                      bool shown, int tabIndex, std::u16string_view accessibleName) {
    // Designated initialisers must follow the order in which Control declares its members, so a
    // field added here has to go in its declared place or the build fails.
    return {.kind = ControlKind::TextBox,
            .box = box,
            .rect = rect,
            .background = kLightYellow,
            .foreground = textColour,
            .font = JapaneseFace(points),
            .layout = CaptionLayout::Centred,
            .tabIndex = tabIndex,
            .shownAtStart = shown,
            .accessibleName = accessibleName};
}

// The caption serves as the accessible name too, so changing a button's wording changes what a
// screen reader reads. The views point at string literals, which outlive the table.
constexpr Control Button(Command command, std::u16string_view caption, TwipRect rect, int tabIndex,
                         std::optional<Bgr> background = {}) {
    return {.kind = ControlKind::PushButton,
            .command = command,
            .rect = rect,
            .caption = caption,
            .background = background,
            .layout = CaptionLayout::Centred,
            .tabIndex = tabIndex,
            .accessibleName = caption};
}

// A mode button's caption is its own name (CaptionOf()); at 204 twips wide only its round mark
// shows.
constexpr Control Mode(drill::ModeButton button, TwipRect rect, int tabIndex,
                       std::u16string_view accessibleName) {
    return {.kind = ControlKind::ModeButton,
            .modeButton = button,
            .rect = rect,
            .tabIndex = tabIndex,
            .accessibleName = accessibleName};
}

// Labels, lines and the backdrop have no enumerator of their own, so they carry their name as text
// for NameOf(). A background that is present also turns on the label's own fill in
// CreateControl(); without one, what lies behind shows through.
constexpr Control Label(std::u16string_view name, std::u16string_view caption, TwipRect rect,
                        int tabIndex, CaptionLayout layout, std::optional<Bgr> background = {},
                        ControlFont font = {}, GridRole grid = GridRole::None) {
    return {.kind = ControlKind::Label,
            .name = name,
            .rect = rect,
            .caption = caption,
            .background = background,
            .font = font,
            .layout = layout,
            .grid = grid,
            .tabIndex = tabIndex};
}

// A line is given by its two end points and sets no rect. The default role None keeps the bars of
// the plus and equals signs apart from the grid's lines, which pass GridRole::Line.
constexpr Control Line(std::u16string_view name, TwipPoint from, TwipPoint to, int width,
                       GridRole grid = GridRole::None) {
    return {.kind = ControlKind::Line,
            .name = name,
            .from = from,
            .to = to,
            .lineWidth = width,
            .grid = grid};
}

// The grid's backdrop.
constexpr Control Backdrop(std::u16string_view name, TwipRect rect, Bgr fill, Bgr border) {
    // Fill travels in background and border in foreground, the order in which CreateControl()
    // hands them to the widget. The Backdrop role is what selects BackdropWidget, the one that can
    // show focus bands, over a plain ShapeWidget.
    return {.kind = ControlKind::Shape,
            .name = name,
            .rect = rect,
            .background = fill,
            .foreground = border,
            .grid = GridRole::Backdrop};
}

// Mode grid: rows at y 4320 (test) and 5400 (practice), column k's button at 720 + 480 (k - 1),
// column headers in the band between, column dividers at 600 + 480 n.
constexpr int kTestTop = 4320;
// The practice row is 240 twips high, 5400 to 5640, like the test row from 4320 to the line at
// 4560. The 840 twips between them hold the column headers.
constexpr int kPracticeTop = 5400;
constexpr int kGridLeft = 240;
// The right edge of the thirteenth column: 600 + 480 * 13 = 6840. Another column would need this
// edge, the backdrop's width and a new divider changed together.
constexpr int kGridRight = 6840;
constexpr int kGridBottom = 5640;

constexpr TwipRect TestRowButton(int left) {
    // A button starts 120 twips right of its cell's divider: in column 1 it covers 720 to 924 of
    // the cell from 600 to 1080.
    return {left, kTestTop, 204, 252};
}
constexpr TwipRect PracticeRowButton(int left) {
    return {left, kPracticeTop, 204, 228};
}
constexpr TwipRect ColumnHeader(int left) {
    // Headers share the left edge of their column's buttons and cover 4680 to 5292, inside the
    // band from 4560 to 5400.
    return {left, 4680, 252, 612};
}
constexpr Control GridRowLine(std::u16string_view name, int y) {
    return Line(name, {kGridLeft, y}, {kGridRight, y}, 1, GridRole::Line);
}
constexpr Control GridColumnLine(std::u16string_view name, int x) {
    return Line(name, {x, kTestTop}, {x, kGridBottom}, 1, GridRole::Line);
}

// A column header, one character a line.
constexpr Control ColumnLabel(std::u16string_view name, std::u16string_view caption, int left,
                              int tabIndex) {
    return Label(name, caption, ColumnHeader(left), tabIndex, CaptionLayout::WordWrap, {}, {},
                 GridRole::ColumnHeader);
}
// A row header, reading across at the top of its row.
constexpr Control RowLabel(std::u16string_view name, std::u16string_view caption, TwipRect rect,
                           int tabIndex) {
    return Label(name, caption, rect, tabIndex, CaptionLayout::Plain, {}, {}, GridRole::RowHeader);
}

using enum drill::Box;
using enum drill::ModeButton;
using enum Command;

// Rows run front to back, independently of the tab indexes, which use 0 to 47 once each across the
// boxes, buttons and labels. The backdrop is last so that the grid's lines, headers and mode
// buttons lie in front of it; a row added after it would go behind its fill. It measures 6612 by
// 1332, reaching 6852 and 5652, 12 twips past the right and bottom lines.
constexpr std::array kControls = {
    Box(Text4, {5952, 192, 660, 456}, 16.2, {}, true, 47, u"問題の数"),

    Mode(Option27, PracticeRowButton(6480), 44, u"練習 二桁②"),
    Mode(Option26, PracticeRowButton(6000), 43, u"練習 二桁①"),
    Mode(Option25, PracticeRowButton(5520), 42, u"練習 混合"),
    Mode(Option24, PracticeRowButton(5040), 41, u"練習 十の段"),
    Mode(Option23, PracticeRowButton(4560), 40, u"練習 九の段"),
    Mode(Option22, PracticeRowButton(4080), 39, u"練習 八の段"),
    Mode(Option21, PracticeRowButton(3600), 38, u"練習 七の段"),
    Mode(Option20, PracticeRowButton(3120), 37, u"練習 六の段"),
    Mode(Option19, PracticeRowButton(2640), 36, u"練習 五の段"),
    Mode(Option18, PracticeRowButton(2160), 35, u"練習 四の段"),
    Mode(Option17, PracticeRowButton(1680), 34, u"練習 三の段"),
    Mode(Option16, PracticeRowButton(1200), 33, u"練習 二の段"),
    Mode(Option15, PracticeRowButton(720), 32, u"練習 一の段"),
    Mode(Option14, TestRowButton(6480), 30, u"本番 二桁②"),
    Mode(Option12, TestRowButton(6000), 28, u"本番 二桁①"),
    Mode(Option11, TestRowButton(5520), 27, u"本番 混合"),
    Mode(Option10, TestRowButton(5040), 26, u"本番 十の段"),
    Mode(Option9, TestRowButton(4560), 25, u"本番 九の段"),
    Mode(Option8, TestRowButton(4080), 24, u"本番 八の段"),
    Mode(Option7, TestRowButton(3600), 23, u"本番 七の段"),
    Mode(Option6, TestRowButton(3120), 22, u"本番 六の段"),
    Mode(Option5, TestRowButton(2640), 21, u"本番 五の段"),
    Mode(Option4, TestRowButton(2160), 20, u"本番 四の段"),
    Mode(Option3, TestRowButton(1680), 19, u"本番 三の段"),
    Mode(Option2, TestRowButton(1200), 18, u"本番 二の段"),
    Mode(Option1, TestRowButton(720), 17, u"本番 一の段"),

    // Command1's back colour stays in its settings; its face is the ordinary button face.
    Button(Command3, u"答え", {5880, 2640, 732, 492}, 4),
    Button(Command1, u"問題１", {5040, 2640, 732, 492}, 3, 0x00000080),

    Box(Text3, {5040, 1200, 1572, 972}, 36, {}, false, 2, u"たし算の答え"),
    Box(Text2, {2760, 1200, 1095, 975}, 36, {}, true, 1, u"たす数"),
    Box(Text1, {240, 1200, 1095, 975}, 36, 0x00000000, true, 0, u"たされる数"),

    Line(u"Line3", {2016, 1296}, {2016, 2064}, 3),  // plus sign, vertical bar
    Line(u"Line2", {1632, 1680}, {2400, 1680}, 3),  // plus sign, horizontal bar

    GridRowLine(u"Line8", kGridBottom),
    GridRowLine(u"Line10", kPracticeTop),
    GridRowLine(u"Line9", 4560),
    GridRowLine(u"Line6", kTestTop),
    GridColumnLine(u"Line23", 6360),
    GridColumnLine(u"Line22", 5880),
    GridColumnLine(u"Line21", 5400),
    GridColumnLine(u"Line20", 4920),
    GridColumnLine(u"Line19", 4440),
    GridColumnLine(u"Line18", 3960),
    GridColumnLine(u"Line17", 3480),
    GridColumnLine(u"Line16", 3000),
    GridColumnLine(u"Line15", 2520),
    GridColumnLine(u"Line14", 2040),
    GridColumnLine(u"Line13", 1560),
    GridColumnLine(u"Line12", 1080),

    RowLabel(u"Label16", u"練習", {240, kPracticeTop, 372, 252}, 46),
    RowLabel(u"Label14", u"本番", {240, kTestTop, 396, 252}, 45),

    GridColumnLine(u"Line11", 600),
    GridColumnLine(u"Line7", kGridRight),
    GridColumnLine(u"Line5", kGridLeft),

    ColumnLabel(u"Label15", u"二桁②", 6480, 31),
    ColumnLabel(u"Label13", u"二桁①", 6000, 29),
    Label(u"Label12", u"ぬぷら練習", {240, 240, 1932, 372}, 16, CaptionLayout::Centred,
          kLightYellow, JapaneseFace(16.2)),
    ColumnLabel(u"Label11", u"混合", 5520, 15),
    ColumnLabel(u"Label10", u"十の段", 5040, 14),
    ColumnLabel(u"Label9", u"九の段", 4560, 13),
    ColumnLabel(u"Label8", u"八の段", 4080, 12),
    ColumnLabel(u"Label7", u"七の段", 3600, 11),
    ColumnLabel(u"Label6", u"六の段", 3120, 10),
    ColumnLabel(u"Label5", u"五の段", 2640, 9),
    ColumnLabel(u"Label4", u"四の段", 2160, 8),
    ColumnLabel(u"Label3", u"三の段", 1680, 7),
    ColumnLabel(u"Label2", u"二の段", 1200, 6),
    ColumnLabel(u"Label1", u"一の段", 720, 5),

    Line(u"Line4", {4200, 1920}, {4680, 1920}, 3),  // equals sign, lower bar
    Line(u"Line1", {4200, 1560}, {4680, 1560}, 3),  // equals sign, upper bar

    Backdrop(u"Shape1", {kGridLeft, kTestTop, 6612, 1332}, kLightYellow, kLightYellow),
};
// 4 boxes, 26 mode buttons, 2 push buttons, 16 labels, 23 lines and 1 backdrop make 72. The array
// takes its size from its rows, so one lost or doubled in editing stops the build here; a wrong
// order does not.
static_assert(kControls.size() == 72);

}  // namespace

// The span views a constant array with static storage, so pointers and references to its rows stay
// valid for the whole run.
std::span<const Control> ControlTable() {
    return kControls;
}

QString NameOf(const Control& control) {
    // The helpers above fill exactly one of box, modeButton, command and name in a row, so the
    // order of these tests does not affect the result.
    if (control.box)
        return QString::fromStdString(drill::NameOf(*control.box));
    if (control.modeButton)
        return QString::fromStdString(drill::NameOf(*control.modeButton));
    if (control.command)
        return NameOf(*control.command);
    return ToQString(control.name);
}

QString NameOf(Command command) {
    switch (command) {
        case Command::Command1:
            return QStringLiteral("Command1");
        case Command::Command3:
            break;
    }
    // Command3 leaves the switch and is named here, so every path returns a value. A new command
    // needs its own case, or it would be given this name.
    return QStringLiteral("Command3");
}

QString CaptionOf(const Control& control) {
    // Mode() sets no caption, so the button's text comes from its enumerator's name instead.
    if (control.modeButton)
        return NameOf(control);
    return ToQString(control.caption);
}

QString ToQString(std::u16string_view text) {
    // The length is passed along, so the view needs no terminating zero, and the text is copied
    // into the QString. std::ssize gives the signed count that Qt's size type expects.
    return QString::fromUtf16(text.data(), std::ssize(text));
}

QColor ColourOf(Bgr bgr) {
    // Red is the lowest byte, then green, then blue; the top byte is ignored. Command1's
    // 0x00000080 therefore gives (128, 0, 0), a dark red, where reading it as RGB would give dark
    // blue.
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

}  // namespace ui
