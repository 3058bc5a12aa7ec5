# SPDX-FileCopyrightText: 2026 Trevolin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts a Trevolin binary and prints the names of its main window's menu bar as a line
"menu bar: Game,Game dimensions,Help", as a screen reader reads them from the accessibility bus:
menu_bar.py TREVOLIN_BINARY

Run on a session bus with the accessibility bus up (menu_bar.sh sets both up); the program
takes the desktop's language from the environment, as it does for a user.
"""

import os
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

warnings.filterwarnings("ignore", category=DeprecationWarning)

DEADLINE = 60.0  # seconds for the window to come up on a loaded machine


def children(node):
    node.clear_cache()
    return [c for c in (node.get_child_at_index(i) for i in range(node.get_child_count()))
            if c is not None]


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def menu_bar_names(pid):
    """The names of the menu bar's menus, or None while the window is not up."""
    for app in children(Atspi.get_desktop(0)):
        if app.get_process_id() != pid:
            continue
        for window in children(app):
            for node in walk(window):
                if node.get_role_name() == "menu bar":
                    names = [child.get_name() for child in children(node)]
                    if names:
                        return names
    return None


def main():
    env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([sys.argv[1]], env=env, stdin=subprocess.DEVNULL)
    try:
        Atspi.init()
        end = time.monotonic() + DEADLINE
        while time.monotonic() < end:
            try:
                names = menu_bar_names(program.pid)
            except GLib.Error:
                names = None
            if names:
                print("menu bar: " + ",".join(names))
                return 0
            if program.poll() is not None:
                print("the program ended with %d before its menu bar showed" % program.returncode,
                      file=sys.stderr)
                return 1
            time.sleep(0.1)
        print("no menu bar of the program on the accessibility bus", file=sys.stderr)
        return 1
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()


if __name__ == "__main__":
    sys.exit(main())
