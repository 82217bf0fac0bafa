#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# nupura's command line in a Windows console, as a user at cmd's prompt has it: Wine's cmd runs
# on a pseudo-terminal of the test's own, so that it has a console, and `nupura ARGUMENT` there
# runs the console twin nupura.com, which runs nupura.exe and waits for it. The console's text,
# read off the terminal, is the program's text exactly, Japanese included, though the console's
# code page is Wine's OEM one (437 here), in which UTF-8 bytes come out garbled; the status
# reaches %ERRORLEVEL%; and a window started from the console writes nothing there and leaves
# status 0 once it is closed. Through the twin, a redirected stream still gets UTF-8.
#
#   tests/windows/console_test.sh path/to/nupura.exe DLL_DIR...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/lib/e2e.sh"
. "$here/../../scripts/lib/wine.sh"
rerun_under_xvfb "$@"

nupura=$1
shift
bin=$(dirname "$nupura")
[ -f "$bin/nupura.com" ] || fail "no nupura.com beside $nupura"
need script
# Wine reads the Unix command line, and writes the console's text to the terminal, in the Unix
# locale's encoding.
export LC_ALL=C.UTF-8
wine_prefix
wine_environment "$@"
dir=$(scratch_dir)
windows_path() { echo "Z:${1//\//\\}"; }

# Batch files as a user would type it: nupura with one argument (and its output redirected to a
# file), then its status.
printf '@echo off\r\nnupura %%1\r\necho status=%%ERRORLEVEL%%\r\n' >"$dir/run.bat"
printf '@echo off\r\nnupura %%1 >%%2\r\necho status=%%ERRORLEVEL%%\r\n' >"$dir/redirect.bat"
# on_console FILE COMMAND...: the command on a pseudo-terminal, in the programs' folder, as a
# console's user starts it there; the terminal's text, without its control sequences and
# carriage returns, into FILE. Returns the command's status (cmd's: the batch file's last one).
on_console() {
    local file=$1 status=0
    shift
    (cd "$bin" && script -qec "$(printf '%q ' "$@")" /dev/null </dev/null >"$file.raw") ||
        status=$?
    sed -E 's/\x1b\[[0-9;?]*[A-Za-z]//g; s/\x1b\][^\x07]*\x07//g' "$file.raw" | tr -d '\r' >"$file"
    return "$status"
}

# Each case: the argument, and the status. The console's text is what nupura.exe writes when
# its streams are redirected to files (in UTF-8: tests/windows/command_line_test.sh), its
# standard output and then its standard error, and the status line.
cases=("--help|0" "--version|0" "-v|0" "--bogus|2" "--もんだい|2" "ぬぷら|2")
failed=0
for case in "${cases[@]}"; do
    IFS='|' read -r argument want_status <<<"$case"
    status=0
    wine "$nupura" "$argument" >"$dir/out" 2>"$dir/err" || status=$?
    [ "$status" = "$want_status" ] || fail "nupura.exe $argument: status $status, not $want_status"
    { cat "$dir/out" "$dir/err"; echo "status=$want_status"; } | tr -d '\r' >"$dir/want"
    on_console "$dir/console" wine cmd /c "$(windows_path "$dir/run.bat")" "$argument" || true
    if ! diff "$dir/want" "$dir/console" >"$dir/diff"; then
        echo "FAIL: nupura $argument in a console: its text differs from the program's:" >&2
        cat "$dir/diff" >&2
        failed=1
    else
        echo "nupura $argument in a console: $(head -n 1 "$dir/console"), $(tail -n 1 "$dir/console")"
    fi
done

# Through the twin, standard output redirected to a file: the same UTF-8 text as nupura.exe's.
wine "$nupura" --help >"$dir/out"
on_console "$dir/console" wine cmd /c "$(windows_path "$dir/redirect.bat")" --help \
    "$(windows_path "$dir/redirected")"
[ "$(cat "$dir/console")" = status=0 ] ||
    fail "nupura --help >FILE in a console wrote '$(cat "$dir/console")' there"
cmp -s "$dir/out" "$dir/redirected" || fail "nupura --help >FILE in a console wrote another text"
echo "nupura --help >FILE in a console: the program's UTF-8 text in the file, status 0"

# The window started from the console, closed with Alt+F4: nothing on the console but the
# status. As a user's, Qt's messages are not sent to standard error.
unset QT_FORCE_STDERR_LOGGING WINEQT_FORCE_STDERR_LOGGING
background on_console "$dir/window" wine cmd /c "$(windows_path "$dir/run.bat")"
pid=$!
wid=$(window_named Form1 "$pid") || fail "nupura in a console showed no window titled Form1"
xdotool windowfocus --sync "$wid" key alt+F4
wait_until -n 100 -p "$pid" false || true
kill -0 "$pid" 2>/dev/null && fail "the console still waited 10 s after the window was closed"
wait "$pid" || fail "the console's command ended with status $?"
[ "$(cat "$dir/window")" = status=0 ] ||
    fail "the window started from a console wrote there: $(cat "$dir/window")"
echo "nupura in a console: its window, nothing on the console, status 0"

wine_server_ends "nupura" || failed=1
[ "$failed" = 0 ] || exit 1
echo "PASS"
