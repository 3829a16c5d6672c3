"""Orca's start-up for the tests: its debug log is written a line at a time,
so a test reads each utterance as soon as Orca speaks it, and holds what Orca
presents rather than every step of its own work."""

from orca import debug

if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
debug.debugLevel = debug.LEVEL_INFO
