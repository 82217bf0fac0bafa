// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One question through a view that does nothing, per kind of mode: the cost of the drill itself.

#include <benchmark/benchmark.h>

#include "drill/drill.h"

namespace {

using drill::Box;
using drill::ModeButton;

// Times the drill's code without a window: one new question in each of six modes, and the reading
// of a number from each of three texts. The view drops what it is told to show, answers "5" for
// every box and remembers only which mode button is on. State, view and random source are set up
// before the timed loop and kept through it, so each question follows on from the last.
class NullView final : public drill::DrillView {
  public:
    explicit NullView(ModeButton on) : on_(on) {}
    void SetBoxText(Box, std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
    std::string GetBoxText(Box) const override { return text1_; }
    void SetBoxVisible(Box, bool) override {}
    bool IsModeButtonOn(ModeButton button) const override { return button == on_; }
    void SetModeButtonOn(ModeButton button) override { on_ = button; }

  private:
    ModeButton on_;
    std::string text1_ = "5";
};

void NewQuestionIn(benchmark::State& run, ModeButton button) {
    drill::DrillState state;
    NullView view(button);
    drill::RandomSource source;
    drill::StartUp(state, view);
    // The button is switched on again after StartUp, so that the view agrees with the mode
    // selected next, whatever StartUp did to it.
    view.SetModeButtonOn(button);
    drill::SelectMode(state, view, button);
    for (auto _ : run) {
        // Tested before the call, so NewQuestion never starts from 32767, the largest signed
        // 16-bit value.
        if (state.k == 32767)
            state.k = 0;  // keep asking real questions
        drill::NewQuestion(state, view, source);
        benchmark::DoNotOptimize(state);
    }
}

BENCHMARK_CAPTURE(NewQuestionIn, TestFixed, ModeButton::Option3);
BENCHMARK_CAPTURE(NewQuestionIn, TestMixed, ModeButton::Option11);
BENCHMARK_CAPTURE(NewQuestionIn, TestTwoDigit, ModeButton::Option14);
BENCHMARK_CAPTURE(NewQuestionIn, PracticeFixed, ModeButton::Option17);
BENCHMARK_CAPTURE(NewQuestionIn, PracticeMixed, ModeButton::Option25);
BENCHMARK_CAPTURE(NewQuestionIn, PracticeTwoDigit, ModeButton::Option27);

void TextToNumberOf(benchmark::State& run, const char* text) {
    for (auto _ : run)
        benchmark::DoNotOptimize(drill::TextToNumber(text));
}
BENCHMARK_CAPTURE(TextToNumberOf, Empty, "");
BENCHMARK_CAPTURE(TextToNumberOf, Count, "32767");
BENCHMARK_CAPTURE(TextToNumberOf, FullWidth, "\xEF\xBC\x91\xEF\xBC\x92");

}  // namespace
