#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# nupura.exe's command line under Wine, as on Linux: --version and --help print their texts and
# exit 0, a usage error prints one line on standard error and exits 2, though the program is of
# the GUI subsystem, which has no console of its own; and an option or an argument in Japanese
# comes back in the usage error as typed, as the Linux program echoes it. Windows hands a program
# argv in its ANSI code page: the program's manifest makes that UTF-8, and Wine 8 honours it
# (GetACP() is 65001 with it; without it, in the C.UTF-8 locale set below, 1252, and ぬぷら
# arrives as ???).
#
#   tests/windows/command_line_test.sh path/to/nupura.exe DLL_DIR...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/lib/e2e.sh"
. "$here/../../scripts/lib/wine.sh"
rerun_under_xvfb "$@"

nupura=$1
shift
# Wine reads the Unix command line in the Unix locale's encoding.
export LC_ALL=C.UTF-8
wine_prefix
wine_environment "$@"
dir=$(scratch_dir)

# Each case: arguments (one word each, | between them), the status, and the first line expected
# on standard output, or on standard error where the status is not 0.
cases=(
    "--version|0|nupura 1.0.0"
    "-v|0|nupura 1.0.0"
    "--help|0|使い方: nupura [オプション]"
    "--bogus|2|nupura: unknown option '--bogus'; see 'nupura --help'"
    "-platform=windows|2|nupura: unknown option '-platform=windows'; see 'nupura --help'"
    "--もんだい|2|nupura: unknown option '--もんだい'; see 'nupura --help'"
    "ぬぷら|2|nupura: unexpected argument 'ぬぷら'; see 'nupura --help'"
)
version=$(sed -n 's/^project(nupura VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")
failed=0
for case in "${cases[@]}"; do
    IFS='|' read -r argument want_status want_line <<<"$case"
    want_line=${want_line//1.0.0/$version}
    status=0
    wine "$nupura" "$argument" >"$dir/out" 2>"$dir/err" || status=$?
    stream=$dir/out
    [ "$want_status" = 0 ] || stream=$dir/err
    line=$(head -n 1 "$stream" | tr -d '\r')
    if [ "$status" != "$want_status" ] || [ "$line" != "$want_line" ]; then
        echo "FAIL: nupura.exe $argument: status $status, first line '$line';" \
            "want $want_status, '$want_line'" >&2
        failed=1
    else
        echo "nupura.exe $argument: $status, $line"
    fi
done
wine_server_ends nupura.exe || failed=1
[ "$failed" = 0 ] || exit 1
echo "PASS"
