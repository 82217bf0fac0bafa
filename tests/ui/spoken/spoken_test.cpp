// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sentence a screen reader is told, from the boxes' texts: plain C++, no toolkit, no display.

#include "ui/spoken.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace ui {
namespace {

struct SumLine {
    const char* name;
    std::string first;   // Text1
    std::string second;  // Text2
    std::string sum;     // Text3, empty while hidden
    std::string said;
};

// GoogleTest would print a case as its raw bytes otherwise, the strings' unused buffers with them.
void PrintTo(const SumLine& line, std::ostream* os) {
    *os << line.name;
}

class SpokenSumOf : public ::testing::TestWithParam<SumLine> {};

TEST_P(SpokenSumOf, SaysWhatTheBoxesShow) {
    const SumLine& line = GetParam();
    EXPECT_EQ(SpokenSum(line.first, line.second, line.sum), line.said);
}

INSTANTIATE_TEST_SUITE_P(
    Spoken, SpokenSumOf,
    ::testing::Values(SumLine{"questionWithSumHidden", "8", "3", "", "8 たす 3 は"},
                      SumLine{"questionWithSumShown", "8", "3", "11", "8 たす 3 は 11"},
                      SumLine{"twoDigitsAndThreeDigitSum", "22", "91", "113", "22 たす 91 は 113"},
                      SumLine{"answerBeforeAnyQuestion", "", "", "1", "1"},
                      SumLine{"answerBesideEmptiedBoxes", "", "", "12", "12"},
                      SumLine{"firstBoxEmptied", "", "1", "9", "たす 1 は 9"},
                      SumLine{"secondBoxEmptied", "8", "", "9", "8 たす は 9"},
                      SumLine{"secondBoxEmptiedSumHidden", "8", "", "", "8 たす は"},
                      SumLine{"firstBoxEmptiedSumHidden", "", "3", "", "たす 3 は"},
                      SumLine{"nothingShown", "", "", "", ""},
                      // Typed texts are said as they stand, whatever number they hold or not.
                      SumLine{"typedOverWithAnotherNumber", "5", "1", "9", "5 たす 1 は 9"},
                      SumLine{"typedFullWidth", "\uFF15", "1", "9", "\uFF15 たす 1 は 9"},
                      SumLine{"typedWords", "ごひゃく", "1", "", "ごひゃく たす 1 は"},
                      SumLine{"typedFraction", "5.5", "1", "9", "5.5 たす 1 は 9"}),
    [](const ::testing::TestParamInfo<SumLine>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui
