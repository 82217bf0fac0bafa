// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/spoken.h"

#include <initializer_list>

namespace ui {

namespace {

// The words that are there, one space between each two.
std::string Joined(std::initializer_list<std::string_view> words) {
    std::string sentence;
    for (const std::string_view word : words) {
        if (word.empty())
            continue;
        if (!sentence.empty())
            sentence += ' ';
        sentence += word;
    }
    return sentence;
}

}  // namespace

std::string SpokenSum(std::string_view first, std::string_view second, std::string_view sum) {
    // The signs are said only along with a number they stand beside.
    if (first.empty() && second.empty())
        return std::string(sum);
    return Joined({first, "たす", second, "は", sum});
}

}  // namespace ui
