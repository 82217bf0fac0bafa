// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "drill/mode_grid.h"
#include "tests/drill/drill_fixture.h"

namespace drill::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// --- The calls one question makes, in order ------------------------------------------------

struct TraceCase {
    // Serves as the test's name too, so it may hold only letters, digits and underscores.
    const char* name;
    ModeButton button;
    std::string a, b;  // what the first question from start-up shows
    std::string sum;   // the sum shown with it in the practice row, "" in the test row
};

// Cases print by name: GoogleTest's fallback dumps their raw bytes, padding and the strings'
// unused buffers included, which memcheck reports as uninitialised reads.
void PrintTo(const TraceCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds the parameter through WithParamInterface because DrillTest already derives from
// ::testing::Test, which TestWithParam would bring in a second time.
class QuestionTrace : public DrillTest, public ::testing::WithParamInterface<TraceCase> {};

// Builds the expected list from the mode and compares it whole, so a call added, dropped or moved
// fails. The count comes first. Text1 is read before anything overwrites it, because the repeat
// check needs the text it shows at that moment, and the new addends are written last.
TEST_P(QuestionTrace, FollowsTheFixedOrder) {
    const TraceCase& c = GetParam();
    Select(c.button);
    view.calls.clear();
    Ask();

    // These eight calls are the same in every mode: the three checks of test-row buttons do not
    // stop at a match, and Text3 is hidden even when the practice row shows it again afterwards.
    std::vector<std::string> want = {
        "SetBoxText Text4 \"1\"",    "GetBoxText Text1",           "IsModeButtonOn Option11",
        "IsModeButtonOn Option12",   "IsModeButtonOn Option14",    "SetBoxVisible Text1 shown",
        "SetBoxVisible Text2 shown", "SetBoxVisible Text3 hidden",
    };
    const bool practice = PlaceOf(c.button).row == Row::Practice;
    // The practice row is checked from column 1 up to the button that is on, that one included.
    // For Option17 this is three checks, Option15 to Option17; with a test-row button on there is
    // no match, so all columns are checked.
    for (int column = 1; column <= kColumns; ++column) {
        want.push_back("IsModeButtonOn " + NameOf(ButtonAt(Row::Practice, column)));
        if (practice && ButtonAt(Row::Practice, column) == c.button)
            break;
    }
    if (practice) {
        want.push_back("SetBoxVisible Text3 shown");
        want.push_back("SetBoxText Text3 \"" + c.sum + "\"");
    }
    want.push_back("SetBoxText Text1 \"" + c.a + "\"");
    want.push_back("SetBoxText Text2 \"" + c.b + "\"");
    EXPECT_THAT(view.calls, ElementsAreArray(want));
}

// The first two values drawn in the small ranges are 8 and 2. PracticeFixed shows 1 instead of 8,
// because there the first addend is the step, not the draw. In the two-digit modes the first draw
// is taken but not shown, and 22 comes from the second.
INSTANTIATE_TEST_SUITE_P(
    EachKindOfMode, QuestionTrace,
    ::testing::Values(TraceCase{"TestFixed", ModeButton::Option3, "8", "3", ""},
                      TraceCase{"TestMixed", ModeButton::Option11, "8", "2", ""},
                      TraceCase{"TestTwoDigitPlusOne", ModeButton::Option12, "22", "10", ""},
                      TraceCase{"TestTwoDigitPlusTwo", ModeButton::Option14, "22", "91", ""},
                      TraceCase{"PracticeFixed", ModeButton::Option17, "1", "3", "4"},
                      TraceCase{"PracticeFixedLast", ModeButton::Option24, "1", "10", "11"},
                      TraceCase{"PracticeMixed", ModeButton::Option25, "8", "2", "10"},
                      TraceCase{"PracticeTwoDigitPlusOne", ModeButton::Option26, "22", "10", "32"},
                      TraceCase{"PracticeTwoDigitPlusTwo", ModeButton::Option27, "22", "91",
                                "113"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrillTest, ShowAnswerWritesThenShows) {
    Ask();
    view.calls.clear();
    Answer();
    // Writing before showing keeps an earlier sum from appearing for a moment in the newly visible
    // box.
    EXPECT_THAT(view.calls, ElementsAre("SetBoxText Text3 \"9\"", "SetBoxVisible Text3 shown"));
    EXPECT_EQ(state.c, 9);  // 8 + 1
}

// --- How many values each question takes from the generator --------------------------------

struct DrawCountCase {
    ModeButton button;
    int draws;  // without the repeat check's second draw
};

void PrintTo(const DrawCountCase& c, std::ostream* os) {
    *os << NameOf(c.button) << ", " << c.draws << " draws";
}

class DrawAccounting : public DrillTest, public ::testing::WithParamInterface<DrawCountCase> {};

TEST_P(DrawAccounting, EachQuestionTakesTheListedDraws) {
    const auto [button, draws] = GetParam();
    Select(button);
    for (int question = 0; question < 50; ++question) {
        // Every other question, make Text1 show the coming first draw so that it repeats.
        const bool repeat = question % 2 == 1;
        // Draws from a copy, so the coming value is known without moving the fixture's source.
        RandomSource peek = source;
        // Each mode first draws from 1 to 9, even one that then shows something else, and the
        // repeat check runs on this value. With 8 coming and 8 in Text1, a fixed column takes two
        // values instead of one.
        const std::int16_t coming = Draw(peek, 9, 1);
        // An empty box reads as 0, which is never drawn, so the even questions cannot repeat by
        // chance.
        view.texts[Box::Text1] = repeat ? IntToText(coming) : "";
        const RandomSource want = After(draws + (repeat ? 1 : 0));
        Ask();
        ASSERT_EQ(source, want) << "question " << question << (repeat ? " with repeat" : "");
    }
}

INSTANTIATE_TEST_SUITE_P(EachButton, DrawAccounting, ::testing::ValuesIn([] {
                             std::vector<DrawCountCase> cases;
                             for (const ModeButton button : kModeButtons) {
                                 const int column = PlaceOf(button).column;
                                 // Columns 1 to 10 draw one value and have a fixed second addend;
                                 // column 11 also draws the second; the two-digit columns draw the
                                 // value for the repeat check, then both addends.
                                 cases.push_back({button, column <= 10 ? 1 : column == 11 ? 2 : 3});
                             }
                             return cases;
                         }()),
                         [](const auto& info) { return NameOf(info.param.button); });

// --- What each mode asks, over many questions -----------------------------------------------

struct ModeRanges {
    // All four bounds are inclusive; a fixed second addend has b_low equal to b_high.
    int a_low, a_high, b_low, b_high;
};

ModeRanges RangesOf(ModeButton button) {
    const auto [row, column] = PlaceOf(button);
    if (column <= 10) {
        // The test row draws 1 to 9, while the practice row steps from 1 to 10.
        return row == Row::Test ? ModeRanges{1, 9, column, column}
                                : ModeRanges{1, 10, column, column};
    }
    if (column == 11)
        return {1, 9, 1, 10};
    if (column == 12)
        return {10, 99, 1, 10};
    return {10, 99, 10, 99};
}

class ModeTable : public DrillTest, public ::testing::WithParamInterface<ModeButton> {};

TEST_P(ModeTable, QuestionsStayInTheModesRanges) {
    const ModeButton button = GetParam();
    const auto [row, column] = PlaceOf(button);
    const ModeRanges r = RangesOf(button);
    Select(button);
    std::set<int> firsts;
    std::set<int> seconds;
    // Counts from 1 to match Text4, since the fixture's start-up leaves the count at 0. With up to
    // 90 values to see, 3000 questions give each about 33 chances, and the fixed generator makes
    // the outcome the same in each run.
    for (int question = 1; question <= 3000; ++question) {
        Ask();
        ASSERT_EQ(Shown(Box::Text1), IntToText(state.a));
        ASSERT_EQ(Shown(Box::Text2), IntToText(state.b));
        ASSERT_GE(state.a, r.a_low);
        ASSERT_LE(state.a, r.a_high);
        ASSERT_GE(state.b, r.b_low);
        ASSERT_LE(state.b, r.b_high);
        ASSERT_EQ(Shown(Box::Text4), std::to_string(question));
        if (row == Row::Test) {
            ASSERT_FALSE(view.shown[Box::Text3]);
        } else {
            ASSERT_TRUE(view.shown[Box::Text3]);
            ASSERT_EQ(Shown(Box::Text3), IntToText(static_cast<std::int16_t>(state.a + state.b)));
        }
        if (row == Row::Practice && column <= 10) {
            // Selecting the mode restarted the step, so question 1 shows 1, question 10 shows 10
            // and question 11 shows (11 - 1) % 10 + 1 = 1.
            ASSERT_EQ(state.a, (question - 1) % 10 + 1);
        }
        ASSERT_TRUE(view.shown[Box::Text1]);
        ASSERT_TRUE(view.shown[Box::Text2]);
        firsts.insert(state.a);
        seconds.insert(state.b);
    }
    // Every value was already checked to be in range, so a set as large as the range means none is
    // missing: 99 - 10 + 1 = 90 for two digits.
    EXPECT_EQ(firsts.size(), static_cast<std::size_t>(r.a_high - r.a_low + 1));
    EXPECT_EQ(seconds.size(), static_cast<std::size_t>(r.b_high - r.b_low + 1));
    Answer();
    EXPECT_TRUE(view.shown[Box::Text3]);
    EXPECT_EQ(Shown(Box::Text3), IntToText(static_cast<std::int16_t>(state.a + state.b)));
}

INSTANTIATE_TEST_SUITE_P(EachButton, ModeTable, ::testing::ValuesIn(kModeButtons),
                         [](const auto& info) { return NameOf(info.param); });

// --- The first questions from start-up, with the program's fixed generator -----------------

TEST_F(DrillTest, FirstQuestionsFromStartUp) {
    std::vector<std::string> asked;
    for (int n = 0; n < 8; ++n) {
        Ask();
        asked.push_back(Question());
    }
    // The seventh question shows the redraw: its first draw is 9, the same as the 9 still in
    // Text1, so the next value, 2, is taken.
    EXPECT_THAT(asked, ElementsAre("8+1", "2+1", "9+1", "8+1", "2+1", "9+1", "2+1", "6+1"));
}

TEST_F(DrillTest, FirstQuestionsInTwoDigitColumns) {
    const struct {
        ModeButton button;
        std::vector<std::string> questions;
    } cases[] = {
        {ModeButton::Option14, {"22+91", "21+97", "29+66"}},
        {ModeButton::Option12, {"22+10", "21+10", "29+7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.button));
        // StartUp is not given the source, so it has to be replaced here for both cases to draw
        // the same values. That is why the first addends agree, while the third value becomes 91
        // in the range 10 to 99 and 10 in the range 1 to 10.
        DrillTest::source = RandomSource{};
        StartUp(state, view);
        Select(c.button);
        std::vector<std::string> asked;
        for (std::size_t n = 0; n < c.questions.size(); ++n) {
            Ask();
            asked.push_back(Question());
        }
        EXPECT_EQ(asked, c.questions);
    }
}

TEST(Drill, SameClicksGiveTheSameQuestionsEveryRun) {
    // Makes its own state, view and source, so the two runs share nothing and equal lists must
    // come from the fixed starting state.
    const auto run = [] {
        DrillState state;
        FakeView view;
        RandomSource source;
        StartUp(state, view);
        std::vector<std::string> shown;
        for (const ModeButton button : kModeButtons) {
            view.on = button;
            SelectMode(state, view, button);
            for (int n = 0; n < 5; ++n) {
                NewQuestion(state, view, source);
                shown.push_back(view.texts[Box::Text1] + "+" + view.texts[Box::Text2]);
            }
        }
        return shown;
    };
    EXPECT_EQ(run(), run());
}

// --- Edge cases ---------------------------------------------------------------------------

TEST_F(DrillTest, PracticeStepRunsOneToTenAndStartsAgain) {
    Select(ModeButton::Option17);
    std::vector<std::string> sums;
    for (int n = 0; n < 11; ++n) {
        Ask();
        sums.push_back(Question() + "=" + Shown(Box::Text3));
    }
    EXPECT_THAT(sums, ElementsAre("1+3=4", "2+3=5", "3+3=6", "4+3=7", "5+3=8", "6+3=9", "7+3=10",
                                  "8+3=11", "9+3=12", "10+3=13", "1+3=4"));
}

TEST_F(DrillTest, PracticeStepRestartsOnEveryPracticeSelection) {
    const struct {
        const char* name;
        std::vector<ModeButton> between;
    } cases[] = {
        {"through a test-row column", {ModeButton::Option5}},
        {"through a drawn practice column", {ModeButton::Option26}},
        {"the same button again", {ModeButton::Option16}},
        {"through another fixed practice column", {ModeButton::Option21}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Select(ModeButton::Option16);
        // Three questions move the step to 3, so a selection that failed to restart it would not
        // give 1 + 2 at the end.
        for (int n = 1; n <= 3; ++n) {
            Ask();
            ASSERT_EQ(Shown(Box::Text1), std::to_string(n));
        }
        for (const ModeButton button : c.between) {
            Select(button);
            Ask();
        }
        Select(ModeButton::Option16);
        Ask();
        EXPECT_EQ(Question(), "1+2");
    }
}

TEST_F(DrillTest, TestRowSelectionLeavesThePracticeStep) {
    Select(ModeButton::Option18);
    Ask();
    Ask();
    Select(ModeButton::Option3);
    // Only a practice-row selection restarts the step, so the 2 from the two questions stays.
    EXPECT_EQ(state.i, 2);
}

TEST_F(DrillTest, PracticeStepWrapsInAnyMode) {
    Select(ModeButton::Option15);
    for (int n = 0; n < 10; ++n)
        Ask();
    // The tenth question leaves 10 in place; the wrap comes with the following question, whatever
    // its mode.
    ASSERT_EQ(state.i, 10);
    Select(ModeButton::Option2);  // a test-row selection keeps i at 10
    Ask();
    EXPECT_EQ(state.i, 0);
}

TEST_F(DrillTest, ShowAnswerBeforeAnyQuestion) {
    Answer();
    // Start-up leaves a at 0 and b at 1, so the sum is 1.
    EXPECT_EQ(Shown(Box::Text3), "1");
    EXPECT_TRUE(view.shown[Box::Text3]);
    EXPECT_EQ(state.c, 1);
}

TEST_F(DrillTest, ShowAnswerAfterModeSwitchUsesTheNewSecondAddend) {
    Select(ModeButton::Option2);
    // A first addend of 7 comes within a few questions; a fault that never draws it fails here.
    int asked = 0;
    for (; state.a != 7 && asked < 1000; ++asked)
        Ask();
    ASSERT_EQ(state.a, 7) << "no first addend of 7 in " << asked << " questions";
    ASSERT_EQ(Question(), "7+2");
    Select(ModeButton::Option5);
    // Option5 has set b to 5 and emptied the boxes but kept a, and the answer adds the state's
    // values, not the texts: 7 + 5 = 12.
    Answer();
    EXPECT_EQ(Shown(Box::Text3), "12");
    EXPECT_EQ(Shown(Box::Text1), "");
    EXPECT_EQ(Shown(Box::Text2), "");
}

TEST_F(DrillTest, ShowAnswerTwiceShowsTheSameSum) {
    Select(ModeButton::Option27);
    Ask();
    const std::string shown = Shown(Box::Text3);
    Answer();
    EXPECT_EQ(Shown(Box::Text3), shown);
    EXPECT_EQ(IntToText(state.c), shown);
    Answer();
    EXPECT_EQ(Shown(Box::Text3), shown);
}

TEST_F(DrillTest, TestQuestionHidesTheAnswerAndKeepsItsText) {
    Ask();
    Answer();
    // A test-row question only hides Text3, so the old sum stays in it until something writes the
    // box again.
    const std::string revealed = Shown(Box::Text3);
    Ask();
    EXPECT_FALSE(view.shown[Box::Text3]);
    EXPECT_EQ(Shown(Box::Text3), revealed);
}

TEST_F(DrillTest, RepeatCheckReadsWhatTextOneShowsNow) {
    const struct {
        const char* name;
        std::string text;  // with "{}" standing for the coming first draw
        bool redraws;
    } cases[] = {
        {"edited to the coming draw", "{}", true},
        {"full-width form of it", "wide", true},
        {"with a fraction", "{}.5", false},
        {"with trailing text", "{}abc", true},
        {"no number", "abc", false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RandomSource peek = source;
        const std::int16_t coming = Draw(peek, 9, 1);
        std::string text = c.text;
        if (text == "wide") {
            // Full-width 0 to 9 are the UTF-8 bytes EF BC 90 to EF BC 99, so a coming 7 gives EF
            // BC 97.
            text = "\xEF\xBC" + std::string(1, static_cast<char>(0x90 + coming));
        } else if (const auto at = text.find("{}"); at != std::string::npos) {
            text.replace(at, 2, IntToText(coming));
        }
        view.texts[Box::Text1] = text;
        const RandomSource want = After(c.redraws ? 2 : 1);
        Ask();
        EXPECT_EQ(source, want);
        if (c.redraws) {
            // peek has already given the first draw, so this is the second. It is accepted even
            // when it equals the text again, since there is just one redraw.
            EXPECT_EQ(state.a, Draw(peek, 9, 1));  // the second draw stands, whatever it is
        } else {
            EXPECT_EQ(state.a, coming);
        }
    }
}

TEST_F(DrillTest, FirstQuestionAfterEmptyingNeverRedraws) {
    for (const ModeButton button : kModeButtons) {
        Select(button);
        // Each selection empties Text1, which then reads as 0 and matches no draw, so the plain
        // counts of 1, 2 or 3 apply.
        const RandomSource want = After(PlaceOf(button).column <= 10   ? 1
                                        : PlaceOf(button).column == 11 ? 2
                                                                       : 3);
        Ask();
        ASSERT_EQ(source, want) << NameOf(button);
    }
}

TEST_F(DrillTest, FixedSecondAddendIgnoresWhatIsTypedIntoTextTwo) {
    Select(ModeButton::Option6);
    for (const char* typed : {"9", "", "abc", "６"}) {
        view.texts[Box::Text2] = typed;
        // The question takes the addend from the mode and rewrites Text2, so the typed text is
        // replaced without being read.
        Ask();
        EXPECT_EQ(Shown(Box::Text2), "6");
    }
}

TEST_F(DrillTest, CountStopsAtItsLimitAndNothingElseMoves) {
    Select(ModeButton::Option25);
    // 32767 is the largest signed sixteen-bit value and the last count a question can reach.
    for (int n = 0; n < 32767; ++n)
        Ask();
    ASSERT_EQ(state.k, 32767);
    ASSERT_EQ(Shown(Box::Text4), "32767");

    const DrillState before = state;
    const RandomSource source_before = source;
    const auto texts_before = view.texts;
    const auto shown_before = view.shown;
    view.calls.clear();
    for (int n = 0; n < 3; ++n)
        Ask();
    EXPECT_EQ(state, before);
    EXPECT_EQ(source, source_before);
    EXPECT_EQ(view.texts, texts_before);
    EXPECT_EQ(view.shown, shown_before);
    // No call at all means the limit is tested before the count is written or a mode button is
    // read; the equal sources show that nothing was drawn either.
    EXPECT_TRUE(view.calls.empty());

    // Everything else still works.
    Select(ModeButton::Option4);
    EXPECT_EQ(state.b, 4);
    Answer();
    // The first addend of the last counted question is still in a, and the selection has set b to
    // 4.
    EXPECT_EQ(state.c, state.a + 4);
    EXPECT_TRUE(view.shown[Box::Text3]);
}

}  // namespace
}  // namespace drill::testing
