/*
 * Plays turns against a clock, random faces and a media log that the test controls, and checks
 * what the window and its state hold at exact moments after a commit. The turn passes 1000 ms
 * after the commit; the announcement then stays up for 2000 ms, and a second phase of 1000 ms ends
 * with the next player's first throw ready. That is why the tests advance by 1000 and then 3000
 * between turns. lowStraightForSeat1 plays the usual first turn and returns the moment of the
 * change, from which the other times are counted. Every test builds its own Game, so none relies
 * on another having run.
 */
#include "game.h"

#include "media/media_names.h"
#include "rules/card.h"

#include <QTest>

// From a commit to the next player's first throw: the store, the card of the
// other seat, the leader, the announcement and its two phases.
class TestTurns : public QObject {
    Q_OBJECT

private slots:
    void turnChangeStoresAndLoadsTheColumns();
    void leaderLabel_data();
    void leaderLabel();
    void announcement_data();
    void announcement();
    void announcementClosesInTwoPhases();
    void throwDuringTheAnnouncementOrBetweenItsPhases_data();
    void throwDuringTheAnnouncementOrBetweenItsPhases();
};

namespace {

// Seat 1's turn ending with the hand 1 2 3 4 6 in Low Straight (30); the
// turn passes at the returned time.
long long lowStraightForSeat1(Game& g)
{
    g.personTurn({1, 2, 3, 4, 6}, {}, {1, 2, 3, 4, 6}, card::lowStraight);
    // Read after the turn has been played, so any time the throws took is already included. This
    // is a point on the game's clock and not a delay: callers subtract the current time before
    // advancing.
    return g.clock.now() + 1000;
}

} // namespace

void TestTurns::turnChangeStoresAndLoadsTheColumns()
{
    Game g;
    g.newGame();
    const long long change = lowStraightForSeat1(g);
    // Taken while seat 1's card is still on screen; the change replaces it with seat 2's.
    const QString finished = g.column();
    // One millisecond short of the change, the cell is already committed but the seat is still 1:
    // the commit takes effect at once and only the passing of the turn waits.
    g.advance(change - g.clock.now() - 1);
    QCOMPARE(g.window.look().state.current_player, short(1));
    QCOMPARE(g.window.look().state.cards[1][card::lowStraight].status, Module1::CellStatus::committed);
    g.advance(1);

    // A reference, not a copy, so the checks after seat 2's turn read the state as it is then.
    const Module1& s = g.window.look().state;
    QCOMPARE(s.current_player, short(2));
    QStringList stored;
    // Rows count from 1, so entry 0 of the texts is passed over.
    for (int r = 1; r <= Module1::rows; ++r)
        stored << card::texts(s.cards[1])[r];
    QCOMPARE(stored.join(u'|'), finished);
    QCOMPARE(g.column(), QStringList(Module1::rows, QString()).join(u'|'));
    for (int r = 1; r <= Module1::rows; ++r)
        QCOMPARE(g.window.look().t(r).backColor(), colors::white);
    QCOMPARE(g.window.look().player_name.caption(), QStringLiteral("Player 2"));
    QCOMPARE(g.window.look().player_nameA.caption(), QStringLiteral("Player 2"));
    QVERIFY(g.window.look().roller.enabled());

    // Waits out both phases, 2000 and 1000 ms, before seat 2 throws.
    g.advance(3000);
    g.personTurn({1, 1, 2, 5, 6}, {}, {1, 1, 2, 5, 6}, 1);
    QCOMPARE(g.window.look().t(1).backColor(), colors::committedGreen);
    g.advance(1000);
    QCOMPARE(s.current_player, short(1));
    // Two ones in row 1 make 2, stored with the leading blank that the cell shows.
    QCOMPARE(card::texts(s.cards[2])[1], QStringLiteral(" 2"));
    QCOMPARE(g.column(), finished);
    // Coming back, the card marks the one row seat 1 has committed in gold, not in the green it
    // had at the commit.
    for (int r = 1; r <= Module1::rows; ++r)
        QCOMPARE(g.window.look().t(r).backColor(), r == card::lowStraight ? colors::gold : colors::white);
}

void TestTurns::leaderLabel_data()
{
    QTest::addColumn<QList<int>>("first");  // seat 1's hand
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<QList<int>>("second"); // seat 2's hand; none: seat 2 has not played
    QTest::addColumn<int>("secondRow");
    QTest::addColumn<QString>("leader");

    const QList<int> none;
    QTest::newRow("seat 2 not played yet") << QList<int>{1, 2, 3, 4, 6} << 11 << none << 0 << "Player 1 (30)";
    // 1 2 3 5 6 is no Full House, so row 10 gives 0. That equals the total of a seat that has not
    // played, hence a draw.
    QTest::newRow("seat 1 scored 0 alone") << QList<int>{1, 2, 3, 5, 6} << 10 << none << 0 << "Draw";
    QTest::newRow("seat 2 ahead") << QList<int>{1, 1, 2, 3, 5} << 1 << QList<int>{1, 2, 3, 4, 6} << 11
                                  << "Player 2 (30)";
    QTest::newRow("equal totals") << QList<int>{1, 2, 3, 4, 6} << 11 << QList<int>{3, 4, 5, 6, 6} << 11 << "Draw";
    // Seat 1 has 3+3+3 = 9 and seat 2 has 1+1+2+3+3 = 10. Compared as text, "9" would come after
    // "10" and the wrong seat would lead.
    QTest::newRow("compared as numbers") << QList<int>{3, 3, 3, 1, 2} << 3 << QList<int>{1, 1, 2, 3, 3} << 15
                                         << "Player 2 (10)";
    // Five sixes give 50 in row 16, against 25 for the Full House in row 10.
    QTest::newRow("seat 1 ahead") << QList<int>{6, 6, 6, 6, 6} << 16 << QList<int>{6, 6, 6, 5, 5} << 10
                                  << "Player 1 (50)";
}

void TestTurns::leaderLabel()
{
    QFETCH(QList<int>, first);
    QFETCH(int, firstRow);
    QFETCH(QList<int>, second);
    QFETCH(int, secondRow);
    QFETCH(QString, leader);
    Game g;
    g.newGame();
    // Includes the second after the commit, so the label is read once the turn has passed.
    auto turn = [&g](const QList<int>& hand, int row) {
        g.playHand(hand, row);
        g.advance(1000);
    };
    turn(first, firstRow);
    // An empty hand stands for a seat that has not played. Otherwise the announcement has to
    // finish before seat 2 can throw.
    if (!second.isEmpty()) {
        g.advance(3000);
        turn(second, secondRow);
    }
    QCOMPARE(g.window.look().leader.caption(), leader);
}

void TestTurns::announcement_data()
{
    QTest::addColumn<bool>("seat2Computer");
    QTest::addColumn<int>("turnChanges");
    QTest::addColumn<int>("seat");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("sound");

    QTest::newRow("to a person in seat 2") << false << 1 << 2 << "gfx\\p2.gif" << "open sfx\\QRP2.wav";
    QTest::newRow("to a computer in seat 2") << true << 1 << 2 << "gfx\\p2.gif" << "open sfx\\QRP2.wav";
    QTest::newRow("back to seat 1 after a computer") << true << 2 << 1 << "gfx\\p1.gif" << "open sfx\\QRP1.wav";
    QTest::newRow("back to seat 1 after a person") << false << 2 << 1 << "gfx\\p1.gif" << "open sfx\\QRP1.wav";
}

void TestTurns::announcement()
{
    QFETCH(bool, seat2Computer);
    QFETCH(int, turnChanges);
    QFETCH(int, seat);
    QFETCH(QString, picture);
    QFETCH(QString, sound);
    Game g;
    g.newGame(false, seat2Computer);
    g.advance(lowStraightForSeat1(g) - g.clock.now());
    if (turnChanges == 2) {
        if (seat2Computer) {
            // Long enough for the computer's whole turn, yet it ends while the next announcement
            // is still up, as the checks below need. A change to the computer's pace may call for
            // another value.
            g.advance(9000);
        } else {
            g.advance(3000);
            g.personTurn({1, 1, 2, 5, 6}, {}, {1, 1, 2, 5, 6}, 1);
            g.advance(1000);
        }
    }

    const ary& w = g.window;
    QCOMPARE(w.look().state.current_player, short(seat));
    // Only the last three commands count: the device is closed before the new sound is opened and
    // played.
    QCOMPARE(g.media.log.mid(g.media.log.size() - 3), (QStringList{"close", sound, "play"}));
    QCOMPARE(w.look().player_anim.pictureFile(), picture);
    QVERIFY(w.look().player_anim.visible());
    QVERIFY(w.look().Picture2.visible());
    QCOMPARE(w.look().player_det.caption(), QStringLiteral("( ") + w.look().state.player_names[seat] + QStringLiteral(" )"));
    QVERIFY(w.look().p_anim_off.enabled());
    QCOMPARE(w.look().p_anim_off.interval(), 2000);
    QCOMPARE(w.look().comp_push.interval(), 2500);
    QCOMPARE(g.faces(), QStringLiteral("-----"));
    for (int n = 1; n <= Module1::dice; ++n)
        QVERIFY(!w.look().die_move(n).visible());
    // A person finds THROW DICE enabled already during the announcement; for a computer seat it
    // stays off.
    QCOMPARE(w.look().roller.enabled(), !w.look().state.is_computer[seat]);
}

void TestTurns::announcementClosesInTwoPhases()
{
    Game g;
    g.newGame();
    const long long change = lowStraightForSeat1(g);
    g.advance(change - g.clock.now());
    const ary& w = g.window;
    QList<bool> panelAtYields;
    // Notes whether the panel is visible each time the game yields to events, which shows the
    // order of steps inside a single tick of the clock.
    g.events.during = [&] { panelAtYields << w.look().Picture2.visible(); };

    g.advance(1999);
    QVERIFY(w.look().player_anim.visible());
    QVERIFY(panelAtYields.isEmpty());
    g.advance(1);
    // Two yields in the closing tick: one with the panel still up, one after it has gone.
    QCOMPARE(panelAtYields, (QList<bool>{true, false}));
    QVERIFY(!w.look().player_anim.visible());
    QCOMPARE(w.look().player_anim.pictureFile(), QString());
    QVERIFY(!w.look().Picture2.visible());
    for (int n = 1; n <= Module1::dice; ++n) {
        QVERIFY(w.look().die_move(n).visible());
        QCOMPARE(w.look().die_move(n).pictureFile(), media_names::facePictures[n]);
        QCOMPARE(w.look().die_move(n).left(), ary::home[n].left);
        QCOMPARE(w.look().die_move(n).top(), ary::home[n].top);
        QCOMPARE(w.look().h(n).backColor(), colors::grey);
    }
    QCOMPARE(w.look().throw_.caption(), QStringLiteral("0"));
    QVERIFY(w.look().p_anim_off.enabled());
    // One timer serves both phases. It runs 2000 ms, then 1000 ms, and is set back to 2000 when it
    // stops, ready for the next announcement.
    QCOMPARE(w.look().p_anim_off.interval(), 1000);
    QVERIFY(!w.look().comp_push.enabled());

    g.advance(999);
    QCOMPARE(w.look().throw_.caption(), QStringLiteral("0"));
    QVERIFY(!w.look().start_flash.enabled());
    g.advance(1);
    QCOMPARE(w.look().throw_.caption(), QStringLiteral("1"));
    QVERIFY(!w.look().p_anim_off.enabled());
    QCOMPARE(w.look().p_anim_off.interval(), 2000);
    QVERIFY(w.look().roller.enabled());
    QVERIFY(w.look().start_flash.enabled());
    for (int n = 1; n <= Module1::dice; ++n)
        QVERIFY(w.look().die(n).enabled());
}

void TestTurns::throwDuringTheAnnouncementOrBetweenItsPhases_data()
{
    QTest::addColumn<int>("throwAt");  // after the turn change
    QTest::addColumn<int>("phase2At"); // lands inside the roll

    // A throw at 500 closes the announcement early, so the second phase comes 1000 ms after the
    // throw, at 1500.
    QTest::newRow("during the announcement") << 500 << 1500;
    // Here the announcement closed by itself at 2000, so the second phase stays due at 3000
    // whatever the throw does.
    QTest::newRow("between the two phases") << 2500 << 3000;
}

void TestTurns::throwDuringTheAnnouncementOrBetweenItsPhases()
{
    QFETCH(int, throwAt);
    QFETCH(int, phase2At);
    Game g;
    g.newGame();
    const long long change = lowStraightForSeat1(g);
    g.advance(change - g.clock.now() + throwAt);
    const ary& w = g.window;
    // Set before the click. Where the panel blocks that click, the faces remain for computerThrow.
    g.random.faces({2, 2, 2, 5, 6});
    g.click(g.window.look().roller);
    if (throwAt < turn_timing::announcementMs) {
        // The panel covers THROW DICE from a person; only a throw past the
        // input, as the computer's, starts under it.
        QVERIFY(w.look().Picture2.visible());
        QCOMPARE(w.look().state.throw_count, short(0));
        g.window.setUp().computerThrow();
    }
    QVERIFY(!w.look().Picture2.visible());
    QVERIFY(!w.look().player_anim.visible());
    for (int n = 1; n <= Module1::dice; ++n)
        QVERIFY(w.look().die_move(n).visible());

    g.advance(phase2At - throwAt - 1);
    QVERIFY(w.look().p_anim_off.enabled());
    g.advance(1);
    QVERIFY(!w.look().p_anim_off.enabled());
    QCOMPARE(w.look().p_anim_off.interval(), 2000);
    // The second phase falls into the roll: it sets the caption and stops its timer, but die 1
    // keeps spinning and neither THROW DICE nor the flashing comes on early.
    QCOMPARE(w.look().throw_.caption(), QStringLiteral("1"));
    QCOMPARE(w.look().die_move(1).pictureFile(), QStringLiteral("gfx\\spinner.gif"));
    QVERIFY(!w.look().roller.enabled());
    QVERIFY(!w.look().start_flash.enabled());

    // Moves to 1250 ms after the throw, when the dice have settled: 250 ms more in the first case,
    // 750 in the second.
    g.advance(throwAt + 1250 - phase2At);
    QCOMPARE(g.faces(), QStringLiteral("22256"));
    QVERIFY(w.look().roller.enabled());
    QVERIFY(w.look().start_flash.enabled());
    QVERIFY(w.look().hold_timer.enabled());

    // The three twos are held, and the two dice thrown again complete five of a kind, worth 50.
    g.hold({1, 2, 3});
    g.throwDice({2, 2});
    QCOMPARE(g.faces(), QStringLiteral("22222"));
    QCOMPARE(w.look().t(card::fiveOfAKind).backColor(), colors::red);
    // Ten seconds with no input: nothing left over from the announcement may switch THROW DICE or
    // the flashing back on.
    g.advance(10000);
    QVERIFY(!w.look().roller.enabled());
    QVERIFY(!w.look().start_flash.enabled());
    QCOMPARE(w.look().state.throw_count, short(0));
    QCOMPARE(w.look().t(card::fiveOfAKind).caption(), QStringLiteral("50"));
}

// Makes no application object, so no event loop runs, and time passes only on the game's own
// clock.
QTEST_APPLESS_MAIN(TestTurns)
#include "test_turns.moc"
