// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One question end to end through the real window, under Qt's offscreen platform: a click on
// 問題１ until the window shows the new question.
//
// One iteration is:
//  - a left click (press and release) at the centre of Command1, sent through the window system
//    as a user's click arrives (QTest::mouseClick on the window), which hit-tests the window,
//    clicks the button and runs NewQuestion: the count, the draws, the boxes' texts and
//    visibility;
//  - then the event loop runs until the window has repainted: until the repaint pass that the
//    question scheduled has painted the question count Text4 into the window's backing store and
//    returned. Text4 is the one box whose text changes with every question (the first addend
//    may repeat, the second is fixed in the start-up mode); the same pass paints every other
//    control the question changed, and has ended when the loop sees Text4's paint. The button's
//    own repaints, drawn pressed and then released, fall inside the iteration too.
//
// The window is in its start-up mode, 本番 一の段 (Option1). The question count is a signed
// 16-bit value that a question past 32,767 would overflow, so every 30,000 questions, outside
// the timing, the window is replaced by a fresh one.

#include <benchmark/benchmark.h>

#include <QDeadlineTimer>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <memory>

#include "ui/form1.h"

using namespace Qt::StringLiterals;

namespace {

constexpr std::int64_t kQuestionsPerWindow = 30'000;

// Counts the paint events that a widget receives.
class PaintCounter final : public QObject {
  public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints() const { return paints_; }

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints_;
        return false;
    }

  private:
    int paints_ = 0;
};

// A shown window with the point to click and the count of Text4's paints.
struct ShownWindow {
    ShownWindow() {
        form.show();
        exposed = QTest::qWaitForWindowExposed(&form);
        const auto* button = form.findChild<QPushButton*>(u"Command1"_s);
        click = button->geometry().center();
    }

    ui::Form1 form;
    PaintCounter text4{form.findChild<QWidget*>(u"Text4"_s)};
    QPoint click;
    bool exposed = false;
};

// Runs the event loop until Text4 has been painted once more than `before`, for at most a
// second; false when it never was.
bool WaitForRepaint(const PaintCounter& text4, int before) {
    const QDeadlineTimer deadline(1000);
    while (text4.paints() == before) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void QuestionThroughWindow(benchmark::State& state) {
    auto window = std::make_unique<ShownWindow>();
    std::int64_t asked = 0;
    for (auto _ : state) {
        if (asked == kQuestionsPerWindow) {
            state.PauseTiming();
            window.reset();
            window = std::make_unique<ShownWindow>();
            asked = 0;
            state.ResumeTiming();
        }
        if (!window->exposed) {
            state.SkipWithError("the window was never exposed");
            break;
        }
        const int before = window->text4.paints();
        QTest::mouseClick(window->form.windowHandle(), Qt::LeftButton, {}, window->click);
        if (!WaitForRepaint(window->text4, before)) {
            state.SkipWithError("the window did not repaint after a click on 問題１");
            break;
        }
        ++asked;
    }
    state.SetItemsProcessed(state.iterations());
}

// The first questions also draw the digits' glyphs for the first time; they are left out.
BENCHMARK(QuestionThroughWindow)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.5);

}  // namespace
