// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "tests/drill/drill_fixture.h"

namespace drill::testing {
namespace {

using ::testing::ElementsAre;

// Checks what start-up and mode selection do to the drill's state and which calls they make on the
// view. The main tests compare the whole DrillState and the full list of recorded calls, so an
// extra write fails as surely as a missing one. Others ask questions between selections to show
// how later drawing and counting use what a selection left. The strings here are the exact records
// of emptying Text1 to Text3, in that order; Text4 is not among them.
const std::vector<std::string> kEmptyBoxes = {"SetBoxText Text1 \"\"", "SetBoxText Text2 \"\"",
                                              "SetBoxText Text3 \"\""};

// Uses its own state and view because the fixture's constructor already runs StartUp, whose calls
// would be in the record before the test began.
TEST(StartUp, TurnsOptionOneOnAndEmptiesTheBoxes) {
    DrillState state;
    FakeView view;
    view.texts[Box::Text4] = "untouched";
    StartUp(state, view);
    EXPECT_THAT(view.calls, ElementsAre("SetModeButtonOn Option1", kEmptyBoxes[0], kEmptyBoxes[1],
                                        kEmptyBoxes[2]));
    EXPECT_EQ(view.on, ModeButton::Option1);
    // b is 1 because Option1, turned on here, has 1 as its fixed addend.
    EXPECT_EQ(state, (DrillState{.a = 0, .b = 1, .c = 0, .i = 0, .k = 0}));
    EXPECT_FALSE(view.shown[Box::Text3]);
    EXPECT_EQ(view.texts[Box::Text4], "untouched");
}

using SelectModeTest = DrillTest;

// What each selection leaves of the values a = 42, b = 77, c = 5, i = 6, k = 9: the test row's
// fixed-addend columns set b to their number, the practice row restarts i, the rest keep both.
struct Selection {
    ModeButton button;
    std::int16_t b;
    std::int16_t i;
};

constexpr Selection kSelections[] = {
    {ModeButton::Option1, 1, 6},   {ModeButton::Option2, 2, 6},   {ModeButton::Option3, 3, 6},
    {ModeButton::Option4, 4, 6},   {ModeButton::Option5, 5, 6},   {ModeButton::Option6, 6, 6},
    {ModeButton::Option7, 7, 6},   {ModeButton::Option8, 8, 6},   {ModeButton::Option9, 9, 6},
    {ModeButton::Option10, 10, 6}, {ModeButton::Option11, 77, 6}, {ModeButton::Option12, 77, 6},
    {ModeButton::Option14, 77, 6}, {ModeButton::Option15, 77, 0}, {ModeButton::Option16, 77, 0},
    {ModeButton::Option17, 77, 0}, {ModeButton::Option18, 77, 0}, {ModeButton::Option19, 77, 0},
    {ModeButton::Option20, 77, 0}, {ModeButton::Option21, 77, 0}, {ModeButton::Option22, 77, 0},
    {ModeButton::Option23, 77, 0}, {ModeButton::Option24, 77, 0}, {ModeButton::Option25, 77, 0},
    {ModeButton::Option26, 77, 0}, {ModeButton::Option27, 77, 0},
};

// Every button once, in the grid's order.
static_assert(std::ranges::equal(kSelections, kModeButtons, {}, &Selection::button));

TEST_F(SelectModeTest, EveryButtonSetsItsValuesAndEmptiesTheBoxes) {
    for (const Selection& selection : kSelections) {
        SCOPED_TRACE(NameOf(selection.button));
        // The five values all differ, so a field that is cleared or filled from another one shows
        // up in the comparison.
        state = DrillState{.a = 42, .b = 77, .c = 5, .i = 6, .k = 9};
        for (const Box box : kBoxes)
            view.texts[box] = "x";
        view.shown[Box::Text3] = true;
        // Select sets view.on directly, which records nothing, so after this the list holds just
        // the calls SelectMode makes.
        view.calls.clear();

        Select(selection.button);

        EXPECT_EQ(state, (DrillState{.a = 42, .b = selection.b, .c = 5, .i = selection.i, .k = 9}));
        EXPECT_EQ(view.calls, kEmptyBoxes);  // never turns a button on or off
        EXPECT_EQ(view.on, selection.button);
        EXPECT_TRUE(view.shown[Box::Text3]);  // emptied, still shown
        EXPECT_EQ(view.texts[Box::Text4], "x");
    }
}

TEST_F(SelectModeTest, FixedColumnHoldsItsAddendAcrossADrawnMode) {
    Select(ModeButton::Option7);
    EXPECT_EQ(state.b, 7);
    // Selecting Option11 leaves b at 7; it is the question that overwrites it with a drawn value,
    // so going back to Option7 has to set 7 again.
    Select(ModeButton::Option11);
    Ask();
    const int drawn = state.b;
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 10);
    Select(ModeButton::Option7);
    EXPECT_EQ(state.b, 7);
    for (int n = 0; n < 30; ++n) {
        Ask();
        ASSERT_EQ(Shown(Box::Text2), "7");
    }
}

TEST_F(SelectModeTest, NoSelectionTouchesTheCount) {
    Ask();
    Ask();
    for (const ModeButton button : kModeButtons)
        Select(button);
    EXPECT_EQ(state.k, 2);
    EXPECT_EQ(Shown(Box::Text4), "2");
    Ask();
    EXPECT_EQ(Shown(Box::Text4), "3");
}

TEST_F(SelectModeTest, AfterEmptyingTheNextQuestionFillsOrHidesTheAnswer) {
    Select(ModeButton::Option25);
    Ask();
    ASSERT_TRUE(view.shown[Box::Text3]);
    Select(ModeButton::Option5);
    EXPECT_TRUE(view.shown[Box::Text3]);
    EXPECT_EQ(Shown(Box::Text3), "");
    Ask();
    EXPECT_FALSE(view.shown[Box::Text3]);

    Answer();
    // The selection keeps b at 5 and restarts i; the next question sets b to 6 and takes 1 as the
    // first addend, which gives the 7 below.
    Select(ModeButton::Option20);
    EXPECT_TRUE(view.shown[Box::Text3]);
    EXPECT_EQ(Shown(Box::Text3), "");
    Ask();
    EXPECT_TRUE(view.shown[Box::Text3]);
    EXPECT_EQ(Shown(Box::Text3), "7");  // 1 + 6
}

}  // namespace
}  // namespace drill::testing
