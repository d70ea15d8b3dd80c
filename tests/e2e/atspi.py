#!/usr/bin/python3
"""Finds and works a running program's windows and controls over the
accessibility bus (AT-SPI), as a screen reader does.

  atspi.py window PID NAME   waits until the program shows a window so named
  atspi.py press PID NAME    presses the control so named (its "press" action)

Each waits up to 30 s for the program to answer; exit status 1 if it does not.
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


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def press_action(node):
    for i in range(node.get_n_actions()):
        if node.get_action_name(i).lower() == "press":
            return i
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


def main(command, pid, name):
    pid = int(pid)
    if command == "window":
        if find(pid, lambda app: any(w.get_name() == name for w in children(app))):
            return 0
        print(f"no window named '{name}'", file=sys.stderr)
    elif command == "press":
        def pressable(app):
            for node in descendants(app):
                if node.get_name() == name and press_action(node) is not None:
                    return node
            return None
        node = find(pid, pressable)
        if node is not None and node.do_action(press_action(node)):
            return 0
        print(f"no control named '{name}' to press", file=sys.stderr)
    else:
        print(__doc__, file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]) if len(sys.argv) == 4 else main("", 0, ""))
