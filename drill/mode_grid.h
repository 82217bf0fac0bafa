// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The mode grid: the 26 mode buttons in two rows of thirteen columns. The test row holds Option1
// to Option12 and then Option14 (the numbering skips 13), the practice row Option15 to Option27.

#include <cstdint>

#include "drill/drill_view.h"

namespace drill {

enum class Row : std::uint8_t { Test, Practice };

// Columns 1 to 10 fix the second addend at the column's number; 11 is mixed, 12 and 13 two-digit.
inline constexpr int kColumns = 13;
inline constexpr int kFixedAddendColumns = 10;

struct GridPlace {
    Row row;
    int column;  // 1 to kColumns
    friend constexpr bool operator==(GridPlace, GridPlace) = default;
};

constexpr GridPlace PlaceOf(ModeButton button) {
    const int number = static_cast<int>(button);
    if (number <= 12)
        return {Row::Test, number};
    if (number == 14)
        return {Row::Test, 13};
    return {Row::Practice, number - 14};
}

constexpr ModeButton ButtonAt(Row row, int column) {
    if (row == Row::Practice)
        return static_cast<ModeButton>(column + 14);
    return static_cast<ModeButton>(column == 13 ? 14 : column);
}

}  // namespace drill
