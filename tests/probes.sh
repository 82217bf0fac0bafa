# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The runner of probes, for the tests of a shell library: each case a small script that sources
# the library under test and runs a few lines, in a folder of its own, whose exit status and
# output a row holds against what it wants. tests/e2e/lib_test.sh and
# tests/scripts/debian_root_test.sh source it; it sources nothing, so that a fault in a library
# under test cannot hide its own failure. Sourcing it makes a scratch folder, removed at exit,
# in probe_scratch.
#
#   . "$(dirname "$0")/../probes.sh"

probe_scratch=$(mktemp -d)
trap 'rm -rf "$probe_scratch"' EXIT
probe_count=0
probe_failures=0

# probe_new LIBRARY BODY: a new case, its folder in probe_dir (the case's TMPDIR) and its script
# there, probe.sh: LIBRARY sourced, then BODY.
probe_new() {
    probe_count=$((probe_count + 1))
    probe_dir=$probe_scratch/$probe_count
    mkdir -p "$probe_dir"
    printf '. %q\n%s\n' "$1" "$2" >"$probe_dir/probe.sh"
}

# probe_lines FILE: the file's lines joined by " / ", for a row's regular expression.
probe_lines() {
    sed ':a; N; $!ba; s|\n| / |g' "$1"
}

# probe_check NAME WANT_STATUS STATUS WANT WHAT TEXT [LOG]: PASS where the case's exit status is
# WANT_STATUS and TEXT (what the case gave, which WHAT names) matches the extended regular
# expression WANT; else FAIL with both, and LOG's lines where one is named, and the case counts
# as failed.
probe_check() {
    local name=$1 want_status=$2 status=$3 want=$4 what=$5 text=$6 log=${7:-}
    if [ "$status" = "$want_status" ] && [[ $text =~ $want ]]; then
        echo "PASS: $name"
        return
    fi
    echo "FAIL: $name: exit status $status (wanted $want_status), $what '$text' (wanted /$want/)"
    if [ -n "$log" ]; then
        sed 's/^/    /' "$log"
    fi
    probe_failures=$((probe_failures + 1))
}

# probe_summary: how many cases passed and failed; a status of 1 where one failed.
probe_summary() {
    echo "$((probe_count - probe_failures)) passed, $probe_failures failed"
    [ "$probe_failures" -eq 0 ]
}
