"""The speech bench's figures, from the speech server's log and the game's
announcements (bench/announcements.py): for each computer turn, what was
heard and when, how long the speech Orca queued during it lasts against the
turn, and how late the turn's "X's turn" is first heard. Usage: speech_figures.py <speechd log> <announcements> <turns>"""

import html
import re
import statistics
import sys
import time

STAMP = re.compile(r"^\[(\w{3} \w{3} +\d+ \d\d:\d\d:\d\d \d{4}) : (\d+)\] speechd:\s+(.*)$")
QUEUED = re.compile(r"^Queueing message \|(.*)\| with priority \d+$")
TAG = re.compile(r"<[^>]*>")
# Orca may queue an announcement a moment before the listener writes it down.
EARLY_S = 0.5


class Utterance:
    def __init__(self, queued, text):
        self.queued, self.text = queued, text
        self.begin = self.end = None
        self.cut = False


def seconds(stamp, micros):
    return time.mktime(time.strptime(stamp, "%a %b %d %H:%M:%S %Y")) + int(micros) / 1e6


def utterances(log):
    """Each message Orca queued, with when it was heard, if it was: the
    server speaks them in turn, and a cancel drops those not yet begun."""
    said, waiting, current = [], [], None
    with open(log, errors="replace") as lines:
        for line in lines:
            m = STAMP.match(line)
            if not m:
                continue
            at, what = seconds(m[1], m[2]), m[3]
            if q := QUEUED.match(what):
                u = Utterance(at, html.unescape(TAG.sub("", q[1])).strip())
                said.append(u)
                waiting.append(u)
            elif what.startswith("Cancel received"):
                waiting.clear()
            elif what == "INDEX MARK: __spd_begin" and waiting:
                current = waiting.pop(0)
                current.begin = at
            elif what in ("INDEX MARK: __spd_end", "INDEX MARK: __spd_stopped") and current:
                current.end, current.cut = at, what.endswith("stopped")
                current = None
    return said


def turn_starts(announcements):
    starts = []
    with open(announcements) as lines:
        for line in lines:
            at, text = line.rstrip("\n").split("\t", 1)
            if text.endswith("'s turn"):
                starts.append((float(at), text))
    return starts


def main():
    said = utterances(sys.argv[1])
    starts = turn_starts(sys.argv[2])
    turns = min(int(sys.argv[3]), len(starts) - 1)
    lengths, ratios, lates = [], [], []
    for k in range(turns):
        (start, name), (after, _) = starts[k], starts[k + 1]
        own = [u for u in said if start - EARLY_S <= u.queued < after - EARLY_S]
        heard = [u for u in own if u.begin is not None]
        lost = [u.text for u in own if u.begin is None or u.cut]
        turn_s = after - start
        if heard and all(u.end is not None for u in heard):
            length = heard[-1].end - heard[0].begin
            lengths.append(length)
            ratios.append(length / turn_s)
            speech = f"speech {length:.1f} s for a {turn_s:.1f} s turn ({length / turn_s:.1f}x)"
        else:
            speech = "speech not ended"
        called = next((u for u in own if name in u.text), None)
        if called and called.begin is not None:
            lates.append(called.begin - start)
            late = f'"{name}" heard {called.begin - start:.1f} s after the turn began'
        else:
            late = f'"{name}" never heard'
        print(f"turn {k + 1}: {speech}; {late}; {len(own)} utterances, {len(lost)} cut or dropped")
        for u in heard:
            print(f"   heard at {u.begin - start:+5.1f} s: {u.text}")
        for text in lost:
            print(f"   cut or dropped: {text}")
    if lengths:
        print(f"speech of a turn: {min(lengths):.1f}-{max(lengths):.1f} s, median {statistics.median(lengths):.1f} s,"
              f" {statistics.median(ratios):.1f}x the turn")
    if lates:
        print(f"\"X's turn\" heard {min(lates):.1f}-{max(lates):.1f} s late, median {statistics.median(lates):.1f} s")


main()
