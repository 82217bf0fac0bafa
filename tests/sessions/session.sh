# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the real-session scripts (kwin-session, gnome-session) share on top of the end-to-end
# helper, tests/e2e/lib.sh, whose clean-up, waiting and failing they use: the report in
# OUT/report.txt, a PASS or FAIL line with its figure for each check, and the totals. The script
# names OUT in the variable out before sourcing it; the logs of its scratch folder are copied to
# OUT at exit.
#
#   . "$(dirname "$0")/session.sh"

# shellcheck source=tests/e2e/lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

report=$out/report.txt
: >"$report"
scratch_dir dir
at_exit sh -c 'cp "$1"/*.log "$2/" 2>/dev/null || true' sh "$dir" "$out"

# note TEXT: a line on the terminal and in the report.
note() {
    echo "$*" | tee -a "$report"
}
# give_up TEXT: the session cannot go on: a FAIL line in the report, and the script fails.
give_up() {
    echo "FAIL: $*" >>"$report"
    fail "$@"
}
passed=0
failed=0
# check WHAT FIGURE COMMAND...: a PASS or FAIL line for WHAT, as COMMAND succeeds or not, with
# the figure it judged (what the desktop said).
check() {
    local what=$1 figure=$2
    shift 2
    if "$@"; then
        note "PASS: $what [$figure]"
        passed=$((passed + 1))
    else
        note "FAIL: $what [$figure]"
        failed=$((failed + 1))
    fi
}
# totals: the closing line, and the script's status: 1 when a check failed.
totals() {
    note "== $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
# quietly COMMAND...: the command with its output dropped, for wait_until.
quietly() {
    "$@" >/dev/null 2>&1
}
# settled READ [CONDITION...]: runs READ, which reads what the desktop says into the variable
# last, and succeeds where it said the same the time before and the condition holds: for
# wait_until, the window listed and no longer moving.
settled() {
    local read=$1 before=$last
    shift
    "$read"
    [ -n "$last" ] && [ "$last" = "$before" ] && { [ $# -eq 0 ] || "$@"; }
}
# inside RECT AREA, each WxH+X+Y: whether RECT lies wholly in AREA.
inside() {
    local r a
    IFS='x+' read -ra r <<<"$1"
    IFS='x+' read -ra a <<<"$2"
    [ "${#r[@]}" -eq 4 ] && [ "${#a[@]}" -eq 4 ] && [ "${r[2]}" -ge "${a[2]}" ] &&
        [ "${r[3]}" -ge "${a[3]}" ] && [ $((r[2] + r[0])) -le $((a[2] + a[0])) ] &&
        [ $((r[3] + r[1])) -le $((a[3] + a[1])) ]
}
