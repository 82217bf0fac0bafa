#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program read and worked through AT-SPI as a screen reader does (accessibility_test.py),
# in a D-Bus session with its AT-SPI bus and an Xvfb server of the test's own.
#
#   tests/e2e/accessibility_test.sh path/to/nupura
#
# Skips (exits 77, which ctest counts as skipped; fails in CI) only where the session bus, the
# AT-SPI bus or the X server cannot be started at all.
set -euo pipefail
. "$(dirname "$0")/../../scripts/lib/e2e.sh"
here=$(cd "$(dirname "$0")" && pwd)

# A D-Bus session with its AT-SPI bus in a runtime folder of the test's own, then an X server.
rerun_with_atspi_bus "$@"
rerun_under_xvfb "$@"

/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
/usr/bin/python3 "$here/accessibility_test.py" "$@"
