# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The one way every script and test here tells what it does and why it stops: say for progress,
# fail for a failure (status 1), skip and skip_absent for a test that cannot run here (status
# 77, which ctest counts as skipped), need for the tools a test needs; and installed, whether a
# Debian package is. Sourcing it defines these and the list of logs fail shows, and changes
# nothing else; scripts/lib/e2e.sh and scripts/lib/debian-root.sh source it, as the set-up
# scripts and the install checks do.
#
#   . "$(dirname "$0")/lib/common.sh"   # from scripts/

# say MESSAGE: a line of progress on standard output, headed by the script's name.
say() {
    echo "$(basename "$0"): $*"
}

# Skips the test where what it needs cannot be had here: by hand it exits 77, which ctest counts
# as skipped, with the reason. In CI (NUPURA_CI set, as .ci/run sets it) nothing may skip for a
# missing tool, a server that will not start or a locale that cannot be made: the test fails,
# with the reason.
skip() {
    if [ -n "${NUPURA_CI:-}" ]; then
        echo "FAIL: $* (a test may not skip in CI: NUPURA_CI is set)" >&2
        exit 1
    fi
    echo "SKIP: $*" >&2
    exit 77
}
# Skips the test where what it checks does not exist on this release at all: also in CI.
skip_absent() {
    echo "SKIP: $*" >&2
    exit 77
}
# Skips the test unless each tool is installed.
need() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup installs it)"
    done
}

# fail MESSAGE: stops the script with status 1 and "FAIL: MESSAGE" on its standard error, after
# the logs named by show_on_failure.
failure_logs=()
fail() {
    echo "FAIL: $*" >&2
    local entry label file drop
    for entry in "${failure_logs[@]}"; do
        IFS='|' read -r label file drop <<<"$entry"
        if [ -s "$file" ]; then
            echo "--- $label:" >&2
            if [ -n "$drop" ]; then
                grep -Ev "$drop" "$file" >&2 || true
            else
                cat "$file" >&2
            fi
        fi
    done
    exit 1
}
# show_on_failure LABEL FILE [DROP]: fail prints the file, headed "--- LABEL:", when it is not
# empty; without its lines that match the extended regular expression DROP, where one is given.
show_on_failure() {
    failure_logs+=("$1|$2|${3:-}")
}

# installed PACKAGE: whether the Debian package is installed.
installed() {
    [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ]
}
