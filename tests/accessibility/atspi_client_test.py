# SPDX-FileCopyrightText: 2026 Trevolin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays Trevolin as a screen reader would: through the accessibility bus alone.

Starts the program, walks its accessible tree and checks roles, names and states, opens the
game dimensions dialog, then plays a game with accessible actions only, answering for a
secret code of its own, until ComputerMind proposes a guess. Every wait has a generous
deadline, so that a loaded machine slows the test down without failing it.
"""

import re
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Debian 12's bindings mark the action calls that Qt 6.4 serves as deprecated.
warnings.filterwarnings("ignore", category=DeprecationWarning)

DEADLINE = 60.0  # seconds for any one thing to happen
failures = []
announced = []
focused = []  # (role, name) of each object that took focus


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED:", what, flush=True)
    return condition


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe, deadline=DEADLINE):
    """Returns probe()'s first true value, pumping bus events meanwhile."""
    end = time.monotonic() + deadline
    while True:
        pump()
        try:
            value = probe()
        except GLib.Error:
            value = None
        if value:
            return value
        if time.monotonic() > end:
            raise TimeoutError("timed out waiting for " + what)
        time.sleep(0.05)


def fresh(node):
    node.clear_cache()
    return node


def name(node):
    return fresh(node).get_name() or ""


def role(node):
    return node.get_role_name()


def has_state(node, state):
    return fresh(node).get_state_set().contains(state)


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def find(root, predicate):
    for node in walk(fresh(root)):
        if predicate(node):
            return node
    return None


def find_named(root, wanted_role, wanted_name):
    return find(root, lambda n: role(n) == wanted_role and name(n) == wanted_name)


def actions(node):
    if "Action" not in fresh(node).get_interfaces():
        return []
    # The plain action names: Qt 6.4 serves no localised ones.
    return [Atspi.Action.get_action_name(node, i) for i in range(Atspi.Action.get_n_actions(node))]


def act(node, action_name):
    """Runs a named action, and checks that the call returns at once."""
    wanted = [a.lower() for a in ([action_name] if isinstance(action_name, str) else action_name)]
    names = actions(node)
    for i, candidate in enumerate(names):
        if candidate.lower() in wanted:
            start = time.monotonic()
            Atspi.Action.do_action(node, i)
            check(time.monotonic() - start < 5, "the action %s on %s returned at once"
                  % (candidate, name(node)))
            return
    raise AssertionError("%s offers no action %s, only %s" % (name(node), action_name, names))


def press(node):
    act(node, ["press", "click"])


def on_event(event):
    source = event.source
    if source is not None and event.detail1 == 1 and role(source) == "notification":
        announced.append(name(source))


def on_focus(event):
    if event.source is not None and event.detail1 == 1:
        focused.append((role(event.source), name(event.source)))


def check_list_of_codes(app, window):
    """Entering the list of the codes that fit tells its count, then the row it is on."""
    item = find(window, lambda n: role(n) == "menu item" and
                name(n).startswith("Show the codes that fit"))
    del focused[:]
    press(item)
    # A tool window: Qt gives it no role of a frame.
    codes = wait_for("the list window", lambda: top_level(app, ("filler", "frame", "window"),
                                                         "Codes that fit"))
    view = wait_for("the list", lambda: find(codes, lambda n: role(n) == "list"))
    check(re.match(r"Codes that fit: \d+ codes? fits?", name(view)) is not None,
          "the list's name tells its count: %r" % name(view))
    # The reader says what took focus last: the row, after the list.
    wait_for("a row of the list to take focus after the list", lambda: next(
        (f for f in focused[focused.index(("list", name(view))) + 1:]
         if f[0] == "list item"), None) if ("list", name(view)) in focused else None,
        deadline=10)


def score(guess, secret):
    blacks = sum(g == s for g, s in zip(guess, secret))
    common = sum(min(guess.count(c), secret.count(c)) for c in set(guess))
    return blacks, common - blacks


def colour_of(cell_name):
    return cell_name.split(": ", 1)[1] if ": " in cell_name else ""


def read_row(window, row, length, numbers):
    guess = []
    for p in range(1, length + 1):
        cell = find(window, lambda n, p=p: role(n) == "table cell" and
                    name(n).startswith("guess %d, position %d:" % (row, p)))
        guess.append(numbers.get(colour_of(name(cell))))
    return guess


def status_text(window):
    """The text of the status line: the panel inside the window's status bar."""
    bars = [n for n in walk(fresh(window)) if role(n) == "status bar"]
    panels = [n for n in bars if n.get_parent() is not None and role(n.get_parent()) == "status bar"]
    return name(panels[0]) if panels else ""


def check_tree(window):
    board_prefixes = ("guess ", "clue ", "peg ", "secret code", "white clue", "black clue")
    for node in walk(fresh(window)):
        node_role, node_name = role(node), name(node)
        if node_name.startswith(board_prefixes):
            check(node_role == "table cell", "%s is a cell, not a %s" % (node_name, node_role))
        shows = has_state(node, Atspi.StateType.SHOWING)
        if node_role in ("push button", "combo box", "table cell", "label", "menu item") and shows:
            check(node_name != "", "a showing %s has a name" % node_role)
        check(node_role != "filler" or not node_name.startswith(board_prefixes),
              "no cell is a filler")

    for cut_off in ("guess 1, position 5: empty", "peg 7: empty", "clue 7.1: empty"):
        cell = find_named(window, "table cell", cut_off)
        if check(cell is not None, cut_off + " exists"):
            check(not has_state(cell, Atspi.StateType.SHOWING), cut_off + " does not show")
    peg = find_named(window, "table cell", "peg 1: yellow")
    if check(peg is not None, "the pegs say their colours"):
        check(has_state(peg, Atspi.StateType.SHOWING), "peg 1 shows")

    label = find_named(window, "label", "Next guess")
    combo = find_named(window, "combo box", "Next guess")
    if check(label is not None and combo is not None, "Next guess labels the list"):
        labelled = [
            relation.get_target(0)
            for relation in combo.get_relation_set()
            if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY
        ]
        check(any(name(t) == "Next guess" for t in labelled), "the list is labelled by its label")
    check(status_text(window) not in ("", "Status"), "the status line reads as its text")


def check_dialog(app, window):
    press(wait_for("the Game dimensions command",
                   lambda: find_named(window, "menu item", "Game dimensions")))
    dialog = wait_for("the dimensions dialog", lambda: top_level(app, ("dialog",)))
    check(find_named(dialog, "table cell", "selected colour 1: yellow") is not None,
          "the selected colours say their colours")
    check(find_named(dialog, "table cell", "available colour 3: red") is not None,
          "the available colours say their colours")
    check("Redefine colour" in actions(find_named(dialog, "table cell", "available colour 3: red")),
          "an available colour can be redefined through an action")
    check(find_named(dialog, "label", "Length: 4") is not None, "the value displays say their values")
    press(find_named(dialog, "push button", "OK"))
    wait_for("the dialog to close", lambda: not has_state(dialog, Atspi.StateType.SHOWING))
    wait_for("the main window", lambda: has_state(window, Atspi.StateType.SHOWING))


def top_level(app, roles, title=None):
    """A showing window of the program with one of the roles (and the title, if given)."""
    for i in range(app.get_child_count()):
        node = app.get_child_at_index(i)
        if node is not None and role(node) in roles and has_state(node, Atspi.StateType.SHOWING):
            if title is None or name(node) == title:
                return node
    return None


def check_modal_question(app, window):
    """Stop asks OK or Cancel in a modal box; the bus call that asked returns at once."""
    stop = find_named(window, "menu item", "Stop the current game")
    act(stop, ["press", "click"])
    question = wait_for("the question", lambda: top_level(app, ("alert", "dialog")))
    press(wait_for("Cancel", lambda: find_named(question, "push button", "Cancel")))
    wait_for("the question to close", lambda: top_level(app, ("alert", "dialog")) is None)
    check(find_named(window, "push button", "ASSIGNED") is not None and
          has_state(find_named(window, "push button", "ASSIGNED"), Atspi.StateType.ENABLED),
          "after Cancel the game goes on")


def check_help(app, window):
    press(find_named(window, "menu item", "Help"))
    wait_for("the help window, a frame", lambda: top_level(app, ("frame",), "Trevolin Help"))


def choices(combo):
    fresh(combo)
    return [combo.get_child_at_index(i) for i in range(combo.get_child_count())]


def choose_by_item(combo, first, then):
    """The list's choices are its items: one by the list's own action, then the other by the
    item's, each then the selected one, as a client that chooses among the items sees it."""
    items = {name(item): item for item in choices(combo)}
    if not check(set(items) == {first, then} and
                 all(role(item) == "list item" for item in items.values()),
                 "the list's items are its choices: %s" % list(items)):
        act(combo, then)
        return
    for chosen, by in ((first, combo), (then, items[then])):
        act(by, chosen if by is combo else ["press", "click"])
        wait_for("%s to be chosen" % chosen, lambda chosen=chosen: has_state(
            items[chosen], Atspi.StateType.SELECTED) and not any(
                has_state(item, Atspi.StateType.SELECTED)
                for n, item in items.items() if n != chosen))
        check(Atspi.Text.get_text(combo, 0, -1) == chosen,
              "the list shows %s" % chosen)


def play(window):
    wait_for("the colours in play", lambda: find_named(window, "table cell", "peg 6: green"))
    numbers = {}
    for k in range(1, 7):
        peg = find(window, lambda n, k=k: role(n) == "table cell" and
                   name(n).startswith("peg %d: " % k))
        numbers[colour_of(name(peg))] = k

    press(find_named(window, "push button", "New Game"))
    first = wait_for("ComputerMind's first guess",
                     lambda: (lambda g: g if None not in g else None)(
                         read_row(window, 1, 4, numbers)))
    secret = [g % 6 + 1 for g in first]
    blacks, whites = score(first, secret)
    pegs = ["Black"] * blacks + ["White"] * whites
    for p, peg in enumerate(pegs, start=1):
        cell = find(window, lambda n, p=p: role(n) == "table cell" and
                    name(n).startswith("clue 1.%d:" % p))
        act(cell, peg)
        wait_for("clue 1.%d" % p, lambda cell=cell, peg=peg: name(cell).endswith(peg.lower()))

    press(find_named(window, "push button", "ASSIGNED"))
    combo = find_named(window, "combo box", "Next guess")
    wait_for("the list of composers", lambda: "Computer" in actions(combo))
    choose_by_item(combo, "Player", "Computer")
    ok = find_named(window, "push button", "OK")
    wait_for("OK", lambda: has_state(ok, Atspi.StateType.ENABLED))
    status_before = status_text(window)
    press(ok)
    second = wait_for("ComputerMind's proposal",
                      lambda: (lambda g: g if None not in g else None)(
                          read_row(window, 2, 4, numbers)))
    check(score(first, second) == (blacks, whites),
          "the proposal %s fits the answer to %s" % (second, first))
    status = wait_for("a new status text",
                      lambda: (lambda t: t if t != status_before else None)(status_text(window)))
    wait_for("the status text to be announced", lambda: status in announced, deadline=10)


def main():
    binary = sys.argv[1]
    Atspi.init()
    listener = Atspi.EventListener.new(on_event)
    listener.register("object:state-changed:showing")
    focus_listener = Atspi.EventListener.new(on_focus)
    focus_listener.register("object:state-changed:focused")
    program = subprocess.Popen([binary])
    try:
        desktop = Atspi.get_desktop(0)
        app = wait_for("Trevolin on the accessibility bus", lambda: next(
            (a for a in (desktop.get_child_at_index(i) for i in range(desktop.get_child_count()))
             if a is not None and a.get_process_id() == program.pid), None))
        window = wait_for("the main window", lambda: next(
            (w for w in (app.get_child_at_index(i) for i in range(app.get_child_count()))
             if w is not None and role(w) == "frame" and name(w) == "Trevolin"), None))
        wait_for("the board", lambda: find_named(window, "push button", "New Game"))
        check_tree(window)
        check_dialog(app, window)
        play(window)
        check_list_of_codes(app, window)
        check_modal_question(app, window)
        check_help(app, window)
    except (TimeoutError, AssertionError, GLib.Error) as error:
        check(False, str(error))
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
    if failures:
        print("%d accessibility checks failed" % len(failures))
        return 1
    print("accessibility: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
