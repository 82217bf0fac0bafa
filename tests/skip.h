// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Skipping a Qt test where what it needs cannot be had here. By hand NUPURA_SKIP skips with its
// reason, as QSKIP does; in CI (NUPURA_CI set, as .ci/run sets it) nothing may skip for want of a
// platform's feature or a tool, and the test fails with the reason instead. Only where what a
// test checks does not exist on this release at all does it call QSKIP itself. The end-to-end
// scripts decide the same way (scripts/lib/e2e.sh).

#include <QTest>
#include <QtGlobal>

#define NUPURA_SKIP(reason)                                                 \
    do {                                                                    \
        if (!qEnvironmentVariableIsEmpty("NUPURA_CI"))                      \
            QFAIL(reason " (a test may not skip in CI: NUPURA_CI is set)"); \
        QSKIP(reason);                                                      \
    } while (false)
