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

if [ -z "${NUPURA_DBUS_SESSION:-}" ]; then
    command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"
    dbus-run-session -- true 2>/dev/null || skip "no D-Bus session bus can be started here"
    export NUPURA_DBUS_SESSION=1
    status=0
    dbus-run-session -- "$0" "$@" || status=$?
    exit "$status"
fi
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || skip "no D-Bus session bus could be started"
if [ -z "${NUPURA_XVFB:-}" ]; then
    exec "$here/../../scripts/with-xvfb" "$0" "$@"
fi

/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
# Asking the session bus for the AT-SPI bus's address starts the bus (at-spi2-core's launcher),
# which ends with the session.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 || skip "the AT-SPI bus cannot be started (at-spi2-core)"

/usr/bin/python3 "$here/accessibility_test.py" "$@"
