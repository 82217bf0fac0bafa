// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The check behind the number reader's fuzz target and its plain replay driver: a second reading
// of the same text, written apart from drill::TextToNumber, and a comparison of the two.

#include <optional>
#include <string>
#include <string_view>

namespace drill::fuzz {

// What the second reading saw: the leading number as plain ASCII ("" when the text starts with
// none) and its value.
struct Reading {
    std::string number;
    double value = 0.0;
};

// Reads the text the way the number reader is meant to: full-width digits, "．", "＋", "－" and
// the U+3000 blank are first replaced by their ASCII forms, then the longest leading number is
// taken (blanks, an optional sign, digits, an optional "." and digits, at least one digit) and
// converted by strtod in the C locale.
Reading ReadReference(std::string_view text);

// Reads the text with drill::TextToNumber twice (the second time from a copy) and with
// ReadReference. Returns a description of the text and of the first disagreement, or nothing when
// the answers agree bit for bit (so -0 and +0 differ) and none is NaN.
std::optional<std::string> CheckTextToNumber(std::string_view text);

}  // namespace drill::fuzz
