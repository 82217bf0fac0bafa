// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The words a screen reader says when the window shows a new question or its answer: one short
// sentence a child follows, made of the boxes' texts as they stand, so that what is heard is what
// is seen, also where the user has typed over a box.
//
//   「8 たす 3 は」       a question whose sum is hidden (the test row)
//   「8 たす 3 は 11」    a question shown with its sum (the practice row), or the answer
//
// A box that shows nothing (empty, or the answer box while it is hidden) is left out: with one
// addend box empty the signs stay beside the other (「たす 3 は 11」); with both empty the
// sentence is the sum alone (「1」), and with nothing shown at all it is empty.
//
// Plain C++: the texts are UTF-8, and nothing here needs the toolkit.

#include <string>
#include <string_view>

namespace ui {

// The sentence for the sum line showing `first` + `second` = `sum`, each the text of its box or
// empty where the box shows nothing. UTF-8.
std::string SpokenSum(std::string_view first, std::string_view second, std::string_view sum);

}  // namespace ui
