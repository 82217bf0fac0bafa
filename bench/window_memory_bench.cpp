// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Resident memory of the window over a long drill: a Form1 on the screen (run it with
// QT_QPA_PLATFORM=offscreen, or on a display), asked 1,000 and 100,000 questions through clicks
// on 問題１. The count stops at 32,767, so the longer run also shows that the clicks past the
// count's end keep nothing either.
//
// Each run is one fresh window in this process. Its counters are VmRSS from /proc/self/status:
// before the window exists, once it is on the screen, after the first 1,000 clicks, and at the
// end, with the growth from the shown window to the end. The time per iteration is the whole
// run; nothing is asserted.

#include <benchmark/benchmark.h>

#include <QPushButton>
#include <QTest>
#include <fstream>
#include <string>

#include "ui/form1.h"

namespace {

using namespace Qt::StringLiterals;

double ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6));
    }
    return 0;
}

void ResidentMemoryAfterQuestions(benchmark::State& run) {
    const auto questions = run.range(0);
    double before = 0;
    double shown = 0;
    double afterThousand = 0;
    double after = 0;
    for (auto _ : run) {
        before = ResidentKiB();
        ui::Form1 form;
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) {
            run.SkipWithError("the window was not shown");
            return;
        }
        QCoreApplication::processEvents();
        shown = ResidentKiB();
        auto* question = form.findChild<QPushButton*>(u"Command1"_s);
        for (qint64 n = 1; n <= questions; ++n) {
            QTest::mouseClick(question, Qt::LeftButton);
            if (n % 100 == 0)
                QCoreApplication::processEvents();  // the paints and posted events of the loop
            if (n == 1000)
                afterThousand = ResidentKiB();
        }
        QCoreApplication::processEvents();
        after = ResidentKiB();
    }
    // In bytes, printed in units of 1024 (Ki, Mi).
    const auto bytes = [](double kib) {
        return benchmark::Counter(kib * 1024, benchmark::Counter::kDefaults,
                                  benchmark::Counter::kIs1024);
    };
    run.counters["rss_before_window"] = bytes(before);
    run.counters["rss_window_shown"] = bytes(shown);
    run.counters["rss_after_1000"] = bytes(afterThousand);
    run.counters["rss_at_end"] = bytes(after);
    run.counters["rss_growth"] = bytes(after - shown);
}

BENCHMARK(ResidentMemoryAfterQuestions)
    ->Arg(1000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
