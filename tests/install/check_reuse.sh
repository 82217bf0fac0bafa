#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every file of the source tree names its copyright and licence, and every licence it names has
# its text in LICENSES/: `reuse lint` (REUSE 3.0) passes. It reads the tree as git sees it, so
# build trees and other ignored files do not count; outside a git checkout it cannot tell them
# apart and the test is skipped (in CI it fails: see scripts/lib/e2e.sh).
#   check_reuse.sh SOURCE_DIR
set -euo pipefail
. "$(dirname "$0")/../../scripts/lib/e2e.sh"
source_dir=$1
command -v reuse >/dev/null || { echo "FAIL: reuse is missing (run scripts/setup)"; exit 1; }
if ! git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    skip "$source_dir is not a git checkout"
fi
cd "$source_dir"
if ! out=$(reuse lint 2>&1); then
    echo "$out"
    echo "FAIL: reuse lint (scripts/annotate-licences adds the missing headers)"
    exit 1
fi
echo "$out" | tail -n 1
