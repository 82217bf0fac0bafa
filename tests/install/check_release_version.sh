#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The version and the release date agree wherever they are written: the package CPack makes,
# the newest release of the metainfo, the newest entry of the changelog and the heading of each
# manual page all carry the project's version, and the metainfo, changelog and manual pages carry
# the same date. The changelog is in Debian's format, its versions falling from newest to oldest.
#   check_release_version.sh VERSION CPACK_CONFIG METAINFO CHANGELOG PAGE...
set -euo pipefail
version=$1
cpack_config=$2
metainfo=$3
changelog=$4
shift 4
status=0
# mismatch MESSAGE: a check that failed, told; the script goes on to the others and fails at
# its end.
mismatch() {
    echo "FAIL: $*"
    status=1
}

# The changelog first: its newest entry's date is the release date the others must carry.
if ! parsed=$(dpkg-parsechangelog -l "$changelog" --format rfc822 --all 2>&1 >/dev/null) ||
    [ -n "$parsed" ]; then
    mismatch "dpkg-parsechangelog does not read $changelog cleanly: $parsed"
fi
versions=$(dpkg-parsechangelog -l "$changelog" --format rfc822 --all 2>/dev/null |
    sed -n 's/^Version: //p')
previous=
while read -r v; do
    if [ -n "$previous" ] && ! dpkg --compare-versions "$previous" gt "$v"; then
        mismatch "changelog entry $v follows $previous: the versions must fall from newest to oldest"
    fi
    previous=$v
done <<<"$versions"
changelog_date=$(dpkg-parsechangelog -l "$changelog" -S Date 2>/dev/null)
# "Fri, 18 Dec 2026 12:00:00 +0900" -> 2026-12-18, the day as written, whatever the zone.
date=$(date -d "$(sed -E 's/^[A-Za-z]{3}, ([0-9]+ [A-Za-z]{3} [0-9]{4}) .*/\1/' <<<"$changelog_date")" +%F)

check() {  # WHAT FOUND WANTED
    if [ "$2" = "$3" ]; then
        echo "$1: $2"
    else
        mismatch "$1 is '$2', not '$3'"
    fi
}
check "changelog newest version" "$(head -n1 <<<"$versions")" "$version"
check "CPack package version" \
    "$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$cpack_config")" "$version"
release=$(grep -o '<release [^>]*>' "$metainfo" | head -n1)
check "metainfo newest release version" "$(sed -n 's/.* version="\([^"]*\)".*/\1/p' <<<"$release")" \
    "$version"
check "metainfo newest release date" "$(sed -n 's/.* date="\([^"]*\)".*/\1/p' <<<"$release")" "$date"
for page in "$@"; do
    # .TH NUPURA 1 "2026-12-18" "nupura 1.0.0" "User Commands"
    heading=$(grep -m1 '^\.TH ' "$page")
    check "$page version" "$(sed -n 's/^\.TH [^ ]* [^ ]* "[^"]*" "nupura \([^"]*\)".*/\1/p' <<<"$heading")" \
        "$version"
    check "$page date" "$(sed -n 's/^\.TH [^ ]* [^ ]* "\([^"]*\)".*/\1/p' <<<"$heading")" "$date"
done
exit "$status"
