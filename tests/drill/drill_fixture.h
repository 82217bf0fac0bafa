// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A fresh drill, after start-up, over a recording fake view.

#include <gtest/gtest.h>

#include "drill/drill.h"
#include "tests/drill/fake_view.h"

namespace drill::testing {

class DrillTest : public ::testing::Test {
  protected:
    DrillTest() { StartUp(state, view); }

    // What the user does: turn a button on (the group turns the other off), then its operation.
    void Select(ModeButton button) {
        view.on = button;
        SelectMode(state, view, button);
    }
    void Ask() { NewQuestion(state, view, source); }
    void Answer() { ShowAnswer(state, view); }

    std::string Shown(Box box) const { return view.texts.at(box); }
    std::string Question() const { return Shown(Box::Text1) + "+" + Shown(Box::Text2); }

    // The source as it will be after `draws` more values.
    RandomSource After(int draws) const {
        RandomSource ahead = source;
        for (int n = 0; n < draws; ++n)
            ahead.NextUniform();
        return ahead;
    }

    DrillState state;
    FakeView view;
    RandomSource source;
};

}  // namespace drill::testing
