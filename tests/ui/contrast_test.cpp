// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// WCAG 2's contrast ratio, held against figures worked out by hand from its definition. Red,
// green and blue weigh differently in a colour's luminance: the pure primaries, and a reddish
// ring on the grid's light yellow, tell each weight from the others.

#include "ui/looks/contrast.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace ui {
namespace {

struct Pair {
    const char* name;
    QRgb a;
    QRgb b;
    double contrast;
};

void PrintTo(const Pair& pair, std::ostream* os) {
    *os << pair.name;
}

class ContrastOf : public ::testing::TestWithParam<Pair> {};

TEST_P(ContrastOf, IsWcagsRatio) {
    const Pair& pair = GetParam();
    EXPECT_NEAR(Contrast(pair.a, pair.b), pair.contrast, 0.005);
    EXPECT_NEAR(Contrast(pair.b, pair.a), pair.contrast, 0.005);
}

INSTANTIATE_TEST_SUITE_P(
    Wcag, ContrastOf,
    ::testing::Values(Pair{"blackOnWhite", qRgb(0, 0, 0), qRgb(255, 255, 255), 21.0},
                      Pair{"same", qRgb(48, 140, 198), qRgb(48, 140, 198), 1.0},
                      Pair{"redOnBlack", qRgb(255, 0, 0), qRgb(0, 0, 0), 5.252},
                      Pair{"greenOnBlack", qRgb(0, 255, 0), qRgb(0, 0, 0), 15.304},
                      Pair{"blueOnBlack", qRgb(0, 0, 255), qRgb(0, 0, 0), 2.444},
                      Pair{"greyOnWhite", qRgb(128, 128, 128), qRgb(255, 255, 255), 3.949},
                      // 4.52 with red's and blue's weights swapped: a mark this red would pass
                      // for the 4.5 it falls short of.
                      Pair{"reddishRingOnLightYellow", qRgb(200, 100, 100), qRgb(255, 255, 192),
                           3.719},
                      // Below sRGB's linear threshold, 10/255, each channel is scaled, not
                      // raised to a power.
                      Pair{"nearBlackOnBlack", qRgb(10, 10, 10), qRgb(0, 0, 0), 1.061}),
    [](const ::testing::TestParamInfo<Pair>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui
