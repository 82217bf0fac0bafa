// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window's layout as data: the window itself and its 72 controls.
//
// ControlTable() lists the controls from front to back: where two overlap, the earlier one lies
// over the later one. Form1 builds its whole window from it in one loop, and takes the drawing
// order (the list order) and the Tab order (the tab indexes) from the same rows. Positions and
// sizes are in twips (1/1440 inch), line widths in pixels, colours in the form 0x00BBGGRR.

#include <QColor>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "drill/drill_view.h"

namespace ui {

enum class ControlKind : std::uint8_t {
    TextBox,     // single-line edit box (Text1 … Text4)
    PushButton,  // Command1, Command3
    ModeButton,  // the 26 radio buttons of the mode grid
    Label,       // title and grid headers
    Line,        // sign bars and grid lines, drawn by the program
    Shape,       // the grid's filled backdrop, drawn by the program
};

// The window's two command buttons: Command1, 問題１, and Command3, 答え.
enum class Command : std::uint8_t { Command1, Command3 };
inline constexpr std::array kCommands = {Command::Command1, Command::Command3};

// A colour as 0x00BBGGRR: red in the low byte.
using Bgr = std::uint32_t;

struct TwipPoint {
    int x = 0;
    int y = 0;
};

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class CaptionLayout : std::uint8_t {
    Plain,     // one line from the top left corner, clipped at the edges
    Centred,   // centred
    WordWrap,  // broken into lines to fit the width
};

// What a control is in the mode grid, where the window works out the looks of the grid's cells.
enum class GridRole : std::uint8_t {
    None,          // not of the grid, or a mode button (which its `modeButton` names)
    Backdrop,      // the filled rectangle behind the grid
    Line,          // a line between the grid's rows or columns, or round it
    RowHeader,     // 本番 and 練習, reading across at the top of their rows
    ColumnHeader,  // 一の段 … 二桁②, one character a line in the header band
};

// A face with its size. An empty face means the window's default font (DefaultFont()).
struct ControlFont {
    std::u16string_view face{};
    double points = 0;
    int weight = 400;
};

struct Control {
    ControlKind kind = ControlKind::Label;
    // The box or mode button of the drill that a text box or a mode button is, or the command a
    // push button is; its name is the name of that (NameOf()).
    std::optional<drill::Box> box{};
    std::optional<drill::ModeButton> modeButton{};
    std::optional<Command> command{};
    std::u16string_view name{};  // every other control's name
    TwipRect rect{};             // every kind but Line
    TwipPoint from{};            // Line only: the line runs from `from` to `to`, both ends drawn
    TwipPoint to{};
    int lineWidth = 0;  // Line only, in pixels
    std::u16string_view caption{};
    std::optional<Bgr> background{};  // box, label and shape fill; Command1's back colour,
                                      // which its ordinary face does not show
    std::optional<Bgr> foreground{};  // box text colour; shape border
    ControlFont font{};
    CaptionLayout layout = CaptionLayout::Plain;
    GridRole grid = GridRole::None;
    int tabIndex = -1;  // -1: lines and the shape have none
    bool shownAtStart = true;
    std::u16string_view accessibleName{};
};

// The window's foreground colour, 0x00FFFF80, colours nothing: no control takes it over and nothing
// is drawn on the window itself, so it has no place here.
struct WindowLayout {
    std::u16string_view title;
    std::u16string_view accessibleName;  // the program's name, which a screen reader says
    TwipRect clientArea;                 // from the top left corner of the screen
    Bgr background;
};

inline constexpr WindowLayout kForm1Layout = {
    .title = u"Form1",
    .accessibleName = u"ぬぷら練習",
    .clientArea = {1140, 1512, 7200, 5940},
    .background = 0x00C0FFC0,
};

// The 72 controls, front to back.
std::span<const Control> ControlTable();

QColor ColourOf(Bgr bgr);

// The control's name, which is also its widget's objectName: "Text1", "Option27", "Command1",
// "Line5" …
QString NameOf(const Control& control);
QString NameOf(Command command);

// The control's caption: a mode button's is its own name.
QString CaptionOf(const Control& control);

// A name, caption or face of the table as Qt text.
QString ToQString(std::u16string_view text);

}  // namespace ui
