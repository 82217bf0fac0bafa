// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One new layout of the shown window, as each step of a resize by the user gives it: a Form1 on
// the screen (run it with QT_QPA_PLATFORM=offscreen, or on a display) resized in turn to two
// sizes a little apart, each of which places the 72 controls and works out the marks, the row
// headers and the focus frames for its scale. Under each style given (Fusion, the Windows style
// and, where it is installed, Breeze, whose mark is wider than a button, by default). Nothing is
// asserted.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStyleFactory>
#include <QTest>

#include "ui/form1.h"

namespace {

using namespace Qt::StringLiterals;

void OneLayout(benchmark::State& run, const QString& style) {
    if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive)) {
        run.SkipWithError("the style is not installed here");
        return;
    }
    QApplication::setStyle(style);
    ui::Form1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        run.SkipWithError("the window was not shown");
        return;
    }
    bool wider = false;
    for (auto _ : run) {
        wider = !wider;
        form.resize(wider ? QSize(728, 600) : QSize(720, 594));
        QCoreApplication::processEvents();
    }
}

BENCHMARK_CAPTURE(OneLayout, fusion, u"Fusion"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneLayout, windows, u"Windows"_s)->Unit(benchmark::kMillisecond);
// KDE's style, where it is installed.
BENCHMARK_CAPTURE(OneLayout, breeze, u"Breeze"_s)->Unit(benchmark::kMillisecond);

}  // namespace
