#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Pelmora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads and works a running program's windows and controls over the
accessibility bus (AT-SPI), as a screen reader does.

  atspi.py window PID NAME   waits until the program shows a window so named
  atspi.py press PID NAME    presses the control so named (its "press" action)
  atspi.py refused PID NAME  succeeds if the object so named says it is not
                             enabled and offers no press or has it fail
  atspi.py watch PID         prints "watching", then each change of an
                             object's enabled state as "enabled 0 Kansas",
                             until it is ended
  atspi.py tree PID          the program's tree to four levels, an object a
                             line: role and name
  atspi.py pairs PID TITLE   every "caption: value" of the window so named: a
                             value and the label it is labelled by
  atspi.py texts PID TITLE   every named text, picture, link and tab of the
                             window so named, in tree order, as "role: name"
  atspi.py focused PID [OLD] waits until the control that has the keyboard is
                             described, by other than OLD, and prints that
                             description (what a reader says with it)
  atspi.py focus PID NAME [SECONDS]
                             waits until the object so named has the keyboard
                             (a state of the map, for one), up to SECONDS
  atspi.py alert PID         waits for a message box and prints its texts, a
                             line each

Each waits up to 30 s (unless told otherwise) for the program to answer;
exit status 1 if it does not.
"""
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# get_action_name is marked deprecated, but its replacement is missing from
# the introspection data of AT-SPI 2.46 (Debian 12).
warnings.simplefilter("ignore", DeprecationWarning)

WAIT = 30.0


def application(pid):
    return next((app for app in children(Atspi.get_desktop(0)) if app.get_process_id() == pid), None)


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def descendants(node, depth=1):
    for child in children(node):
        yield child, depth
        yield from descendants(child, depth + 1)


def press_action(node):
    for i in range(node.get_n_actions()):
        if node.get_action_name(i).lower() == "press":
            return i
    return None


def labelled_by(node):
    for relation in node.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            return relation.get_target(0).get_name()
    return None


def find(pid, look):
    """Calls look(app) until it gives something or the wait is over."""
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        try:
            app = application(pid)
            found = app and look(app)
            if found:
                return found
        except GLib.Error:
            pass  # the program is still building its tree
        time.sleep(0.1)
    return None


def window(pid, name):
    return find(pid, lambda app: next((w for w in children(app) if w.get_name() == name), None))


def refused(node):
    """Whether the node says it is not enabled and pressing it does nothing."""
    if node.get_state_set().contains(Atspi.StateType.ENABLED):
        return False
    index = press_action(node)
    if index is None:
        return True
    try:
        return not node.do_action(index)
    except GLib.Error:
        return True


def focused(app):
    """The control that has the keyboard, or None."""
    for node, _ in descendants(app):
        if node.get_state_set().contains(Atspi.StateType.FOCUSED):
            return node
    return None


def watch(pid):
    def changed(event):
        try:
            if event.source.get_process_id() == pid:
                print(f"enabled {event.detail1} {event.source.get_name()}", flush=True)
        except GLib.Error:
            pass  # gone meanwhile
    listener = Atspi.EventListener.new(changed)
    listener.register("object:state-changed:enabled")
    print("watching", flush=True)
    Atspi.event_main()


def main(command="", pid="0", name="", seconds=""):
    global WAIT
    pid = int(pid)
    WAIT = float(seconds or WAIT)
    if command == "window":
        if window(pid, name):
            return 0
        print(f"no window named '{name}'", file=sys.stderr)
    elif command == "press":
        def pressable(app):
            for node, _ in descendants(app):
                if node.get_name() == name and press_action(node) is not None:
                    return node
            return None
        node = find(pid, pressable)
        if node is not None and node.do_action(press_action(node)):
            return 0
        print(f"no control named '{name}' to press", file=sys.stderr)
    elif command == "refused":
        node = find(pid, lambda app: next((n for n, _ in descendants(app) if n.get_name() == name), None))
        if node is not None and refused(node):
            return 0
        print(f"'{name}' is missing, enabled or pressed", file=sys.stderr)
    elif command == "watch":
        watch(pid)
    elif command == "tree":
        app = find(pid, lambda app: app.get_child_count() > 0 and app)
        if app:
            for node, depth in descendants(app):
                if depth <= 4:
                    print("  " * (depth - 1) + f"{node.get_role_name()} '{node.get_name()}'")
            return 0
        print("no windows", file=sys.stderr)
    elif command == "focused":
        seen = []

        def described(app):
            node = focused(app)
            seen[:] = [node.get_description()] if node else []
            return seen and seen[0] and seen[0] != name and seen[0]
        description = find(pid, described)
        if description:
            print(description)
            return 0
        print(f"the control that has the keyboard is described by {seen or 'nothing'}, not other than '{name}'",
              file=sys.stderr)
    elif command == "focus":
        def has_keyboard(app):
            return next((n for n, _ in descendants(app) if n.get_name() == name
                         and n.get_state_set().contains(Atspi.StateType.FOCUSED)), None)
        if find(pid, has_keyboard):
            return 0
        print(f"'{name}' does not have the keyboard", file=sys.stderr)
    elif command == "alert":
        def alert(app):
            return next((n for n, _ in descendants(app) if n.get_role() == Atspi.Role.ALERT), None)
        box = find(pid, alert)
        if box:
            for node, _ in descendants(box):
                if node.get_role() == Atspi.Role.LABEL and node.get_name():
                    print(node.get_name())
            return 0
        print("no message box", file=sys.stderr)
    elif command in ("pairs", "texts"):
        top = window(pid, name)
        if top:
            for node, _ in descendants(top):
                label = labelled_by(node) if command == "pairs" else None
                if label is not None:
                    print(f"{label}: {node.get_name()}")
                elif command == "texts" and node.get_name() and \
                        node.get_role_name() in ("label", "link", "image", "page tab"):
                    print(f"{node.get_role_name()}: {node.get_name()}")
            return 0
        print(f"no window named '{name}'", file=sys.stderr)
    else:
        print(__doc__, file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:5]))
