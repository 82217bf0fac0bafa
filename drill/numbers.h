// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Number work behind the drill: the one random generator, the addend draw, and the conversions
// between the drill's signed 16-bit values and the texts in the boxes. Nothing here touches the
// window or the drill values.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace drill {

// The program's one generator. It starts from the same state at every start of the program, so
// the same clicks give the same questions in every run, on every platform: std::mt19937's
// sequence from its default seed is fixed by the C++ standard.
class RandomSource final {
  public:
    // A uniform value in [0, 1) with 24 significant bits, made from one 32-bit output.
    float NextUniform() {
        const std::uint32_t x = static_cast<std::uint32_t>(engine_());
        return static_cast<float>(x >> 8) * 0x1p-24f;
    }

    // Two sources are equal when they will deliver the same values from now on.
    friend bool operator==(const RandomSource&, const RandomSource&) = default;

  private:
    std::mt19937 engine_;
};

// One value from base to base + n - 1, taking exactly one value from the source.
std::int16_t Draw(RandomSource& source, int n, int base);
// The value Draw gives for the uniform value u: base + floor(u * n), computed in double precision.
std::int16_t DrawFromUniform(float u, int n, int base);

// The decimal text of v: digits without leading zeros, "-" before a negative value, nothing else.
std::string IntToText(std::int16_t v);

// The number written at the start of a box's text, or 0 when it starts with none.
//
// Full-width digits, "．", "＋" and "－" count as their ASCII forms. Leading blanks (space, tab,
// U+3000) are skipped; then come an optional sign, digits, and an optional "." with more digits,
// with at least one digit in all (".5" and "5." are numbers). No exponents; whatever follows the
// number is ignored. The value is the correctly rounded double, ±infinity beyond the double range.
// Any bytes are accepted, and the time taken is linear in the text's length.
double TextToNumber(std::string_view text);

// Signed 16-bit addition that reports overflow instead of wrapping.
std::optional<std::int16_t> CheckedAdd(std::int16_t x, std::int16_t y);

}  // namespace drill
