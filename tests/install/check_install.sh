#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Trevolin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a temporary DESTDIR and checks that a desktop finds everything where it
# looks for it: check_install.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
usr="$root/usr"
id=org.trevolin.Trevolin
failures=0
expect() {
    if ! "$@"; then
        echo "FAILED: $*" >&2
        failures=$((failures + 1))
    fi
}

expect test -x "$usr/bin/trevolin"
expect test -f "$usr/share/applications/$id.desktop"
expect test -f "$usr/share/metainfo/$id.metainfo.xml"
expect test -f "$usr/share/icons/hicolor/scalable/apps/$id.svg"
for size in 16 22 24 32 48 64 128 256; do
    png="$usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    expect test -f "$png"
    # A PNG's width and height stand big-endian at bytes 16 and 20.
    expect test "$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}')" = "${size}x${size}"
done

expect test -f "$usr/share/doc/trevolin/copyright"
expect grep -q "^License: GPL-3.0-or-later" "$usr/share/doc/trevolin/copyright"
expect gzip -t "$usr/share/doc/trevolin/changelog.gz"
expect gzip -t "$usr/share/man/man6/trevolin.6.gz"
expect grep -q "<project_license>GPL-3.0-or-later</project_license>" \
    "$usr/share/metainfo/$id.metainfo.xml"

# The translated manual pages, the catalogues and the help in each language; the program
# carries the last two uncompressed, the catalogues' texts in UTF-16.
utf16() { printf '%s' "$1" | sed 's/./\\x00&/g'; }
for language in de fr nl; do
    expect gzip -t "$usr/share/man/$language/man6/trevolin.6.gz"
    expect grep -q "xml:lang=\"$language\"" "$usr/share/metainfo/$id.metainfo.xml"
    expect grep -q "^Comment\[$language\]=" "$usr/share/applications/$id.desktop"
done
expect grep -qa "<title>Trevolin-Hilfe</title>" "$usr/bin/trevolin"
expect grep -qa "<title>Aide de Trevolin</title>" "$usr/bin/trevolin"
expect grep -qa "<title>Trevolin-help</title>" "$usr/bin/trevolin"
for title in "Trevolin-Hilfe" "Aide de Trevolin" "Trevolin-help"; do
    expect env LC_ALL=C grep -qaP "$(utf16 "$title")" "$usr/bin/trevolin"
done

# The installed program speaks the language the desktop asks for, and English for one it has
# no catalogue for: its menu bar, read as a screen reader reads it.
here=$(cd "$(dirname "$0")" && pwd)
speaks() {
    local language=$1 expected=$2 said
    said=$(env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 LANGUAGE="$language" \
        bash "$here/menu_bar.sh" "$usr/bin/trevolin" 2>"$root/menu_bar.log" |
        sed -n 's/^menu bar: //p') || cat "$root/menu_bar.log" >&2
    if [ "$said" != "$expected" ]; then
        echo "LANGUAGE=$language trevolin: the menu bar reads \"$said\", not \"$expected\"" >&2
        return 1
    fi
}
expect speaks de "Spiel,Spielfeld,Hilfe"
expect speaks xx "Game,Game dimensions,Help"

desktop="$usr/share/applications/$id.desktop"
expect grep -qx "Name=Trevolin" "$desktop"
expect grep -qx "Exec=trevolin" "$desktop"
expect grep -qx "Icon=$id" "$desktop"
expect grep -q "^Categories=.*Game;" "$desktop"
expect desktop-file-validate "$desktop"
expect appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml"

if [ "$failures" -ne 0 ]; then
    echo "$failures install checks failed" >&2
    exit 1
fi
echo "Installed files are in place and valid."
