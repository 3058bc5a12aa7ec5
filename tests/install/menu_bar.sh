#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Trevolin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the menu bar of a Trevolin binary as the accessibility bus tells it, in a line
# "menu bar: NAME,NAME..." among what the buses print: menu_bar.sh BINARY
# Everything is private to the call: a virtual X server, a D-Bus session bus and the
# accessibility bus on it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${TREVOLIN_MENU_BAR_INNER:-}" ]; then
    export TREVOLIN_MENU_BAR_INNER=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher 2>/dev/null || true' EXIT
# Debian's python, which has the bindings, whatever python comes first on the path.
/usr/bin/python3 "$here/menu_bar.py" "$1"
