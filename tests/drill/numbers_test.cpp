// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <set>
#include <string>

namespace drill {
namespace {

// Pins down the number helpers: the random source's exact sequence, the mapping of a uniform value
// to a whole number in a range, the conversions between numbers and text, and addition limited to
// sixteen bits. Expected values come from the standard generator, from a second RandomSource run
// in step, or from tables of cases. The constant here is 16777215 / 16777216, the largest float
// below 1 and also the largest value that a 24-bit fraction can give.
constexpr float kLargestBelowOne = 1.0f - 0x1p-24f;

TEST(RandomSource, DeliversTheStandardSequenceAsTwentyFourBitValues) {
    RandomSource source;
    std::mt19937 reference;  // default seed 5489, whose outputs the standard fixes
    for (int n = 0; n < 1000; ++n) {
        const std::uint32_t x = reference();
        const float u = source.NextUniform();
        // Dropping the low 8 bits leaves at most 16777215, which a float holds exactly, so nothing
        // rounds up to 1.0; converting the full 32-bit value could.
        ASSERT_EQ(u, static_cast<float>(x >> 8) / 16777216.0f) << "value " << n;
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
    }
    // The standard's check value: the 10000th output of a default mt19937 is 4123659995.
    std::mt19937 fresh;
    // Skips 9999 outputs so that the next call returns the 10000th. This tests the library's
    // generator, on which the loop above relies.
    fresh.discard(9999);
    EXPECT_EQ(fresh(), 4123659995u);
}

TEST(RandomSource, StartsFromTheSameStateEveryTime) {
    RandomSource first;
    RandomSource second;
    // Equality covers the generator's position: one draw makes the two differ, and the same draw
    // on the other brings them level. Tests that count draws depend on this.
    EXPECT_EQ(first, second);
    first.NextUniform();
    EXPECT_NE(first, second);
    second.NextUniform();
    EXPECT_EQ(first, second);
}

struct DrawBounds {
    int n;
    int base;
};

class DrawRange : public ::testing::TestWithParam<DrawBounds> {};

TEST_P(DrawRange, EndsAreReachedAndNeverPassed) {
    const auto [n, base] = GetParam();
    EXPECT_EQ(DrawFromUniform(0.0f, n, base), base);
    // For n = 90 and base = 10 the exact product is just under 90, so the result is 99; rounding
    // it up to 90 would give 100, outside the range.
    EXPECT_EQ(DrawFromUniform(kLargestBelowOne, n, base), base + n - 1);
    // Just below and at each step boundary k / n the result moves by exactly one.
    for (int step = 1; step < n; ++step) {
        const float at = static_cast<float>(step) / static_cast<float>(n);
        const float below = std::nextafter(at, 0.0f);
        // The float nearest to step / n can lie below the true fraction. For 7 / 10 it is about
        // 0.69999999, and ten times that is still under 7, so the boundary check is skipped. The
        // product is taken in double, where it is exact.
        if (static_cast<double>(at) * n >= step) {
            EXPECT_EQ(DrawFromUniform(at, n, base), base + step) << "u=" << at;
        }
        EXPECT_LE(DrawFromUniform(below, n, base), base + step) << "u=" << below;
    }
}

TEST_P(DrawRange, EveryValueAppearsAndEachDrawTakesOneValue) {
    const auto [n, base] = GetParam();
    RandomSource source;
    // Starts from the same state as source and takes one value per round, so equal states at the
    // end prove that Draw takes exactly one.
    RandomSource shadow;
    std::set<int> seen;
    // This is 200 draws per value, 18000 for n = 90. The sequence is fixed, so whether every value
    // turns up does not vary between runs.
    for (int count = 0; count < 200 * n; ++count) {
        const int v = Draw(source, n, base);
        ASSERT_GE(v, base);
        ASSERT_LE(v, base + n - 1);
        ASSERT_EQ(v, DrawFromUniform(shadow.NextUniform(), n, base));
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(source, shadow);
}

// The ranges are 1 to 9, 1 to 10 and 10 to 99.
INSTANTIATE_TEST_SUITE_P(InUse, DrawRange,
                         ::testing::Values(DrawBounds{9, 1}, DrawBounds{10, 1}, DrawBounds{90, 10}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, hence n90_base10 for the last case.
                             return "n" + std::to_string(info.param.n) + "_base" +
                                    std::to_string(info.param.base);
                         });

TEST(IntToText, WritesPlainDecimal) {
    const struct {
        std::int16_t value;
        const char* text;
    } cases[] = {
        {0, "0"},   {7, "7"},         {10, "10"},         {198, "198"},
        {-1, "-1"}, {32767, "32767"}, {-32768, "-32768"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IntToText(c.value), c.text);
    }
}

TEST(IntToText, ReadsBackExactlyForEverySixteenBitValue) {
    // v is an int because a sixteen-bit counter could never pass 32767 and end the loop.
    for (int v = -32768; v <= 32767; ++v) {
        const std::string text = IntToText(static_cast<std::int16_t>(v));
        ASSERT_EQ(TextToNumber(text), static_cast<double>(v)) << text;
        ASSERT_EQ(text.find_first_of(" +,"), std::string::npos) << text;
    }
}

struct TextCase {
    const char* name;
    std::string text;
    double value;
};

// Without this GoogleTest prints a case as its raw bytes, the unused part of the string's
// buffer included, which memcheck rightly reports as reading uninitialised memory.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class TextToNumberCase : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextToNumberCase, ReadsTheLeadingNumber) {
    const double got = TextToNumber(GetParam().text);
    const double want = GetParam().value;
    // EXPECT_DOUBLE_EQ allows a few units in the last place, and the largest finite double is one
    // such step from infinity, so infinity needs the exact comparison.
    if (std::isinf(want)) {
        EXPECT_EQ(got, want);
    } else {
        EXPECT_DOUBLE_EQ(got, want);
        EXPECT_EQ(got, want);  // exactly the correctly rounded value, not merely close
    }
}

// 400 digits go far past the largest double, about 1.8e308, so this reads as infinity.
const std::string kHugeWhole(400, '9');
// This is 1e-401, below the smallest positive double, so it reads as 0.
const std::string kTinyFraction = "0." + std::string(400, '0') + "1";

// 9007199254740993 is 2^53 + 1, halfway between two doubles, and rounds to the even one, 2^53.
// Some literals are split because the next character would otherwise join the escape, as a 5 after
// \0 would; the length 3 keeps both the NUL and the 5. The truncated case ends after two of the
// three bytes of a full-width digit, so reading must stop there.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToNumberCase,
    ::testing::Values(
        TextCase{"empty", "", 0}, TextCase{"seven", "7", 7}, TextCase{"fortytwo", "42", 42},
        TextCase{"fraction", "5.5", 5.5}, TextCase{"noDigit", "abc", 0},
        TextCase{"pointOnly", ".", 0}, TextCase{"signOnly", "-", 0}, TextCase{"signPoint", "+.", 0},
        TextCase{"leadingPoint", ".5", 0.5}, TextCase{"trailingPoint", "5.", 5},
        TextCase{"negative", "-12", -12}, TextCase{"plus", "+3", 3},
        TextCase{"leadingZeros", "007", 7}, TextCase{"leadingBlanks", " \t 8", 8},
        TextCase{"ideographicSpace",
                 "\u3000"
                 "9",
                 9},
        TextCase{"restIgnored", "1 2", 1}, TextCase{"trailingText", "12abc", 12},
        TextCase{"noExponent", "1e5", 1}, TextCase{"noHex", "0x1A", 0},
        TextCase{"noInfinity", "inf", 0}, TextCase{"noNan", "nan", 0},
        TextCase{"commaStops", "1,5", 1}, TextCase{"secondPointStops", "1.2.3", 1.2},
        TextCase{"blankAfterSign", "- 5", 0}, TextCase{"doubleSign", "--5", 0},
        TextCase{"lettersFirst", "x5", 0}, TextCase{"innerBlankIsEnd", "12 34", 12},
        TextCase{"fullWidthDigits", "\uFF11\uFF12", 12},
        TextCase{"fullWidthFraction", "\uFF15\uFF0E\uFF15", 5.5},
        TextCase{"fullWidthMinus", "\uFF0D\uFF17", -7},
        TextCase{"fullWidthPlus", "\uFF0B\uFF17", 7},
        TextCase{"mixedWidths", "1\uFF12.\uFF15", 12.5},
        TextCase{"japaneseAfter", "\uFF18\u3053", 8}, TextCase{"japaneseFirst", "\u3053\uFF18", 0},
        TextCase{"kanjiNumeralIsNoDigit", "\u4E03", 0}, TextCase{"correctRounding", "0.1", 0.1},
        TextCase{"halfwayRounding", "9007199254740993", 9007199254740992.0},
        TextCase{"manyFractionDigits", "1." + std::string(1000, '0') + "1", 1.0},
        TextCase{"hugeWhole", kHugeWhole, std::numeric_limits<double>::infinity()},
        TextCase{"hugeNegative", "-" + kHugeWhole, -std::numeric_limits<double>::infinity()},
        TextCase{"largestFinite", "1" + std::string(308, '0'), 1e308},
        TextCase{"tinyFraction", kTinyFraction, 0}, TextCase{"negativeZero", "-0", 0},
        TextCase{"nulByteStops",
                 std::string("4\0"
                             "5",
                             3),
                 4},
        TextCase{"truncatedWideDigit", "3\xEF\xBC", 3},
        TextCase{"invalidUtf8First",
                 "\xFF\xFE"
                 "7",
                 0},
        TextCase{"loneContinuation",
                 "\x80"
                 "1",
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextToNumber, MegabytesOfDigitsAreRead) {
    const std::string digits(4 << 20, '7');
    EXPECT_EQ(TextToNumber(digits), std::numeric_limits<double>::infinity());
    EXPECT_EQ(TextToNumber("0." + digits), TextToNumber("0.7777777777777777777777777"));
    EXPECT_EQ(TextToNumber(std::string(4 << 20, '0') + "5"), 5.0);
    EXPECT_EQ(TextToNumber(std::string(4 << 20, ' ')), 0.0);
    std::string wide;
    for (int n = 0; n < (1 << 20); ++n)
        wide += "\uFF10";
    EXPECT_EQ(TextToNumber(wide + "\uFF13"), 3.0);
}

TEST(TextToNumber, RepeatCheckComparisonIsExact) {
    const std::int16_t a = 7;
    EXPECT_TRUE(static_cast<double>(a) == TextToNumber("7"));
    EXPECT_FALSE(static_cast<double>(a) == TextToNumber("7.5"));
    // An empty box reads as 0, which no drawn first addend equals, since the ranges in use start
    // at 1 or 10.
    EXPECT_FALSE(static_cast<double>(a) == TextToNumber(""));
    EXPECT_FALSE(static_cast<double>(a) == TextToNumber("7.0000000000001"));
    EXPECT_TRUE(static_cast<double>(a) == TextToNumber("7.00"));
}

TEST(CheckedAdd, FailsOnlyOutsideSixteenBits) {
    const struct {
        int x;
        int y;
        std::optional<int> sum;
    } cases[] = {
        {99, 99, 198},
        {32766, 1, 32767},
        {32767, 1, std::nullopt},
        {32767, 32767, std::nullopt},
        {-32768, -1, std::nullopt},
        {-32767, -1, -32768},
        {-32768, 32767, -1},
        {0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto got = CheckedAdd(static_cast<std::int16_t>(c.x), static_cast<std::int16_t>(c.y));
        SCOPED_TRACE(std::to_string(c.x) + " + " + std::to_string(c.y));
        // Stops on a mismatch, so past this line both hold a sum or neither does, and reading
        // c.sum inside the branch is valid.
        ASSERT_EQ(got.has_value(), c.sum.has_value());
        if (got) {
            EXPECT_EQ(*got, *c.sum);
        }
    }
}

}  // namespace
}  // namespace drill
