#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Trevolin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the accessibility client test against the program: run_atspi_test.sh TREVOLIN_BINARY
# Everything is private to the test: a virtual X server, a D-Bus session bus and the
# accessibility bus that at-spi2-core starts on it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
binary=$1

if [ -z "${TREVOLIN_ATSPI_INNER:-}" ]; then
    export TREVOLIN_ATSPI_INNER=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
fi

# Qt speaks to the accessibility bus only when asked to or when a screen reader is running.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_ACCESSIBILITY=1
export QT_QPA_PLATFORM=xcb
export NO_AT_BRIDGE=0
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher 2>/dev/null || true' EXIT
# Debian's python, which has the bindings, whatever python comes first on the path.
/usr/bin/python3 "$here/atspi_client_test.py" "$binary"
