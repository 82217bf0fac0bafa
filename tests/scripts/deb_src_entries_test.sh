#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# scripts/deb-src-entries, which the Windows set-up uses to fetch Qt's source from where the
# machine gets its packages. Each row makes an apt configuration of its own (one-line
# sources.list entries only, deb822 .sources stanzas only as Debian 13 installs them, both,
# stanzas switched off in the ways apt reads, field names in any case) and holds what comes out
# to the entries written for it: the release's own deb entries as deb-src entries, their options
# kept and their suites cut to the release's; other repositories, other releases, disabled
# stanzas, deb-src lines and files apt does not read left out. With no entry of the release the
# script fails in one line.
#
#   tests/scripts/deb_src_entries_test.sh path/to/scripts/deb-src-entries
set -euo pipefail
. "$(dirname "$0")/../../scripts/lib/e2e.sh"
entries=$1
dir=$(scratch_dir)

failures=0
# row NAME: a fresh apt configuration in $etc for the row to fill, and empty wanted outputs.
row() {
    name=$1
    etc=$dir/$name/etc
    mkdir -p "$etc"
    : >"$dir/$name/want.list"
    : >"$dir/$name/want.sources"
}
# want_list, want_sources: what the row wants in sources.list and deb-src.sources (stdin).
want_list() { cat >"$dir/$name/want.list"; }
want_sources() { cat >"$dir/$name/want.sources"; }
# check CODENAME: runs the script over the row's configuration for that release and compares
# both outputs with the wanted ones.
check() {
    local out=$dir/$name/out status=0
    "$entries" "$out" "$etc" "$1" 2>"$dir/$name/err" || status=$?
    if [ "$status" != 0 ]; then
        echo "FAIL: $name: status $status: $(cat "$dir/$name/err")"
        failures=$((failures + 1))
    elif ! diff -u "$dir/$name/want.list" "$out/sources.list" ||
        ! diff -u "$dir/$name/want.sources" "$out/deb-src.sources"; then
        echo "FAIL: $name: the entries differ from those wanted (above)"
        failures=$((failures + 1))
    else
        echo "PASS: $name"
    fi
}

row one-line-only
cat >"$etc/sources.list" <<'END'
# a comment
deb [signed-by=/usr/share/keyrings/a.gpg arch=amd64] http://mirror.example/debian trixie main contrib
deb-src http://mirror.example/debian trixie main
deb http://mirror.example/debian-security trixie-security main
deb http://other.example/apt stable main
deb http://mirror.example/debian bookworm main
END
want_list <<'END'
deb-src [signed-by=/usr/share/keyrings/a.gpg arch=amd64] http://mirror.example/debian trixie main contrib
deb-src http://mirror.example/debian-security trixie-security main
END
check trixie

# As Debian 13 installs a machine: no sources.list, one .sources file of two stanzas.
row deb822-only
mkdir "$etc/sources.list.d"
cat >"$etc/sources.list.d/debian.sources" <<'END'
Types: deb
URIs: http://mirror.example/debian
Suites: trixie trixie-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://mirror.example/debian-security
Suites: trixie-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
END
want_sources <<'END'
Types: deb-src
URIs: http://mirror.example/debian
Suites: trixie trixie-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://mirror.example/debian-security
Suites: trixie-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

END
check trixie

row both-formats
mkdir "$etc/sources.list.d"
echo "deb http://mirror.example/debian trixie main" >"$etc/sources.list"
cat >"$etc/sources.list.d/debian.sources" <<'END'
Types: deb deb-src
URIs: http://mirror.example/debian
Suites: trixie trixie-updates trixie-backports
Components: main
END
echo "deb http://mirror.example/more trixie-updates main" >"$etc/sources.list.d/more.list"
cat >"$etc/sources.list.d/third-party.sources" <<'END'
Types: deb
URIs: http://other.example/node
Suites: nodistro
Components: main
END
cat >"$etc/sources.list.d/sources-only.sources" <<'END'
Types: deb-src
URIs: http://mirror.example/debian
Suites: trixie
Components: main
END
# Ignored by apt, and so here.
echo "deb http://mirror.example/ignored trixie main" >"$etc/sources.list.d/x.list.disabled"
printf 'Types: deb\nURIs: http://mirror.example/ignored\nSuites: trixie\nComponents: main\n' \
    >"$etc/sources.list.d/y.sources.save"
want_list <<'END'
deb-src http://mirror.example/debian trixie main
deb-src http://mirror.example/more trixie-updates main
END
want_sources <<'END'
Types: deb-src
URIs: http://mirror.example/debian
Suites: trixie trixie-updates
Components: main

END
check trixie

# Switched off as apt reads it: the field's name in any case, a false value in any of apt's words.
row disabled-stanzas
mkdir "$etc/sources.list.d"
for value in false no False NO off 0 without disable; do
    printf 'Types: deb\nURIs: http://mirror.example/off-%s\nSuites: trixie\nComponents: main\nEnabled: %s\n\n' \
        "$value" "$value"
done >"$etc/sources.list.d/off.sources"
printf 'Types: deb\nURIs: http://mirror.example/off-lower\nSuites: trixie\nComponents: main\nenabled: no\n' \
    >"$etc/sources.list.d/off-lower.sources"
cat >"$etc/sources.list.d/on.sources" <<'END'
Types: deb
URIs: http://mirror.example/on
Suites: trixie
Components: main
Enabled: yes
END
want_sources <<'END'
Types: deb-src
URIs: http://mirror.example/on
Suites: trixie
Components: main
Enabled: yes

END
check trixie

# apt reads deb822 field names in any case.
row lower-case-fields
mkdir "$etc/sources.list.d"
cat >"$etc/sources.list.d/debian.sources" <<'END'
types: deb
uris: http://mirror.example/debian
suites: trixie bookworm
components: main
END
want_sources <<'END'
Types: deb-src
uris: http://mirror.example/debian
Suites: trixie
components: main

END
check trixie

# No entry of the release: one line, status 1.
name=no-entry-of-the-release
status=0
"$entries" "$dir/none" "$dir/both-formats/etc" forky 2>"$dir/err" || status=$?
if [ "$status" = 1 ] && [ "$(wc -l <"$dir/err")" = 1 ] && grep -q "no deb entry for forky" "$dir/err"; then
    echo "PASS: $name: $(cat "$dir/err")"
else
    echo "FAIL: $name: status $status (wanted 1), '$(cat "$dir/err")' (wanted one line naming forky)"
    failures=$((failures + 1))
fi

[ "$failures" = 0 ] || fail "$failures rows failed"
echo "PASS"
