#!/usr/bin/python3
"""Reads and drives the program from outside over the AT-SPI bus, as a
screen reader or an automation tool does. One command a run:

  tree                 the main window's tree, an object a line (role, name)
  press NAME           the "press" action of the object named NAME (a state
                       of the map, a button, a link, a tab)
  pairs TITLE          every "caption: value" of the window titled TITLE, a
                       value and the label it is labelled by
  texts TITLE          every text of the window titled TITLE, in tree order

Waits up to 30 s for what it looks for; exits 1 with a message when it is
not there."""
import sys
import time

import pyatspi

APP = "pelmora"


def app():
    for _ in range(300):
        for candidate in pyatspi.Registry.getDesktop(0):
            if candidate is not None and candidate.name == APP:
                return candidate
        time.sleep(0.1)
    sys.exit(f"no application {APP} on the accessibility bus")


def walk(node, depth=0):
    yield node, depth
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def window(title):
    for _ in range(300):
        for top in app():
            if top is not None and top.name == title:
                return top
        time.sleep(0.1)
    sys.exit(f"no window titled {title!r}")


def find(name):
    for _ in range(300):
        for node, _ in walk(app()):
            if node.name == name and pressable(node) is not None:
                return node
        time.sleep(0.1)
    sys.exit(f"nothing named {name!r} with a press action")


def pressable(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return None
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            return i
    return None


def labelled_by(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return relation.getTarget(0).name
    return None


def main(argv):
    command = argv[1] if len(argv) > 1 else ""
    if command == "tree":
        for node, depth in walk(app()):
            if depth <= 3:
                print("  " * depth + f"{node.getRoleName()} {node.name!r}")
    elif command == "press" and len(argv) == 3:
        node = find(argv[2])
        node.queryAction().doAction(pressable(node))
    elif command == "pairs" and len(argv) == 3:
        for node, _ in walk(window(argv[2])):
            label = labelled_by(node)
            if label is not None:
                print(f"{label}: {node.name}")
    elif command == "texts" and len(argv) == 3:
        for node, _ in walk(window(argv[2])):
            if node.name and node.getRoleName() in ("label", "link", "image", "page tab"):
                print(f"{node.getRoleName()}: {node.name}")
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
