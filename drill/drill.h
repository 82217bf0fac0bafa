// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The drill: its values and the four operations bound to the window's events.
//
//   StartUp       the window's Load: second addend 1, Option1 on, boxes emptied.
//   SelectMode    the user turned a mode button on.
//   NewQuestion   a click on 問題１: count the question, draw its addends for the selected mode.
//   ShowAnswer    a click on 答え: reveal the sum.
//
// Each runs to its end, reads the window only through DrillView and draws only through the one
// RandomSource. The selected mode is never stored: NewQuestion asks the mode buttons every time.

#include <cstdint>

#include "drill/drill_view.h"
#include "drill/numbers.h"

namespace drill {

struct DrillState {
    std::int16_t a = 0;  // first addend, shown in Text1
    std::int16_t b = 0;  // second addend, shown in Text2
    std::int16_t c = 0;  // the sum last revealed by ShowAnswer
    std::int16_t i = 0;  // practice step: 1 to 10 in the practice fixed-addend columns
    std::int16_t k = 0;  // questions asked, shown in Text4
    friend bool operator==(const DrillState&, const DrillState&) = default;
};

void StartUp(DrillState& state, DrillView& view);
void SelectMode(DrillState& state, DrillView& view, ModeButton button);
void NewQuestion(DrillState& state, DrillView& view, RandomSource& source);
void ShowAnswer(DrillState& state, DrillView& view);

}  // namespace drill
