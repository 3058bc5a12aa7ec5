# SPDX-FileCopyrightText: 2026 Trevolin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the Orca screen reader with its debug file written line by line, at the level that
has its speech.

Orca opens its debug file block-buffered, so a test reading it would lag behind what was
spoken; and with a debug file it logs everything, which slows it down so much on a loaded
machine that the program's key events time out on their way through it. Its speech and the
events it drops are logged at the informative level. Usage: orca_line_buffered.py ARGUMENTS...
"""

import builtins
import runpy
import sys

_open = builtins.open
_debug_file = None
if "--debug-file" in sys.argv:
    _debug_file = sys.argv[sys.argv.index("--debug-file") + 1]


def _line_buffered_open(file, mode="r", *args, **kwargs):
    if file == _debug_file and "w" in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)


builtins.open = _line_buffered_open

sys.path.insert(1, "/usr/lib/python3/dist-packages")
from orca import debug  # noqa: E402


class _InformativeAtLeast(type(debug)):
    def __setattr__(self, name, value):
        if name == "debugLevel":
            value = max(value, debug.LEVEL_INFO)
        super().__setattr__(name, value)


debug.__class__ = _InformativeAtLeast
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
