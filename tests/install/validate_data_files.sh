#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop entry and the AppStream metainfo pass Debian's validators, the metainfo's newest
# release is the project's version, and its home page and bug tracker links are the ones the build
# sets, or none where it sets none.
#   validate_data_files.sh DESKTOP_FILE METAINFO_FILE VERSION HOMEPAGE_URL BUGTRACKER_URL
set -euo pipefail
desktop=$1
metainfo=$2
version=$3
homepage=$4
bugtracker=$5
. "$(dirname "$0")/appstream.sh"

for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (run scripts/setup)"; exit 1; }
done

status=0
# desktop-file-validate exits 0 on warnings and hints (such as a missing main category): the entry
# must leave it with nothing to say.
if ! out=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$out" ]; then
    echo "FAIL: desktop-file-validate $desktop"
    echo "$out"
    status=1
fi
# --no-net: the check runs offline. Warnings fail it as well as errors; remarks do not.
if ! appstream_check validate "$metainfo" "$homepage"; then
    echo "FAIL: appstreamcli validate $metainfo"
    status=1
fi
for link in "homepage $homepage" "bugtracker $bugtracker"; do
    read -r type want <<<"$link"
    found=$(sed -n "s|^ *<url type=\"$type\">\(.*\)</url>\$|\1|p" "$metainfo")
    if [ "$found" != "$want" ]; then
        echo "FAIL: the metainfo's $type link is '$found', the build sets '$want'"
        status=1
    fi
done
newest=$(grep -o '<release [^>]*version="[^"]*"' "$metainfo" | head -n1 | sed 's/.*version="//; s/"$//')
if [ "$newest" != "$version" ]; then
    echo "FAIL: newest release in $metainfo is '$newest', the project is at $version"
    status=1
fi
[ "$status" = 0 ] && echo "data files valid"
exit "$status"
