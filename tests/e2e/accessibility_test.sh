#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program read and worked through AT-SPI as a screen reader does (accessibility_test.py),
# in a D-Bus session with its AT-SPI bus and an Xvfb server of the test's own.
#
#   tests/e2e/accessibility_test.sh path/to/nupura
#
# Exits 77, which ctest counts as skipped, only where the session bus, the AT-SPI bus or the X
# server cannot be started at all.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
skip() {
    echo "SKIP: $*" >&2
    exit 77
}

# A D-Bus session with its AT-SPI bus in a runtime folder of the test's own (scripts/with-atspi-bus),
# then an X server.
if [ -z "${NUPURA_ATSPI_SESSION:-}" ]; then
    exec "$here/../../scripts/with-atspi-bus" "$0" "$@"
fi
if [ -z "${NUPURA_XVFB:-}" ]; then
    exec "$here/../../scripts/with-xvfb" "$0" "$@"
fi

/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
/usr/bin/python3 "$here/accessibility_test.py" "$@"
