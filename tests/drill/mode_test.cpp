// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/drill/drill_fixture.h"

namespace drill::testing {
namespace {

using ::testing::ElementsAre;

const std::vector<std::string> kEmptyBoxes = {"SetBoxText Text1 \"\"", "SetBoxText Text2 \"\"",
                                              "SetBoxText Text3 \"\""};

TEST(StartUp, TurnsOptionOneOnAndEmptiesTheBoxes) {
    DrillState state;
    FakeView view;
    view.texts[Box::Text4] = "untouched";
    StartUp(state, view);
    EXPECT_THAT(view.calls, ElementsAre("SetModeButtonOn Option1", kEmptyBoxes[0], kEmptyBoxes[1],
                                        kEmptyBoxes[2]));
    EXPECT_EQ(view.on, ModeButton::Option1);
    EXPECT_EQ(state, (DrillState{.a = 0, .b = 1, .c = 0, .i = 0, .k = 0}));
    EXPECT_FALSE(view.shown[Box::Text3]);
    EXPECT_EQ(view.texts[Box::Text4], "untouched");
}

using SelectModeTest = DrillTest;

TEST_F(SelectModeTest, EveryButtonSetsItsValuesAndEmptiesTheBoxes) {
    for (const ModeButton button : kModeButtons) {
        SCOPED_TRACE(NameOf(button));
        const GridPlace place = PlaceOf(button);
        state = DrillState{.a = 42, .b = 77, .c = 5, .i = 6, .k = 9};
        for (const Box box : kBoxes)
            view.texts[box] = "x";
        view.shown[Box::Text3] = true;
        view.calls.clear();

        Select(button);

        DrillState want{.a = 42, .b = 77, .c = 5, .i = 6, .k = 9};
        if (place.row == Row::Practice)
            want.i = 0;
        if (place.row == Row::Test && place.column <= 10)
            want.b = static_cast<std::int16_t>(place.column);
        EXPECT_EQ(state, want);
        EXPECT_EQ(view.calls, kEmptyBoxes);  // never turns a button on or off
        EXPECT_EQ(view.on, button);
        EXPECT_TRUE(view.shown[Box::Text3]);  // emptied, still shown
        EXPECT_EQ(view.texts[Box::Text4], "x");
    }
}

TEST_F(SelectModeTest, FixedColumnHoldsItsAddendAcrossADrawnMode) {
    Select(ModeButton::Option7);
    EXPECT_EQ(state.b, 7);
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
    Select(ModeButton::Option20);
    EXPECT_TRUE(view.shown[Box::Text3]);
    EXPECT_EQ(Shown(Box::Text3), "");
    Ask();
    EXPECT_TRUE(view.shown[Box::Text3]);
    EXPECT_EQ(Shown(Box::Text3), "7");  // 1 + 6
}

}  // namespace
}  // namespace drill::testing
