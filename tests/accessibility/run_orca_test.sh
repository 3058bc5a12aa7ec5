#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Trevolin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the screen-reader test: run_orca_test.sh TREVOLIN_BINARY
# Everything is private to the test: a virtual X server with a window manager, a D-Bus session
# bus, the accessibility bus, a home folder and a runtime folder. Whatever the test starts is
# stopped when it ends, whether it passes or not.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
binary=$1

if [ -z "${TREVOLIN_ORCA_INNER:-}" ]; then
    export TREVOLIN_ORCA_INNER=1
    exec dbus-run-session -- "$0" "$@"
fi

scratch=$(mktemp -d)
export HOME=$scratch/home
export XDG_RUNTIME_DIR=$scratch/runtime
export XDG_CONFIG_HOME=$HOME/.config
export XDG_DATA_HOME=$HOME/.local/share
export XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# With no sound card, speech-dispatcher's usual output hangs and Orca with it.
echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
echo 'AudioOutputMethod "alsa"' >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"

started=()
descendants() {
    local child
    for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
        echo "$child"
        descendants "$child"
    done
}
stop_everything() {
    set +e
    local pid pids=()
    # speech-dispatcher detaches itself; it leaves its pid behind.
    for pid in "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid; do
        [ -f "$pid" ] && pids+=("$(cat "$pid")")
    done
    for pid in "${started[@]}"; do
        pids+=($(descendants "$pid") "$pid")
    done
    [ ${#pids[@]} -gt 0 ] && kill "${pids[@]}" 2>/dev/null
    for pid in "${pids[@]}"; do
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null
    done
    rm -rf "$scratch"
    return 0
}
trap stop_everything EXIT
trap 'exit 1' INT TERM

# The X server tells its display number once it listens.
mkfifo "$scratch/display"
exec {display_fd}<>"$scratch/display"
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
started+=($!)
read -r -t 60 -u "$display_fd" number
exec {display_fd}>&-
export DISPLAY=:$number

openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
started+=($!)
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$scratch/atspi.log" 2>&1 &
started+=($!)
gsettings set org.gnome.desktop.interface toolkit-accessibility true

export TREVOLIN_ORCA_SCRATCH=$scratch
# Debian's python, which has the bindings and runs Orca, whatever python comes first.
status=0
/usr/bin/python3 "$here/orca_client_test.py" "$binary" &
started+=($!)
wait $! || status=$?
exit $status
