# SPDX-FileCopyrightText: 2026 Trevolin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the Orca screen reader with its debug file written line by line, at the level that
has its speech.

Orca opens its debug file block-buffered, so a test reading it would lag behind what was
spoken; and with a debug file it logs everything, which slows it down so much on a loaded
machine that the program's key events time out on their way through it. Its speech and the
events it drops are logged at the informative level. It runs beside any other Orca of the
same user. Usage: orca_line_buffered.py ARGUMENTS...
"""

import builtins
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

# Orca names its process "orca" and will not start while the same user has another process of
# that name, whatever display and buses it serves: two such tests at once on one machine would
# stop each other. This one keeps its own name and does not look.
with _open("/usr/bin/orca", encoding="utf-8") as launcher:
    source = launcher.read()
for shared, private in (("    setProcessName('orca')\n", "    pass\n"),
                        ("    if otherOrcas():\n", "    if False:\n")):
    if shared not in source:
        sys.exit("orca_line_buffered.py: /usr/bin/orca no longer has " + shared.strip())
    source = source.replace(shared, private)
sys.argv[0] = "/usr/bin/orca"
exec(compile(source, "/usr/bin/orca", "exec"), {"__name__": "__main__", "__file__": sys.argv[0]})
