"""Writes each announcement the game makes to a screen reader as it shows on
the accessibility bus, one a line: the wall-clock time in seconds, a tab,
its text. Runs until it is ended. Usage: announcements.py <output file>"""

import sys
import time

import pyatspi


def main():
    out = open(sys.argv[1], "w", buffering=1)

    def heard(event):
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION and event.source.name:
            out.write(f"{time.time():.3f}\t{event.source.name}\n")

    pyatspi.Registry.registerEventListener(heard, "object:state-changed:showing")
    pyatspi.Registry.start()


main()
