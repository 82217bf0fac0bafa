#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# scripts/deb-src-entries, which the Windows set-up uses to fetch Qt's source from where the
# machine gets its packages: from apt sources of both formats, the release's own deb entries
# come out as deb-src entries with their options kept and their suites cut to the release's;
# other repositories, disabled stanzas and deb-src lines are left out; and with no entry of the
# release it fails in one line.
#
#   tests/install/deb_src_entries_test.sh path/to/scripts/deb-src-entries
set -euo pipefail
. "$(dirname "$0")/../../scripts/lib/e2e.sh"
entries=$1
scratch_dir dir
etc=$dir/etc
mkdir -p "$etc/sources.list.d"

cat >"$etc/sources.list" <<'END'
# a comment
deb [signed-by=/usr/share/keyrings/a.gpg arch=amd64] http://mirror.example/debian trixie main contrib
deb-src http://mirror.example/debian trixie main
deb http://mirror.example/debian-security trixie-security main
deb http://other.example/apt stable main
deb http://mirror.example/debian bookworm main
END
cat >"$etc/sources.list.d/debian.sources" <<'END'
Types: deb deb-src
URIs: http://mirror.example/debian
Suites: trixie trixie-updates trixie-backports
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

# an entry switched off
Types: deb
URIs: http://mirror.example/off
Suites: trixie
Components: main
Enabled: no
END
cat >"$etc/sources.list.d/third-party.sources" <<'END'
Types: deb
URIs: http://other.example/node
Suites: nodistro
Components: main
END
# Ignored by apt, and so here.
echo "deb http://mirror.example/ignored trixie main" >"$etc/sources.list.d/x.list.disabled"

"$entries" "$dir/out" "$etc" trixie
cat >"$dir/want.list" <<'END'
deb-src [signed-by=/usr/share/keyrings/a.gpg arch=amd64] http://mirror.example/debian trixie main contrib
deb-src http://mirror.example/debian-security trixie-security main
END
cat >"$dir/want.sources" <<'END'
Types: deb-src
URIs: http://mirror.example/debian
Suites: trixie trixie-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

END
diff -u "$dir/want.list" "$dir/out/sources.list" || fail "one-line entries as above"
diff -u "$dir/want.sources" "$dir/out/deb-src.sources" || fail "deb822 stanzas as above"
echo "the release's entries, as deb-src"

# No entry of the release: one line, status 1.
status=0
"$entries" "$dir/none" "$etc" forky 2>"$dir/err" || status=$?
[ "$status" = 1 ] || fail "status $status where no entry is the release's"
[ "$(wc -l <"$dir/err")" = 1 ] && grep -q "no deb entry for forky" "$dir/err" ||
    fail "not one line naming the release: $(cat "$dir/err")"
echo "no entry of the release: $(cat "$dir/err")"
echo "PASS"
