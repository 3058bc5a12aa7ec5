#!/bin/sh
# SPDX-FileCopyrightText: 2026 Trevolin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The random user-action test run twice on one seed runs the same actions: what it prints, the
# summary of what it got to included, is the same both times; in the language given, if any.
# replay_test.sh TEST_BINARY [SEED [LANGUAGE]]
set -eu
test_binary=$1
seed=${2:-4242}
language=${3:-${LANGUAGE:-}}
run() {
    LANGUAGE=$language TREVOLIN_SEED=$seed TREVOLIN_ACTIONS=3000 QT_QPA_PLATFORM=offscreen \
        "$test_binary" 2>&1 | grep '^QINFO'
}
first=$(run)
second=$(run)
case $first in
*"actions run: 3000"*) ;;
*) echo "the run did not finish: $first"; exit 1 ;;
esac
if [ -n "$language" ]; then
    case $first in
    *"in language $language "*) ;;
    *) echo "the run did not speak $language: $first"; exit 1 ;;
    esac
fi
if [ "$first" != "$second" ]; then
    echo "seed $seed ran differently twice:"
    printf '%s\n' "$first" > first.txt
    printf '%s\n' "$second" | diff first.txt - || true
    rm -f first.txt
    exit 1
fi
