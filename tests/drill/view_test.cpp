// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <set>

#include "drill/drill_view.h"
#include "drill/mode_grid.h"

namespace drill {
namespace {

// Walks the mode grid from place to button and back, so ButtonAt and PlaceOf must stay inverses,
// and pins the numbering and the exact names of buttons and boxes.
TEST(ModeGrid, EveryButtonHasOnePlaceAndName) {
    std::set<std::string> names;
    for (int column = 1; column <= kColumns; ++column) {
        for (const Row row : {Row::Test, Row::Practice}) {
            const ModeButton button = ButtonAt(row, column);
            EXPECT_EQ(PlaceOf(button), (GridPlace{row, column}));
            names.insert(NameOf(button));
        }
    }
    // The set drops duplicates, so 26 names from two rows of 13 columns mean that no two buttons
    // share one.
    EXPECT_EQ(names.size(), 26u);
    EXPECT_EQ(names.count("Option13"), 0u);
}

TEST(ModeGrid, NumberingSkipsThirteen) {
    EXPECT_EQ(ButtonAt(Row::Test, 12), ModeButton::Option12);
    // From here numbers run one ahead of the count: practice column 1 is 13 + 1 + 1 = 15, column
    // 13 is 13 + 13 + 1 = 27.
    EXPECT_EQ(ButtonAt(Row::Test, 13), ModeButton::Option14);
    EXPECT_EQ(ButtonAt(Row::Practice, 1), ModeButton::Option15);
    EXPECT_EQ(ButtonAt(Row::Practice, 13), ModeButton::Option27);
    EXPECT_EQ(kModeButtons.front(), ModeButton::Option1);
    // Index 12 is the thirteenth entry: the array leaves no gap for the skipped number, so past
    // Option12 an index is the option's number less 2.
    EXPECT_EQ(kModeButtons[12], ModeButton::Option14);
    EXPECT_EQ(kModeButtons.back(), ModeButton::Option27);
}

TEST(Boxes, AreNamedTextOneToFour) {
    EXPECT_EQ(NameOf(Box::Text1), "Text1");
    EXPECT_EQ(NameOf(Box::Text4), "Text4");
}

}  // namespace
}  // namespace drill
