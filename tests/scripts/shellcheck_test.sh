#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every shell file of the tree passes shellcheck, with the files it sources (-x), as the format
# test holds the C++ sources to clang-format: the scripts, the library they and the tests
# source, the tests' own scripts and CI's. A shell file is one whose first line runs bash or sh,
# or that names its shell to shellcheck ("# shellcheck shell=bash", as a sourced library does).
# The files are those git has or would take (new ones too, ignored ones not); outside a git
# checkout, every file below the top but the build trees. The tree's .shellcheckrc finds sourced
# files beside the script that sources them.
#
#   tests/scripts/shellcheck_test.sh TOP
set -euo pipefail
. "$(dirname "$0")/../../scripts/lib/common.sh"
need shellcheck
cd "$1"

shell_file() {
    [ -f "$1" ] && [ ! -L "$1" ] && head -c 300 "$1" | grep -qE '^#!.*\b(bash|sh)\b|^# shellcheck shell='
}
files=()
if git -c "safe.directory=$PWD" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    while IFS= read -r -d '' f; do
        shell_file "$f" && files+=("$f")
    done < <(git -c "safe.directory=$PWD" ls-files -z --cached --others --exclude-standard)
else
    while IFS= read -r -d '' f; do
        shell_file "$f" && files+=("${f#./}")
    done < <(find . -path ./build -prune -o -path ./.git -prune -o -type f -print0)
fi
[ ${#files[@]} -gt 0 ] || fail "no shell file found below $PWD"
echo "shellcheck $(shellcheck --version | sed -n 's/^version: //p') over ${#files[@]} shell files"
findings=$(shellcheck -x -f gcc "${files[@]}" 2>&1) || true
if [ -n "$findings" ]; then
    echo "$findings"
    fail "$(wc -l <<<"$findings") findings"
fi
echo "PASS: no findings"
