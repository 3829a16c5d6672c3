"""Reads the running game as a screen reader does, through AT-SPI: finds its
windows and controls by accessible name and acts on them with their actions."""

import time

import pyatspi

BOUND_S = 10.0
LOOK_S = 0.05


def game():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Quintroll":
            return app
    return None


def walk(node):
    """Every accessible under node, itself first."""
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def names(node):
    return [a.name for a in walk(node) if a.name]


def wait_for(what, find):
    """Polls until find() returns something; fails after the bound."""
    start = time.monotonic()
    while time.monotonic() - start < BOUND_S:
        found = find()
        if found:
            return found
        time.sleep(LOOK_S)
    raise AssertionError(f"timed out waiting for {what}")


def window(title):
    app = game()
    if app is None:
        return None
    for frame in app:
        if frame is not None and frame.name == title and frame.getState().contains(pyatspi.STATE_SHOWING):
            return frame
    return None


def control(root, name, starts=False):
    for a in walk(root):
        if a.name == name or (starts and a.name.startswith(name)):
            return a
    return None


def press(accessible):
    """Its Press action, as a reader's user would give it."""
    action = accessible.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return
    raise AssertionError(f"{accessible.name!r} has no Press action")


def enabled(accessible):
    return accessible.getState().contains(pyatspi.STATE_SENSITIVE)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)
