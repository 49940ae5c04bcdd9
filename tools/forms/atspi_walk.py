#!/usr/bin/python3
"""Walks the program's windows as a screen reader finds them, through AT-SPI.

Run inside a private desktop (see tools/forms/atspi-walk), with the program
already started: for each window of the program it counts the controls a
person operates, those that say what they are (a name, or for a combo box a
label relation), and those whose words no other control of the window uses.
It prints one line a window and, with --list, every control:

    atspi_walk.py [--list] [--wait SECONDS]
"""

import sys
import time

import pyatspi

INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_LINK,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_LIST, pyatspi.ROLE_TREE, pyatspi.ROLE_TOGGLE_BUTTON,
}
# The parts of a control that belong to it (cells, a list's items, a scroll bar).
INSIDE = {pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_TREE, pyatspi.ROLE_COMBO_BOX,
          pyatspi.ROLE_MENU_BAR}


def label_texts(node):
    texts = []
    try:
        for relation in node.getRelationSet():
            if relation.getRelationType() != pyatspi.RELATION_LABELLED_BY:
                continue
            for i in range(relation.getNTargets()):
                name = relation.getTarget(i).name.strip()
                if name:
                    texts.append(name)
    except Exception:  # a control gone while it was read
        pass
    return texts


def what_it_is(node):
    labels = label_texts(node)
    if node.getRole() == pyatspi.ROLE_COMBO_BOX:
        return "/".join(labels) + (" - " + node.description if labels else "")
    name = node.name.strip()
    return name or "/".join(labels)


def walk(node, found):
    for child in node:
        if child is None:
            continue
        role = child.getRole()
        states = child.getState()
        focusable = states.contains(pyatspi.STATE_FOCUSABLE)
        shown = states.contains(pyatspi.STATE_VISIBLE)
        if (role in INTERACTIVE or focusable) and shown and role != pyatspi.ROLE_SCROLL_BAR:
            found.append(child)
        if role not in INSIDE:
            walk(child, found)


def main():
    listing = "--list" in sys.argv
    wait = 0.0
    if "--wait" in sys.argv:
        wait = float(sys.argv[sys.argv.index("--wait") + 1])
    deadline = time.monotonic() + wait
    desktop = pyatspi.Registry.getDesktop(0)
    program = None
    while program is None:
        for app in desktop:
            if app is not None and app.name.lower().startswith("halvarin"):
                program = app
        if program is None:
            if time.monotonic() > deadline:
                print("atspi_walk: the program is not on the accessibility bus", file=sys.stderr)
                return 1
            time.sleep(0.2)
    for window in program:
        if window is None:
            continue
        found = []
        walk(window, found)
        said = [what_it_is(node) for node in found]
        named = sum(1 for words in said if words)
        unique = sum(1 for words in said if words and said.count(words) == 1)
        roles = {}
        for node in found:
            roles[node.getRoleName()] = roles.get(node.getRoleName(), 0) + 1
        print(f"{window.name!r} ({window.getRoleName()}): {len(found)} interactive, "
              f"{named} say what they are, {unique} in words of their own; "
              + ", ".join(f"{n} {r}" for r, n in sorted(roles.items())))
        if listing:
            for node, words in zip(found, said):
                actions = []
                try:
                    action = node.queryAction()
                    actions = [action.getName(i) for i in range(action.nActions)]
                except NotImplementedError:
                    pass
                print(f"    {node.getRoleName():12} {words!r}  actions={actions}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
