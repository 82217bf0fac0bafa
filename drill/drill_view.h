// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// DrillView is the only way the drill operations (drill/drill.h) reach the window.
//
// The window implements it over its own controls: four text boxes and the 26 radio buttons of the
// mode grid (drill/mode_grid.h). The drill operations call it; they never hold a control, a colour
// or a position. Data flows one way per call: the drill pushes every text and visibility it wants
// shown, and asks for the text of Text1 and for the state of a mode button when it needs them. The
// state lives in the controls; neither the drill nor this interface keeps a copy. Texts are UTF-8.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace drill {

enum class Box : std::uint8_t { Text1, Text2, Text3, Text4 };

// The mode buttons keep the window's numbering, which skips 13.
enum class ModeButton : std::uint8_t {
    Option1 = 1,
    Option2,
    Option3,
    Option4,
    Option5,
    Option6,
    Option7,
    Option8,
    Option9,
    Option10,
    Option11,
    Option12,
    Option14 = 14,
    Option15,
    Option16,
    Option17,
    Option18,
    Option19,
    Option20,
    Option21,
    Option22,
    Option23,
    Option24,
    Option25,
    Option26,
    Option27,
};

// The 26 mode buttons in the order of their numbers: the mode grid's test row, then its practice
// row, each in column order (drill/mode_grid.h).
inline constexpr std::array<ModeButton, 26> kModeButtons = [] {
    std::array<ModeButton, 26> all{};
    std::size_t n = 0;
    for (int number = 1; number <= 27; ++number) {
        if (number != 13)
            all[n++] = static_cast<ModeButton>(number);
    }
    return all;
}();

inline constexpr std::array<Box, 4> kBoxes = {Box::Text1, Box::Text2, Box::Text3, Box::Text4};

// The control names the window uses: "Text1" … "Text4", "Option1" … "Option27".
std::string NameOf(Box box);
std::string NameOf(ModeButton button);

class DrillView {
  public:
    virtual ~DrillView() = default;

    // Replaces the box's whole text; shown or hidden stays as it was.
    virtual void SetBoxText(Box box, std::string_view text) = 0;
    // The box's whole current text, including whatever the user typed.
    virtual std::string GetBoxText(Box box) const = 0;
    // Shows or hides the box; its text stays.
    virtual void SetBoxVisible(Box box, bool shown) = 0;
    virtual bool IsModeButtonOn(ModeButton button) const = 0;
    // Turns the button on, and so the one that was on off. Runs no drill operation.
    virtual void SetModeButtonOn(ModeButton button) = 0;
};

}  // namespace drill
