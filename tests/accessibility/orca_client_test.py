# SPDX-FileCopyrightText: 2026 Trevolin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays Trevolin by keys alone under the Orca screen reader, and checks what Orca says.

run_orca_test.sh sets up the private X server, buses and folders and runs this file. It
starts Orca with a debug log, then the program; every key goes through the X server as a
user's would, and after each one the test waits for the words it expects in the log's speech
lines. Each wait has a generous deadline, so that a loaded machine slows the test down
without failing it; nothing is tried twice.

Then it plays one game in German (LANGUAGE=de), and checks that the proposal and the win are
said in German. That game waits for the German catalogue: it is skipped, saying so, while the
program carries no German proposal; TREVOLIN_ORCA_GERMAN=1 plays it all the same.
"""

import os
import re
import subprocess
import sys
import time

DEADLINE = 60.0  # seconds for Orca to say what a key should make it say
QUIET_ENOUGH = 5.0  # seconds of a quiet log after which Orca is not going to say more
HERE = os.path.dirname(os.path.abspath(__file__))
SCRATCH = os.environ["TREVOLIN_ORCA_SCRATCH"]
LOG = os.path.join(SCRATCH, "orca-debug.log")
# What Orca speaks; the echo of a key it logs with a space before the voice ("'tab ' {"), and
# that is left out: a step waits for what the program made Orca say.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\{")
# The windows Orca is told become active, by their names.
ACTIVATED = re.compile(r"EVENT MANAGER: window:activate for \[[^|]*\| (.*?)\]")
COLOURS = r"((?:[a-z ]+, )*[a-z ]+)"
# The first command of the Game menu that applies, in a game or after one.
FIRST_COMMAND = r"^(New game|Stop the current game|Correct an answer|Enter the secret code)"
# The German catalogue's words for the proposal and the win.
GERMAN_PROPOSAL = "ComputerMind meint, dass dies die richtige Kombination sein könnte!"
GERMAN_WIN = "Jaaa... Trevolin hat den Geheimcode gefunden !!"
failures = []


class Stop(Exception):
    """The game cannot go on once Orca missed a step."""


class Orca:
    """Orca's speech, read from its debug log as it grows."""

    def __init__(self):
        self.spoken = []
        self.activated = []
        self._offset = 0
        self.mark = 0
        self.activated_mark = 0

    def read(self):
        try:
            with open(LOG, encoding="utf-8", errors="replace") as log:
                log.seek(self._offset)
                chunk = log.read()
        except FileNotFoundError:
            return
        # Only whole lines: the last may still be being written.
        whole = chunk.rfind("\n") + 1
        self._offset += len(chunk[:whole].encode("utf-8", errors="replace"))
        for line in chunk[:whole].splitlines():
            if "events pruned" in line or "EVENTS PRUNED" in line.upper():
                fail("Orca dropped events: " + line.strip())
            found = SPEECH.search(line)
            if found:
                self.spoken.append(found.group(1))
            window = ACTIVATED.search(line)
            if window:
                self.activated.append(window.group(1))

    def since_mark(self):
        return self.spoken[self.mark:]

    def wait_for(self, what, patterns, fatal=True):
        """Waits until every pattern has been spoken since the last key; returns the matches.
        A step the game does not depend on gives up once Orca has long been quiet, and the
        test goes on."""
        end = time.monotonic() + DEADLINE
        while True:
            self.read()
            said = self.since_mark()
            matches = [next((m for m in (re.search(p, s) for s in said) if m), None)
                       for p in patterns]
            if all(matches):
                return matches
            if time.monotonic() > end or (not fatal and orca_is_quiet(QUIET_ENOUGH)):
                fail("%s: Orca did not say %s; it said %s"
                     % (what, [p for p, m in zip(patterns, matches) if not m], said))
                if fatal:
                    raise Stop()
                return matches
            time.sleep(0.05)


orca_speech = Orca()


def fail(what):
    failures.append(what)
    print("FAILED:", what, flush=True)


def orca_is_quiet(seconds):
    """Whether Orca's log has not grown for this long."""
    return os.path.exists(LOG) and time.time() - os.path.getmtime(LOG) >= seconds


def wait_until_orca_is_idle(quiet=0.4, longest=20.0):
    """Waits until Orca's log has stopped growing: a key that comes while Orca is still busy
    with the last one's events waits in the toolkit for Orca's answer, and a late answer makes
    the toolkit deliver the key as if Orca had not seen it."""
    end = time.monotonic() + longest
    size, since = -1, time.monotonic()
    while time.monotonic() < end:
        now = os.path.getsize(LOG) if os.path.exists(LOG) else 0
        if now != size:
            size, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet:
            return
        time.sleep(0.05)


def key(keys, expect, what=None, fatal=True, at_once=False):
    """Presses keys once Orca is idle, or `at_once` while it is still speaking, as a user who
    knows what comes next does, then waits for Orca to say each pattern in `expect`; a step that
    is not `fatal` lets the test go on when Orca misses it."""
    if not at_once:
        wait_until_orca_is_idle()
    orca_speech.read()
    orca_speech.mark = len(orca_speech.spoken)
    orca_speech.activated_mark = len(orca_speech.activated)
    # A key held about as long as a person holds it: xdotool's default is a few milliseconds.
    subprocess.run(["xdotool", "key", "--delay", "120", keys], check=True)
    matches = orca_speech.wait_for(what or keys, expect, fatal)
    print("%-12s -> %s" % (keys, orca_speech.since_mark()), flush=True)
    return matches


def start(command, env=None):
    return subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                            stdout=open(os.path.join(SCRATCH, os.path.basename(command[-1]) + ".out"),
                                        "w"),
                            stderr=subprocess.STDOUT)


def start_orca():
    prefs = os.path.join(SCRATCH, "orca-prefs")
    os.makedirs(prefs, exist_ok=True)
    return start(["/usr/bin/python3", os.path.join(HERE, "orca_line_buffered.py"),
                  "-u", prefs, "--disable", "braille", "--debug-file", LOG])


def said_once(text, what):
    times = orca_speech.since_mark().count(text)
    if times != 1:
        fail("%s: Orca said %r %d times" % (what, text, times))


def said_once_as(pattern, what):
    times = sum(1 for line in orca_speech.since_mark() if re.search(pattern, line))
    if times != 1:
        fail("%s: Orca said %r %d times" % (what, pattern, times))


def not_said(pattern, what):
    for line in orca_speech.since_mark():
        if re.search(pattern, line):
            fail("%s: Orca said %r" % (what, line))


def colours(match):
    return match.group(1) if match else None


def play_and_win():
    """A first guess, each clue key, the list, ComputerMind's proposal, then the win."""
    first = key("Return", [r"^For the first guess, the computer generates a random pattern",
                           r"Guess 1: " + COLOURS + r"\.?$", r"^ASSIGNED push button"],
                "New Game")[1]
    key("Tab", [r"^clue 1\.1: empty"])
    key("b", [r"clue 1\.1: black", r"^clue 1\.2: empty"])
    key("w", [r"clue 1\.2: white", r"^clue 1\.3: empty"])
    key("space", [r"clue 1\.3: white"])
    key("space", [r"clue 1\.3: black"])
    key("Delete", [r"clue 1\.3: empty"])
    # Where Am I reads the cell as it is now.
    key("KP_Enter", [r"clue 1\.3: empty"], "Where Am I")
    key("shift+Tab", [r"^clue 1\.2: white"])
    key("shift+Tab", [r"^clue 1\.1: black"])
    key("shift+Tab", [r"^ASSIGNED push button"])
    key("Return", [r"^Now, who will compose the next guess", r"^Next guess combo box"],
        "ASSIGNED")
    key("Down", [r"Player"])
    key("Down", [r"Computer"])
    key("KP_Enter", [r"Next guess", r"Computer"], "Where Am I on the list")
    key("Tab", [r"^OK push button"])
    second = key("Return", [r"^ComputerMind thinks that this could be the good combination!",
                            r"Guess 2: " + COLOURS + r"\.?$"], "OK with Computer")[1]
    # The proposal comes after the status text, so any repeat of that would have come first.
    said_once("ComputerMind thinks that this could be the good combination!", "OK with Computer")
    # The menu by its access key while the proposal's words and its delayed text are under way.
    # The menu by its access key while the proposal is still being read, as a user who knows
    # what to do next presses it; the delayed text comes while the menu is open and is said only
    # once it has closed, so it does not cut short the item being read.
    proposed = time.monotonic()
    key("alt+g", [r"^Stop the current game"], "Alt+G just after a proposal", at_once=True)
    time.sleep(max(0.0, proposed + 4.0 - time.monotonic()))
    orca_speech.read()
    not_said(r"^Assign the same guess", "the delayed text over the open menu")
    key("Escape", [r"^Game", r"^Assign the same guess in your game"],
        "closing the menu after the delayed text")
    key("Escape", [r"^ASSIGNED push button"])
    key("ctrl+1", [r"Guess 1: %s, answered 1 black, 1 white" % re.escape(colours(first) or "")],
        "reading guess 1")
    the_list_window_in_a_game()
    key("Tab", [r"^clue 2\.1: empty"])
    for p in range(1, 4):
        key("b", [r"clue 2\.%d: black" % p])
    key("b", [r"clue 2\.4: black", r"^ASSIGNED push button"])
    key("Return", [r"^Yes\.\.\. Trevolin found the secret code !!",
                   r"The secret code: %s" % re.escape(colours(second) or "")], "the win")
    # Once the game is over, each row is read with its answer still.
    key("ctrl+1", [r"Guess 1: %s, answered 1 black, 1 white" % re.escape(colours(first) or "")],
        "reading guess 1 after the win", fatal=False)
    key("ctrl+2", [r"Guess 2: %s, answered 4 black, 0 white" % re.escape(colours(second) or "")],
        "reading guess 2 after the win", fatal=False)
    # Only the secret fits now: a list of one row, read as it opens.
    open_the_list_window([r"\b1 code fits", r"^%s\.?$" % re.escape(colours(second) or "")],
                         "the list of one code", fatal=False)
    key("Escape", [r"^New Game push button"], "back from the list")
    close_the_list_window()
    paste_the_game_back(second)


def paste_the_game_back(second):
    """The won game copied and pasted back: its end is said again, its rows read as played."""
    key("ctrl+shift+c", [r"^The game is copied"], "Copy the game")
    key("ctrl+shift+v", [r"^Yes\.\.\. Trevolin found the secret code !!"], "Paste a game")
    # As a played row of an ended game reads: with its answer.
    key("ctrl+2", [r"Guess 2: %s, answered 4 black, 0 white" % re.escape(colours(second) or "")],
        "reading a pasted guess")


def the_game_menu():
    # Alt alone takes the keyboard to the menu bar, then a menu's access key opens it.
    key("alt", [r"^Game$|^Game\."], "Alt")
    key("g", [r"^New game"], "the Game menu by its access key")
    # Commands that do not apply are passed by; each option reads with its state, ticked or not.
    key("Down", [r"^Show the codes that fit not checked\.?$"])
    key("Down", [r"^Paste a game\.?$"])
    key("Down", [r"^Show how many codes fit not checked\.?$"])
    key("Down", [r"^Show colour numbers not checked\.?$"])
    key("Return", [r"^New Game push button"], "ticking the colour numbers")
    key("alt", [r"^Game"])
    key("Down", [r"^New game"], "Alt then Down")
    key("Down", [r"^Show the codes that fit not checked\.?$"])
    key("Down", [r"^Paste a game\.?$"])
    key("Down", [r"^Show how many codes fit not checked\.?$"])
    key("Down", [r"^Show colour numbers checked\.?$"])
    key("Down", [r"^ComputerMind plays for the fewest guesses not checked\.?$"])
    key("Down", [r"^Exit"])
    key("Escape", [r"^Game"])
    key("Escape", [r"^New Game push button"])


def open_the_game_menu():
    key("alt", [r"^Game"])
    key("g", [FIRST_COMMAND], "the Game menu by its access key")


def open_the_list_window(expect, what, fatal=True):
    open_the_game_menu()
    return key("i", expect, what, fatal)


def close_the_list_window():
    """Its item chosen again leads into it; its close box closes it."""
    open_the_game_menu()
    key("i", [r"^Codes that fit"], "back into the list window")
    key("alt+F4", [r"push button"], "closing the list window")


def the_list_window_in_a_game():
    """Entering the list says how many codes fit and reads the row it stands on."""
    heard = open_the_list_window([r"\b(\d+) codes fit", r"^" + COLOURS + r"\.?$"],
                                 "the list of codes", fatal=False)
    first_row = colours(heard[1])
    second = key("Down", [r"^" + COLOURS + r"\.?$"], "the second row", fatal=False)
    if first_row is not None and colours(second[0]) == first_row:
        fail("Down in the list read the row it was on: %s" % first_row)
    key("Escape", [r"^ASSIGNED push button"], "back from the list")
    close_the_list_window()


def the_dimensions_dialog_left_by_escape():
    """Each slot says its new colour; Qt's colour picker and Escape come with no dropped events,
    and Escape with focus on a slot that goes out of play goes straight back to New Game."""
    # The list window comes back with the main window: it must not take focus on the way.
    open_the_list_window([r"Codes that fit"], "the list window with no game")
    key("Escape", [r"^New Game push button"], "back from the list")
    key("alt", [r"^Game"])
    key("d", [r"^Game dimensions"])
    key("Return", [r"^Game Dimensions dialog", r"page tab list"], "Game dimensions")
    key("Tab", [r"Colours in play slider 6"])
    key("Right", [r"^7"])
    # A slot describes its keys, as a cell of the board does.
    key("Tab", [r"^selected colour 1: yellow", r"^Keys 1 to 8 put"])
    # Purple is the one available colour out of play; a step passes the colours in play by, and
    # a digit moves on to the next slot.
    for keys, colour in (("5", "purple"), ("Left", None), ("space", "yellow"),
                         ("Down", "purple"), ("1", "yellow")):
        if colour is None:
            key(keys, [r"^selected colour 1: purple"])
            continue
        key(keys, [r"selected colour 1: %s" % colour], "%s on a slot" % keys, fatal=False)
        said_once_as(r"selected colour 1: %s\.?$" % colour, "%s on a slot" % keys)
    for slot in range(3, 8):
        key("Tab", [r"^selected colour %d: " % slot])
    key("Tab", [r"^available colour 1: yellow"])
    key("Tab", [r"^available colour 2: orange"])
    key("Return", [r"^(Redefine available colour 2: orange|Select Colou?r) dialog"],
        "Return on an available colour")
    key("Escape", [r"^available colour 2: orange"], "Escape from the colour picker")
    key("shift+Tab", [r"^available colour 1: yellow"])
    key("shift+Tab", [r"^selected colour 7: orange"])
    key("Escape", [r"^New Game push button"], "Escape from the dimensions dialog")
    not_said(r"selected colour|available colour|Codes that fit", "Escape from the dialog")
    passed_by = orca_speech.activated[orca_speech.activated_mark:]
    if passed_by != ["Trevolin"]:
        fail("Escape from the dialog: the windows activated were %s" % passed_by)
    close_the_list_window()


def the_secret_dialog():
    """After the loss: each colour put is said once, the verdict alone, not the instruction."""
    open_the_game_menu()
    key("e", [r"^secret code, position 1: empty"], "Enter the secret code")
    for p in range(1, 4):
        key("1", [r"secret code, position %d: yellow" % p,
                  r"^secret code, position %d: empty" % (p + 1)], fatal=False)
        said_once_as(r"secret code, position %d: yellow\b" % p, "a colour put in the secret")
        not_said(r"^Put the real secret code", "a colour put in the secret")
    # Yellow throughout would have had all black for the second guess, answered none.
    key("1", [r"secret code, position 4: yellow",
              r"Guess 2 got 0 black 0 white; with this code it should have had 4 black"],
        "the whole secret", fatal=False)
    said_once_as(r"secret code, position 4: yellow\b", "the last colour of the secret")
    said_once_as(r"Guess 2 got 0 black 0 white", "the verdict on the whole secret")
    not_said(r"^Put the real secret code", "the whole secret")
    key("Escape", [r"^New Game push button"], "Cancel in the secret dialog")


def the_dimensions_dialog():
    """Three guesses, for a short game to lose."""
    key("alt", [r"^Game"])
    key("d", [r"^Game dimensions"], "Game dimensions by its access key")
    key("Return", [r"^Game Dimensions dialog", r"page tab list"], "Game dimensions")
    key("Tab", [r"Colours in play slider 6"])
    key("Right", [r"^7"])
    key("Tab", [r"^selected colour 1: \w+"])
    key("shift+Tab", [r"Colours in play slider 7"])
    key("Left", [r"^6"])
    key("shift+Tab", [r"page tab list|page tab"])
    said = key("Right", [r"page tab"])
    del said
    heard = []
    for _ in range(4):
        heard = key("Tab", [r"slider (\d)"])
        if heard[0] and "guess" in orca_speech.since_mark()[-1].lower():
            break
    if not heard[0] or "guess" not in " ".join(orca_speech.since_mark()).lower():
        fail("no slider for the number of guesses")
        return
    for value in (5, 4, 3):
        key("Left", [r"^%d" % value])
    for _ in range(30):
        if key("Tab", [r"."])[0] and re.search(r"^OK push button", orca_speech.since_mark()[-1]):
            break
    key("Return", [r"^New Game push button"], "OK in the dialog")


def compose_and_lose():
    """A guess of one's own, ComputerMind's, and the loss at the third."""
    key("Return", [r"Guess 1: " + COLOURS + r"\.?$"], "New Game")
    key("Return", [r"^Now, who will compose the next guess"], "ASSIGNED with no pegs")
    key("Up", [r"Player"])
    key("Tab", [r"^OK push button"])
    key("Return", [r"^guess 2, position 1: empty", r"Keys 1 to 6 put a colour"],
        "OK with Player")
    for p in range(1, 4):
        key("1", [r"guess 2, position %d: yellow" % p, r"^guess 2, position %d: empty" % (p + 1)])
    key("1", [r"guess 2, position 4: yellow", r"^Finished push button"])
    key("Return", [r"^This was your guess", r"Guess 2: yellow, yellow, yellow, yellow"],
        "Finished")
    key("Return", [r"^Now, who will compose the next guess"], "ASSIGNED")
    key("Down", [r"Computer"])
    key("Tab", [r"^OK push button"])
    key("Return", [r"Guess 3: " + COLOURS + r"\.?$"], "OK with Computer")
    key("ctrl+2", [r"Guess 2: yellow, yellow, yellow, yellow, answered 0 black, 0 white"])
    key("Return", [r"^Oh noo\.\.\. Trevolin didn't message to find the code within 3 guesses"],
        "the loss")
    key("ctrl+2", [r"Guess 2: yellow, yellow, yellow, yellow, answered 0 black, 0 white"],
        "reading guess 2 after the loss", fatal=False)
    key("ctrl+3", [r"Guess 3: " + COLOURS + r", answered 0 black, 0 white"],
        "reading guess 3 after the loss", fatal=False)


def carries_german_proposal(binary):
    """Whether the program's German catalogue has the proposal: the program carries its
    catalogues uncompressed, their texts in UTF-16."""
    with open(binary, "rb") as program:
        return GERMAN_PROPOSAL.encode("utf-16-be") in program.read()


def said_in_german(english, german, what, keys):
    """Presses keys and waits for the German text; a failure names the text expected."""
    what = '%s: expected the German "%s" for "%s"' % (what, german, english)
    if key(keys, [r"^" + re.escape(german)], what, fatal=False)[0] is None:
        raise Stop()


def play_in_german(binary):
    """One game in German, by the keys of the English one; only the steps' numbers and Orca's
    own words for the roles are waited for, until the proposal and the win."""
    orca_speech.read()
    orca_speech.mark = len(orca_speech.spoken)
    env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_QPA_PLATFORM="xcb", LANGUAGE="de")
    trevolin = start([binary], env)
    try:
        orca_speech.wait_for("the German window", [r"^Trevolin frame", r" push button"])
        wait_until_orca_is_idle(quiet=QUIET_ENOUGH, longest=DEADLINE)
        key("Return", [r" push button"], "New Game in German")
        key("Tab", [r"\b1\.1\b"])
        key("b", [r"\b1\.2\b"])
        key("w", [r"\b1\.3\b"])
        key("shift+Tab", [r"\b1\.2\b"])
        key("shift+Tab", [r"\b1\.1\b"])
        key("shift+Tab", [r" push button"])
        key("Return", [r" combo box"], "ASSIGNED in German")
        key("Down", [r"."])
        key("Down", [r"."])
        key("Tab", [r" push button"])
        said_in_german("ComputerMind thinks that this could be the good combination!",
                       GERMAN_PROPOSAL, "the German proposal", "Return")
        key("Tab", [r"\b2\.1\b"])
        for p in range(2, 5):
            key("b", [r"\b2\.%d\b" % p])
        key("b", [r" push button"])
        said_in_german("Yes... Trevolin found the secret code !!", GERMAN_WIN, "the German win",
                       "Return")
    finally:
        stop(trevolin)


def stop(process):
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()


def main():
    binary = sys.argv[1]
    skipped = None
    orca = start_orca()
    trevolin = None
    try:
        orca_speech.wait_for("Orca's start", [r"Screen reader on"])
        env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_QPA_PLATFORM="xcb")
        trevolin = start([binary], env)
        # The start-up texts first, so that no delayed text comes while a menu is open.
        orca_speech.wait_for("the window", [r"^Trevolin frame", r"^New Game push button",
                                            r"^Click 'New game' to start cracking a secret code"])
        the_game_menu()
        the_dimensions_dialog_left_by_escape()
        the_dimensions_dialog()
        play_and_win()
        compose_and_lose()
        the_secret_dialog()
        orca_speech.read()
        stop(trevolin)
        trevolin = None
        if carries_german_proposal(binary) or os.environ.get("TREVOLIN_ORCA_GERMAN") == "1":
            play_in_german(binary)
        else:
            skipped = "the German game"
            print('SKIPPED: the German game: the German catalogue does not translate the '
                  'proposal "ComputerMind thinks that this could be the good combination!" '
                  'as "%s"' % GERMAN_PROPOSAL, flush=True)
    except Stop:
        pass
    finally:
        for process in (trevolin, orca):
            if process is not None:
                stop(process)
    if failures:
        # Where to keep the whole debug log of a failed run, for a closer look.
        keep = os.environ.get("TREVOLIN_ORCA_LOG")
        if keep:
            with open(LOG, "rb") as log, open(keep, "wb") as copy:
                copy.write(log.read())
        program_output = os.path.join(SCRATCH, "trevolin.out")
        if os.path.exists(program_output):
            with open(program_output, encoding="utf-8", errors="replace") as output:
                print("The program wrote:\n" + output.read())
        print("%d checks failed; Orca's speech was:" % len(failures))
        for line in orca_speech.spoken:
            print("   ", line)
        sys.exit(1)
    print("Orca said everything the game needed%s."
          % (" (skipped: %s)" % skipped if skipped else ""))


if __name__ == "__main__":
    main()
