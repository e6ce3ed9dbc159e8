#!/usr/bin/python3
"""Prints what a screen reader learns of Kuiretto's window through AT-SPI: every
accessible object of the running program with its role and name, the label that
names it, whether the keyboard reaches it, and the text of text objects (for the
preview, the lines in view, the selection and the caret).

Usage: scripts/atspi-tree.py [seconds]
Reads the accessibility bus of the current session, on which the program must run
with accessibility on (a desktop with a screen reader, or QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1).
scripts/atspi-tree.sh starts the program on a virtual display with a bus of its own
and runs this. Waits up to `seconds` (10) for the program to appear.
"""
import sys
import time

import pyatspi

PROGRAM = "kuiretto"


def find_program(seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == PROGRAM and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def quoted(text):
    return '"' + text.replace("\n", "\\n") + '"'


def labels_of(accessible):
    names = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def text_of(accessible):
    """The text of a text object, its selection and its caret; None for others."""
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return None
    content = text.getText(0, -1)
    selections = [text.getSelection(i) for i in range(text.getNSelections())]
    return content, selections, text.caretOffset


def describe(accessible):
    state = accessible.getState()
    parts = [accessible.getRoleName(), quoted(accessible.name)]
    labels = labels_of(accessible)
    if labels:
        parts.append("labelled by " + ", ".join(quoted(name) for name in labels))
    if accessible.description:
        parts.append("description " + quoted(accessible.description))
    if state.contains(pyatspi.STATE_FOCUSABLE):
        parts.append("[keyboard]")
    if not state.contains(pyatspi.STATE_ENABLED):
        parts.append("[disabled]")
    if not state.contains(pyatspi.STATE_SHOWING):
        parts.append("[hidden]")
    if state.contains(pyatspi.STATE_CHECKED):
        parts.append("[checked]")
    if state.contains(pyatspi.STATE_READ_ONLY):
        parts.append("[read-only]")
    return " ".join(parts)


def print_tree(accessible, depth):
    indent = "  " * depth
    print(indent + describe(accessible))
    text = text_of(accessible)
    if text is not None and accessible.getRole() != pyatspi.ROLE_LABEL:
        content, selections, caret = text
        if "\n" in content:
            for line in content.split("\n"):
                print(indent + "  | " + line)
        else:
            print(indent + "  content " + quoted(content))
        for start, end in selections:
            print(indent + "  selected %d-%d %s" % (start, end, quoted(content[start:end])))
        if accessible.getState().contains(pyatspi.STATE_FOCUSED):
            print(indent + "  caret at %d" % caret)
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            print_tree(child, depth + 1)


def main():
    seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 10
    program = find_program(seconds)
    if program is None:
        print("%s is not on the accessibility bus" % PROGRAM, file=sys.stderr)
        return 1
    print_tree(program, 0)
    return 0


if __name__ == "__main__":
    sys.exit(main())
