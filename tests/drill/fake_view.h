// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A DrillView over plain values that also writes down every call, for the drill tests.

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "drill/drill_view.h"

namespace drill {

// Test names and failure messages show the button's name.
inline void PrintTo(ModeButton button, std::ostream* out) {
    *out << NameOf(button);
}

namespace testing {

class FakeView final : public DrillView {
  public:
    FakeView() {
        for (const Box box : kBoxes) {
            texts[box] = "";
            shown[box] = box != Box::Text3;
        }
    }

    void SetBoxText(Box box, std::string_view text) override {
        calls.push_back("SetBoxText " + NameOf(box) + " \"" + std::string(text) + "\"");
        texts[box] = std::string(text);
    }
    std::string GetBoxText(Box box) const override {
        calls.push_back("GetBoxText " + NameOf(box));
        return texts.at(box);
    }
    void SetBoxVisible(Box box, bool show) override {
        calls.push_back("SetBoxVisible " + NameOf(box) + (show ? " shown" : " hidden"));
        shown[box] = show;
    }
    bool IsModeButtonOn(ModeButton button) const override {
        calls.push_back("IsModeButtonOn " + NameOf(button));
        return on == button;
    }
    void SetModeButtonOn(ModeButton button) override {
        calls.push_back("SetModeButtonOn " + NameOf(button));
        on = button;
    }

    std::map<Box, std::string> texts;
    std::map<Box, bool> shown;
    std::optional<ModeButton> on;
    mutable std::vector<std::string> calls;
};

}  // namespace testing
}  // namespace drill
