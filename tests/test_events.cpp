/*
 * Plays scripted games through the Game harness and records what the window's event source
 * announces, then compares the record with an expected list. The recorder turns each event into
 * one line of text as it arrives, reading the game state at that moment, so a line shows both the
 * order of events and what the game held then. One test compares a whole two-turn record, the
 * other just the tail after the last commit. Time moves only when a test advances it, so a turn
 * passes during the advance after a row is pressed.
 */
#include "game.h"

#include "rules/card.h"

#include <QTest>

// The game's events as a listener hears them: each change told once, where
// it happens, in the order the game made them.
class TestEvents : public QObject {
    Q_OBJECT

private slots:
    void aGameToldThroughItsEvents();
    void theEndIsTold();
};

namespace {

// Dice count from 1. Faces 3 3 3 6 6 with the first two held read "33366 HH...".
QString dice(const Module1& game)
{
    QString faces, held;
    for (int n = 1; n <= Module1::dice; ++n) {
        faces += QString::number(game.dice_values[n]);
        held += game.held[n] ? u'H' : u'.';
    }
    return faces + u' ' + held;
}

// One line an event, as a test reads it.
struct Recorder : GameEvents {
    void gameBegins(const Module1&) override { heard << QStringLiteral("game begins"); }
    void turnBegins(const Module1& g) override { heard << QStringLiteral("turn of seat %1").arg(g.current_player); }
    void thrown(const Module1& g) override
    {
        heard << QStringLiteral("seat %1 throw %2: %3").arg(g.current_player).arg(g.throw_count).arg(dice(g));
    }
    void holdChanged(const Module1& g, int die) override
    {
        heard << QStringLiteral("die %1 %2").arg(die).arg(g.held[die] ? "held" : "freed");
    }
    void offered(const Module1& g) override
    {
        QStringList offers;
        for (int r : card::scoringRows) {
            if (g.card()[r].status == Module1::CellStatus::offered)
                offers << QStringLiteral("%1=%2").arg(r).arg(g.card()[r].value);
        }
        heard << QStringLiteral("offers ") + offers.join(u' ');
    }
    void committed(const Module1& g, int row) override
    {
        // Names the seat from current_player, so this event must come before the seat changes;
        // turnPassed reads the same field after it.
        heard << QStringLiteral("seat %1 commits row %2 = %3").arg(g.current_player).arg(row).arg(g.card()[row].value);
    }
    void turnPassed(const Module1& g) override { heard << QStringLiteral("passed to seat %1").arg(g.current_player); }
    void gameEnded(const Module1&, const QString& result) override { heard << QStringLiteral("ended: ") + result; }

    QStringList heard;
};

// The recorder is a member, so it exists before the constructor body adds it and still exists
// while the destructor body removes it.
struct Listening : Game {
    Listening() { window.events.add(recorder); }
    ~Listening() { window.events.remove(recorder); }
    Recorder recorder;
};

} // namespace

// Two turns of two persons, a hold undone among them: the listener hears the
// game exactly, and nothing it did not do.
void TestEvents::aGameToldThroughItsEvents()
{
    Listening g;
    g.newGame();
    g.throwDice({3, 3, 3, 6, 2});
    g.hold({1, 2, 3});
    // A second hold on die 3 frees it. Dice 1 and 2 stay held, so the next throw needs three
    // faces: 3, 6, 6 gives 33366.
    g.hold({3});
    g.throwDice({3, 6, 6});
    g.pressRow(card::fullHouse);
    g.advance(turn_timing::turnChangeMs + turn_timing::announcementMs + turn_timing::handOverMs);
    g.throwDice({1, 2, 3, 4, 5});
    g.throwDice({1, 2, 3, 4, 5});
    g.pressRow(card::highStraight);
    g.advance(turn_timing::turnChangeMs);
    QCOMPARE(g.recorder.heard, (QStringList{
                                   "game begins",
                                   "turn of seat 1",
                                   "seat 1 throw 1: 33362 .....",
                                   "die 1 held",
                                   "die 2 held",
                                   "die 3 held",
                                   "die 3 freed",
                                   "seat 1 throw 2: 33366 HH...",
                                   "offers 3=9 6=12 10=25 13=21 15=21",
                                   "seat 1 commits row 10 = 25",
                                   "passed to seat 2",
                                   "turn of seat 2",
                                   "seat 2 throw 1: 12345 .....",
                                   "seat 2 throw 2: 12345 .....",
                                   "offers 1=1 2=2 3=3 4=4 5=5 11=30 12=40 15=15",
                                   "seat 2 commits row 12 = 40",
                                   "passed to seat 1",
                                   "turn of seat 1",
                               }));
}

// The last row of the second seat: the commit, the end, and the turn over.
void TestEvents::theEndIsTold()
{
    Listening g;
    g.newGame();
    // Row 6 is the one blank: 1 to 5 sum to 15, the lower rows to 205, together 220.
    const QStringList full{" 1", " 2", " 3", " 4", " 5", "", "15", "0", "15", "25", "30", "40",
                           "20", "20", "20", "50", "15", "205", "220"};
    g.storeColumn(1, full);
    g.storeColumn(2, full);
    g.window.setUp().state.current_player = 2;
    // Drops the events of the setup.
    g.recorder.heard.clear();
    g.throwDice({6, 6, 6, 6, 6});
    g.hold({1, 2, 3, 4, 5});
    // Offers come with the second throw; with all five dice held it needs no faces.
    g.throwDice({});
    g.pressRow(card::sixes);
    g.advance(turn_timing::turnChangeMs);
    // After the end the seat stays 2 and no new turn begins.
    QCOMPARE(g.recorder.heard.mid(g.recorder.heard.indexOf("seat 2 commits row 6 = 30")),
             (QStringList{"seat 2 commits row 6 = 30", "ended: Congratulations Player 2!", "passed to seat 2"}));
}

QTEST_APPLESS_MAIN(TestEvents)
#include "test_events.moc"
