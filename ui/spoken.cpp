// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/spoken.h"

#include "drill/numbers.h"

namespace ui {

std::string SpokenSum(std::int16_t first, std::int16_t second, std::optional<std::int16_t> sum) {
    std::string sentence = drill::IntToText(first) + " たす " + drill::IntToText(second) + " は";
    if (sum)
        sentence += " " + drill::IntToText(*sum);
    return sentence;
}

}  // namespace ui
