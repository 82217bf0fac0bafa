#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Ends the servers that a test's programs started and that left their parents (Mozc's, Speech
# Dispatcher): every process of this user whose environment holds HOME=DIR, the test's scratch
# home, which no other process has.
#
#   tests/e2e/end_by_home.sh DIR
set -uo pipefail
home=$1
for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    [ "$pid" = $$ ] && continue
    if { tr "\0" "\n" <"$environ"; } 2>/dev/null | grep -qxF "HOME=$home"; then
        kill "$pid" 2>/dev/null || true
    fi
done
exit 0
