"""The running game as a screen reader reads it: the dice, THROW DICE and the
score rows by name, a game started and a throw made through their actions,
the dice read afresh once the throw lands, and the Score Sheet opened from
its menu item with its cards, its review and its chart read by name.
Usage: test_screen_reader.py  (run by test_screen_reader.sh)"""

import re
import sys

sys.path.insert(0, sys.path[0] + "/support")
import screen_reader as sr  # noqa: E402

MAIN = "Quintroll - v1.0 - Orvandel Software"
SETUP = "QR Player Setup"
ROWS = ["Aces", "Twos", "Threes", "Fours", "Fives", "Sixes", "TOTAL", "BONUS", "NEW TOTAL", "Full House",
        "Low Straight", "High Straight", "Three of a Kind", "Four of a Kind", "Chance",
        "Quintroll (5 of a kind)", "TOP TOTAL", "LOW TOTAL", "OVERALL TOTAL"]
DIE = re.compile(r"^Die ([1-5]): ([1-6])(, held)?$")


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def dice(main):
    read = {}
    for name in sr.names(main):
        match = DIE.match(name)
        if match:
            read[int(match.group(1))] = name
    return [read.get(n) for n in range(1, 6)]


def show(heading, lines):
    print(heading)
    for line in lines:
        print(f"  {line}")


main = sr.wait_for("the main window", lambda: sr.window(MAIN))
show("read before a game:", sr.names(main))
# The panel covers the dice and the card until a game begins.
for name in ["Die 1: 1", "Full House: open", "THROW DICE: throw 1 of 2"]:
    covered = sr.control(main, name)
    if covered is None or sr.showing(covered):
        fail(f"{name!r} reads as showing under the panel before the first game")

sr.press(sr.wait_for("New Game", lambda: sr.control(main, "New Game")))
setup = sr.wait_for("the setup window", lambda: sr.window(SETUP))
show("the setup window:", sr.names(setup))
for name in ["Player 1", "Human", "Computer", "Player 1 name", "Player 2", "Player 2 name",
             "Continue", "Cancel"]:
    if sr.control(setup, name) is None:
        fail(f"the setup window has no control read as {name!r}")
sr.press(sr.control(setup, "Continue"))

roller = sr.wait_for("THROW DICE enabled",
                     lambda: (lambda r: r if r is not None and sr.enabled(r) else None)(
                         sr.control(main, "THROW DICE: throw 1 of 2")))
before = dice(main)
if not sr.showing(sr.control(main, "Die 1: 1")):
    fail("Die 1 does not read as showing once the game has begun")
if None in before:
    fail(f"the dice do not all read as dice: {before}")
for caption in ROWS:
    if sr.control(main, caption + ": ", starts=True) is None:
        fail(f"no score row reads as {caption!r}")

def offered():
    return any(name.endswith(", offered") for name in sr.names(main))


def faces(read):
    return [name.removesuffix(", held") for name in read]


# The first throw lands when the hold lamps flash; a die is then held by its
# Press, as a click holds it.
sr.press(roller)
sr.wait_for("the first throw to land", lambda: sr.control(main, "Hold lamp 1: flashing"))
after = dice(main)
die = sr.control(main, after[0])
print(f"{after[0]!r} is a {die.getRoleName()}")
sr.press(die)
held = sr.wait_for("die 1 held", lambda: sr.control(main, after[0] + ", held"))
if not held.getState().contains(sr.pyatspi.STATE_PRESSED):
    fail(f"{held.name!r} is not reported pressed")
after = dice(main)
# A throw may land every die on the face it showed; then the second (1 in
# 7776 of games) must change one. It lands when the card offers its rows.
if faces(after) == faces(before):
    sr.press(roller)
    sr.wait_for("the second throw to land", offered)
    after = dice(main)
show("read after the throw:", sr.names(main))
if None in after:
    fail(f"the dice do not all read as dice after the throw: {after}")
if faces(after) == faces(before):
    fail(f"no die's name changed after two throws: {after}")

sr.press(sr.control(main, "Score Sheet"))
sheet = sr.wait_for("the Score Sheet", lambda: sr.window("Score Sheet"))
show("the Score Sheet:", sr.names(sheet)[:12])
for name in ["Cards", "Review", "Both cards", "Every decision against the Expert's",
             "Chart of the expected final total after each decision"]:
    if sr.control(sheet, name) is None:
        fail(f"the Score Sheet has no part read as {name!r}")
for name in ["Player 1 (to play)", "Aces", "OVERALL TOTAL"]:
    if sr.control(sheet, name) is None:
        fail(f"the Score Sheet's cards have no heading read as {name!r}")
print(f"PASS: the dice read {before} before the throw and {after} after it; the Score Sheet reads by name")
