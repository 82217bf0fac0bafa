// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The words a screen reader says when the window shows a new question or its answer: one short
// sentence a child follows, with the numbers in digits as the boxes show them.
//
//   「8 たす 3 は」       a question whose sum is hidden (the test row)
//   「8 たす 3 は 11」    a question shown with its sum (the practice row), or the answer

#include <cstdint>
#include <optional>
#include <string>

namespace ui {

// The sum of `first` and `second`, with `sum` after it when the window shows one. UTF-8.
std::string SpokenSum(std::int16_t first, std::int16_t second, std::optional<std::int16_t> sum);

}  // namespace ui
