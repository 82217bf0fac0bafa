#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Each manual page formats without a single warning from man and groff, as lintian formats it
# (UTF-8, 80 columns, every groff warning on), and has a NAME line that whatis can read.
#   check_man_pages.sh PAGE...
set -euo pipefail
for tool in man lexgrog; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (run scripts/setup)"; exit 1; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

status=0
for page in "$@"; do
    if ! LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" \
        >"$scratch/out" 2>"$scratch/err" || [ -s "$scratch/err" ]; then
        echo "FAIL: $page formats with warnings:"
        cat "$scratch/err"
        status=1
    fi
    # lexgrog prints `PAGE: "nupura - ..."`; a page it cannot read gives "parse failed".
    if ! whatis=$(LC_ALL=C.UTF-8 lexgrog "$page" 2>&1) || ! grep -q ': "nupura - .' <<<"$whatis"; then
        echo "FAIL: $page has no NAME line for whatis: $whatis"
        status=1
    fi
done
[ "$status" = 0 ] && echo "manual pages format cleanly: $*"
exit "$status"
