/*
 * Checks the dice half of a turn, from the throw through holding to the offers on the card. The
 * offer rules run once as plain functions and once through a whole game, against one shared table.
 * The other tests build a fresh Game, queue the faces or draws it will use, click or press
 * controls, and move its clock forward by hand, so timing is checked to the millisecond. Results
 * are read back from the window's controls, its state and the log of sounds. Queue the faces
 * before the click that starts a roll, and clear the log before the action whose sounds are
 * compared.
 */
#include "game.h"

#include "rules/card.h"
#include "rules/offers.h"

#include <QTest>

// Throwing, holding and the offers the hand makes on the card.
class TestDice : public QObject {
    Q_OBJECT

private slots:
    void offers_data();
    void offers();
    // Shares one table between the two tests, so a new hand is checked both in the bare rules and
    // on a person's card.
    void offersOnTheCard_data() { offers_data(); }
    void offersOnTheCard();
    void computerOffersLeaveTheCardClosed();

    void rollTicksEvery250ms();
    void firstThrowRestsInPlace();
    void heldDiceStayHomeWithTheirFaces();
    void facesComeFromTheDraws();
    void allFiveHeldChangesNothing();
    void throwClosesTheAnnouncement_data();
    void throwClosesTheAnnouncement();

    void clickTogglesInTheHoldingPhase();
    void clickOutsideTheHoldingPhaseHoldsNothing();
    void lampsFlashWhileHoldingIsOpen();
    void diePicturePressHoldsOnlyInAPersonsHoldingPhase();
    void boardPressHoldsTheDieItLandsOn_data();
    void boardPressHoldsTheDieItLandsOn();

    void cardClosedAfterNewGameUntilTheNextOffers();
    void computerFirstSeatGetsNoThrowButton();
};

namespace {

using Cells = QMap<int, QString>; // card row -> text
// The log entries of one throw, in order. Tests compare them with the whole log, so an extra or
// missing entry fails too.
const QStringList rollSound{QStringLiteral("close"), QStringLiteral("open sfx\\QRRD.wav"), QStringLiteral("play")};
const QString clickSound = QStringLiteral("sound sfx\\QR001.wav");
const QString spinner = QStringLiteral("gfx\\spinner.gif");

// How far a free die slides per tick, and where it lands after a whole roll.
constexpr std::array<ary::Point, 6> slide{{{0, 0}, {-50, -50}, {50, -50}, {-60, 40}, {30, 60}, {70, 30}}};
// Each entry is the die's home plus five slides: die 1 slides (-50, -50) per tick and ends 250
// left of and 250 above its home. Entry 0 is a filler, as dice are numbered from 1. A change to
// the slide, the homes or the number of ticks must be carried over here.
constexpr std::array<ary::Point, 6> rest{{{0, 0}, {1430, 950}, {3130, 950}, {660, 2480}, {2310, 2940}, {3710, 2550}}};

// Turns the cells into one line, so a failed comparison prints whole cards instead of just saying
// that two maps differ. QMap walks its keys in ascending order, so equal maps give equal text
// whatever the order of insertion. The quotes make a leading space visible: {1, " 2"}, {15, "9"}
// becomes t_1=' 2' t_15='9'.
QString describe(const Cells& cells)
{
    QStringList parts;
    for (auto [row, text] : cells.asKeyValueRange())
        parts << QStringLiteral("t_%1='%2'").arg(row).arg(text);
    return parts.join(u' ');
}

QString picture(int face)
{
    return QStringLiteral("gfx\\%1.gif").arg(face);
}

// A failed QCOMPARE returns from this helper only: the test is marked as failed, but the caller's
// loop goes on to the next die.
void comparePosition(const AnimatedPicture& p, ary::Point expected)
{
    QCOMPARE(p.left(), expected.left);
    QCOMPARE(p.top(), expected.top);
}

// Qt 6 counts in qsizetype; the cast lets QCOMPARE set the result against a plain int.
int count(const QStringList& log, const QString& entry)
{
    return int(log.count(entry));
}

} // namespace

// Each row gives five faces in die order, the card rows already filled, and the text expected in
// each row that gets an offer. A row left out of the expected cells must get none, so the cells
// have to be complete. The leading space in rows 1 to 6 is part of the text.
void TestDice::offers_data()
{
    QTest::addColumn<QList<int>>("hand");
    QTest::addColumn<QList<int>>("filled");
    QTest::addColumn<Cells>("expected");

    // Five equal dice also count as three and four of a kind, both worth the sum 15, but not as a
    // full house: row 10 stays without an offer.
    QTest::newRow("3 3 3 3 3") << QList<int>{3, 3, 3, 3, 3} << QList<int>{}
                               << Cells{{3, " 15"}, {13, "15"}, {14, "15"}, {15, "15"}, {16, "50"}};
    // Five in sequence satisfy both straights, so 30 and 40 are offered together.
    QTest::newRow("1 2 3 4 5") << QList<int>{1, 2, 3, 4, 5} << QList<int>{}
                               << Cells{{1, " 1"}, {2, " 2"}, {3, " 3"}, {4, " 4"}, {5, " 5"},
                                        {11, "30"}, {12, "40"}, {15, "15"}};
    // Row 13 takes the sum of all five dice, 18 + 10 = 28, not just the three sixes.
    QTest::newRow("6 6 6 5 5") << QList<int>{6, 6, 6, 5, 5} << QList<int>{}
                               << Cells{{5, " 10"}, {6, " 18"}, {10, "25"}, {13, "28"}, {15, "28"}};
    QTest::newRow("4 4 4 4 2") << QList<int>{4, 4, 4, 4, 2} << QList<int>{}
                               << Cells{{2, " 2"}, {4, " 16"}, {13, "18"}, {14, "18"}, {15, "18"}};
    // The 1 stands apart from the run 3 to 6, so only the straight of four is offered; Chance is 1
    // + 3 + 4 + 5 + 6 = 19.
    QTest::newRow("1 3 4 5 6") << QList<int>{1, 3, 4, 5, 6} << QList<int>{}
                               << Cells{{1, " 1"}, {3, " 3"}, {4, " 4"}, {5, " 5"}, {6, " 6"},
                                        {11, "30"}, {15, "19"}};
    // The second 4 must not break the run 1 to 4; it only raises row 4 to 8 and the sum to 14.
    QTest::newRow("1 2 3 4 4") << QList<int>{1, 2, 3, 4, 4} << QList<int>{}
                               << Cells{{1, " 1"}, {2, " 2"}, {3, " 3"}, {4, " 8"}, {11, "30"}, {15, "14"}};
    // Five different faces are not enough: the missing 4 leaves runs of three and two, and so no
    // straight.
    QTest::newRow("1 2 3 5 6") << QList<int>{1, 2, 3, 5, 6} << QList<int>{}
                               << Cells{{1, " 1"}, {2, " 2"}, {3, " 3"}, {5, " 5"}, {6, " 6"}, {15, "17"}};
    // Two pairs make neither a full house nor three of a kind.
    QTest::newRow("1 1 2 2 3") << QList<int>{1, 1, 2, 2, 3} << QList<int>{}
                               << Cells{{1, " 2"}, {2, " 4"}, {3, " 3"}, {15, "9"}};
    QTest::newRow("high straight 2..6, in any order")
        << QList<int>{6, 2, 5, 3, 4} << QList<int>{}
        << Cells{{2, " 2"}, {3, " 3"}, {4, " 4"}, {5, " 5"}, {6, " 6"}, {11, "30"}, {12, "40"}, {15, "20"}};
    QTest::newRow("low straight 3..6 with a pair")
        << QList<int>{3, 4, 5, 6, 3} << QList<int>{}
        << Cells{{3, " 6"}, {4, " 4"}, {5, " 5"}, {6, " 6"}, {11, "30"}, {15, "21"}};
    QTest::newRow("full house low") << QList<int>{2, 3, 2, 3, 3} << QList<int>{}
                                    << Cells{{2, " 4"}, {3, " 9"}, {10, "25"}, {13, "13"}, {15, "13"}};
    QTest::newRow("five sixes") << QList<int>{6, 6, 6, 6, 6} << QList<int>{}
                                << Cells{{6, " 30"}, {13, "30"}, {14, "30"}, {15, "30"}, {16, "50"}};
    // With rows 16 and 3 filled, a further five of a kind earns nothing extra: what is left is the
    // plain sum of 15 in rows 13, 14 and 15.
    QTest::newRow("five of a kind once filled") << QList<int>{3, 3, 3, 3, 3} << QList<int>{16, 3}
                                                << Cells{{13, "15"}, {14, "15"}, {15, "15"}};
    QTest::newRow("filled straights and full house")
        << QList<int>{6, 6, 6, 5, 5} << QList<int>{10, 13, 6}
        << Cells{{5, " 10"}, {15, "28"}};
    QTest::newRow("only Chance left") << QList<int>{1, 1, 2, 2, 3} << QList<int>{1, 2, 3}
                                      << Cells{{15, "9"}};
    // Chance is filled as well here, so the hand ends with no offer at all, and the expected cells
    // are empty.
    QTest::newRow("nothing qualifies") << QList<int>{1, 1, 2, 2, 3} << QList<int>{1, 2, 3, 15} << Cells{};
}

// Runs the rules without a window: the faces are counted, the offers are made for the open rows,
// and each offer is turned into the text the card would show.
void TestDice::offers()
{
    QFETCH(QList<int>, hand);
    QFETCH(QList<int>, filled);
    QFETCH(Cells, expected);

    // Dice are numbered from 1, so the array has a spare element 0 and die n takes hand[n - 1].
    std::array<short, Module1::dice + 1> faces{};
    for (int n = 1; n <= Module1::dice; ++n)
        faces[n] = short(hand[n - 1]);
    evaluation::Rows open;
    open.set(); // computed rows included: they must never get an offer
    for (int r : filled)
        open.reset(r);
    const evaluation::Offers made = evaluation::offers(evaluation::count(faces), open);

    Cells got;
    // Walks the computed rows too, so an offer made there by mistake appears as an extra cell and
    // fails the comparison.
    for (int r = 1; r <= Module1::rows; ++r) {
        if (made[r] != evaluation::noOffer)
            got[r] = card::cellText(r, made[r]);
    }
    QCOMPARE(describe(got), describe(expected));
}

// The same hands landing on a person's card at the end of a real turn.
void TestDice::offersOnTheCard()
{
    QFETCH(QList<int>, hand);
    QFETCH(QList<int>, filled);
    QFETCH(Cells, expected);

    Game g;
    g.newGame();
    // Filled rows hold 0, which can be told from an empty cell, so the checks below see whether an
    // offer overwrote them.
    for (int r : filled)
        g.lockRow(r, QStringLiteral("0"));
    // Each computed row is given its own number as its value. After the throws it must still show
    // that number on white, which proves that no offer touched it.
    for (int r : card::computedRows)
        g.window.setUp().state.card()[r] = {Module1::CellStatus::locked, short(r)};
    g.window.setUp().show();
    // Offers come after the second throw only. The first is a throw of five ones, and the card
    // must still be closed to presses after it.
    g.throwDice({1, 1, 1, 1, 1});
    QVERIFY(!g.window.look().Image1.enabled());
    g.throwDice({hand[0], hand[1], hand[2], hand[3], hand[4]});

    Cells offered;
    for (int r : card::scoringRows) {
        const Label& cell = g.window.look().t(r);
        if (filled.contains(r)) {
            QCOMPARE(cell.caption(), QStringLiteral("0"));
            QCOMPARE(cell.backColor(), colors::gold);
        } else if (cell.backColor() == colors::red) {
            // Red marks an offer. Gathering the red cells and comparing them as a whole catches
            // both an offer that is missing and one too many.
            offered[r] = cell.caption();
        } else {
            QCOMPARE(cell.caption(), QString());
            QCOMPARE(cell.backColor(), colors::white);
        }
    }
    QCOMPARE(describe(offered), describe(expected));
    for (int r : card::computedRows) {
        QCOMPARE(g.window.look().t(r).caption(), QString::number(r));
        QCOMPARE(g.window.look().t(r).backColor(), colors::white);
    }
    QVERIFY(g.window.look().Image1.enabled());
}

void TestDice::computerOffersLeaveTheCardClosed()
{
    Game g;
    g.newGame(true, false);
    // The computer waits 2500 ms, rolls for 1250, takes 1500 over its holds and rolls for 1250
    // again: 6500 ms bring it to the moment before it picks a row. The offers then show in red as
    // for a person, but a press on the card must not choose for it.
    g.advance(2500 + 1250 + 1500 + 1250); // first throw, holds, second throw
    QVERIFY(g.window.look().comp_choose.enabled());
    QCOMPARE(g.window.look().t(card::chance).backColor(), colors::red);
    QVERIFY(!g.window.look().Image1.enabled());
}

void TestDice::rollTicksEvery250ms()
{
    Game g;
    g.newGame();
    const long long start = g.clock.now();
    g.random.faces({6, 5, 4, 3, 2});
    g.click(g.window.look().roller);
    QVERIFY(g.window.look().Timer1.enabled());
    // Pass 0 checks the dice at home before any time has gone by. Each later pass stops 1 ms short
    // of the tick to see that die 1 has not moved yet, then adds that millisecond: at 249 ms it is
    // still at home, at 250 ms it is (-50, -50) away.
    for (int tick = 0; tick <= 5; ++tick) {
        if (tick > 0) {
            g.advance(249);
            comparePosition(g.window.look().die_move(1), {ary::home[1].left + (tick - 1) * slide[1].left,
                                                   ary::home[1].top + (tick - 1) * slide[1].top});
            g.advance(1);
        }
        for (int n = 1; n <= Module1::dice; ++n)
            comparePosition(g.window.look().die_move(n), {ary::home[n].left + tick * slide[n].left,
                                                   ary::home[n].top + tick * slide[n].top});
        // Until the fifth tick the labels keep the new game's 12345 and the pictures spin; the
        // thrown faces appear with the last tick only.
        if (tick < 5) {
            QCOMPARE(g.faces(), QStringLiteral("12345"));
            for (int n = 1; n <= Module1::dice; ++n)
                QCOMPARE(g.window.look().die_move(n).pictureFile(), spinner);
        }
    }
    QCOMPARE(g.clock.now() - start, 1250);
    QCOMPARE(g.faces(), QStringLiteral("65432"));
    QVERIFY(!g.window.look().Timer1.enabled());
    // The count must be back at zero, so that the next roll runs its full five ticks.
    QCOMPARE(g.window.look().state.roll_ticks, short(0));
}

void TestDice::firstThrowRestsInPlace()
{
    Game g;
    g.newGame();
    g.media.log.clear();
    // The generator is reseeded once per throw, when the roll ends: the count is unchanged at 1249
    // ms and one higher at 1250.
    const int reseeds = g.random.reseeds;
    g.random.faces({2, 6, 1, 5, 3});
    g.click(g.window.look().roller);
    QCOMPARE(g.media.log, rollSound);
    QCOMPARE(g.window.look().throw_.caption(), QStringLiteral("1"));
    g.advance(1249);
    QCOMPARE(g.random.reseeds, reseeds);
    g.advance(1);
    QCOMPARE(g.random.reseeds, reseeds + 1);

    const QList<int> faces{2, 6, 1, 5, 3};
    for (int n = 1; n <= Module1::dice; ++n) {
        comparePosition(g.window.look().die_move(n), rest[n]);
        QCOMPARE(g.window.look().die_move(n).pictureFile(), picture(faces[n - 1]));
        QCOMPARE(g.window.look().die(n).backColor(), colors::white);
    }
    QCOMPARE(g.window.look().throw_.caption(), QStringLiteral("1"));
    // The first throw opens the holding phase: dice may be held, the second throw is available,
    // and both flashing timers run.
    QVERIFY(g.window.look().state.hold_enabled);
    QVERIFY(g.window.look().roller.enabled());
    QVERIFY(g.window.look().start_flash.enabled());
    QVERIFY(g.window.look().hold_timer.enabled());
}

// The free dice are drawn in die order, one draw each; held dice draw nothing.
void TestDice::heldDiceStayHomeWithTheirFaces()
{
    Game g;
    g.newGame();
    g.throwDice({3, 3, 3, 6, 6});
    g.hold({1, 4});
    g.media.log.clear();
    // Just three draws are queued for the free dice 2, 3 and 5. With die 1 held at 3 and die 4 at
    // 6, the hand becomes 3 1 4 6 5.
    g.random.faces({1, 4, 5});
    g.click(g.window.look().roller);
    QCOMPARE(g.window.look().throw_.caption(), QStringLiteral("2"));
    QCOMPARE(g.media.log, rollSound);
    // The click brings the free dice back home from where the first throw left them and closes all
    // the labels while the roll runs.
    for (int n = 1; n <= Module1::dice; ++n) {
        comparePosition(g.window.look().die_move(n), ary::home[n]);
        QVERIFY(!g.window.look().die(n).enabled());
    }
    QCOMPARE(g.window.look().die_move(1).pictureFile(), picture(3));
    QCOMPARE(g.window.look().die_move(4).pictureFile(), picture(6));
    for (int n : {2, 3, 5})
        QCOMPARE(g.window.look().die_move(n).pictureFile(), spinner);

    g.advance(1250);
    // An empty queue proves that the held dice used none of the draws.
    QVERIFY(g.random.draws.empty());
    QCOMPARE(g.faces(), QStringLiteral("31465"));
    comparePosition(g.window.look().die_move(1), ary::home[1]);
    comparePosition(g.window.look().die_move(4), ary::home[4]);
    for (int n : {2, 3, 5})
        comparePosition(g.window.look().die_move(n), rest[n]);
    const QList<int> faces{3, 1, 4, 6, 5};
    for (int n = 1; n <= Module1::dice; ++n) {
        QCOMPARE(g.window.look().die_move(n).pictureFile(), picture(faces[n - 1]));
        QCOMPARE(g.window.look().die(n).backColor(), colors::white);
    }
    QCOMPARE(g.window.look().throw_.caption(), QStringLiteral("2"));
    // After the second throw there is nothing more to hold or throw: the turn waits for a row.
    QVERIFY(!g.window.look().state.hold_enabled);
    QVERIFY(!g.window.look().roller.enabled());
    g.pressRow(card::chance);
    QCOMPARE(g.window.look().throw_.caption(), QStringLiteral("2"));
}

void TestDice::facesComeFromTheDraws()
{
    Game g;
    g.newGame();
    // The expected faces follow from the whole part of six times the draw, plus one: 0.0 gives 1,
    // 0.2 gives 1.2 and so 2, 0.5 gives 4, 0.7 gives 4.2 and so 5, and 0.999999 stays just below
    // the limit and gives 6.
    g.random.draws = {0.0, 0.2, 0.5, 0.7, 0.999999};
    g.click(g.window.look().roller);
    g.advance(1250);
    QCOMPARE(g.faces(), QStringLiteral("12456"));
    for (int i = 0; i < 20; ++i) {
        g.throwDice({}); // seeded draws
        for (int n = 1; n <= Module1::dice; ++n) {
            const int face = g.window.look().die(n).caption().toInt();
            QVERIFY2(face >= 1 && face <= 6, qPrintable(g.faces()));
        }
    }
}

void TestDice::allFiveHeldChangesNothing()
{
    Game g;
    g.newGame();
    g.throwDice({6, 2, 4, 5, 3});
    g.hold({1, 2, 3, 4, 5});
    g.media.log.clear();
    // This draw is bait: it must still be in the queue at the end, as a roll with no free die
    // draws nothing.
    g.random.faces({1});
    g.click(g.window.look().roller);
    QVERIFY(g.media.log.isEmpty());
    // Even with nothing moving, the roll takes its five ticks. Each pass looks before it advances,
    // so the straight must be missing at 0, 250, 500, 750 and 1000 ms and is offered at 1250.
    for (int tick = 1; tick <= 5; ++tick) {
        for (int n = 1; n <= Module1::dice; ++n) {
            comparePosition(g.window.look().die_move(n), ary::home[n]);
            QVERIFY(g.window.look().die_move(n).pictureFile() != spinner);
        }
        QCOMPARE(g.window.look().t(card::highStraight).caption(), QString());
        g.advance(250);
    }
    QCOMPARE(g.faces(), QStringLiteral("62453"));
    QCOMPARE(g.random.draws.size(), std::size_t(1));
    QCOMPARE(g.window.look().t(card::highStraight).caption(), QStringLiteral("40"));
    QCOMPARE(g.window.look().t(card::highStraight).backColor(), colors::red);
    for (int n = 1; n <= Module1::dice; ++n)
        QCOMPARE(g.window.look().die(n).backColor(), colors::white);
    QVERIFY(g.media.log.isEmpty());
}

void TestDice::throwClosesTheAnnouncement_data()
{
    QTest::addColumn<bool>("announcing");
    QTest::newRow("announcement timer running") << true;
    QTest::newRow("announcement timer stopped") << false;
}

void TestDice::throwClosesTheAnnouncement()
{
    QFETCH(bool, announcing);
    Game g;
    g.newGame();
    ary& w = g.window;
    // Puts the window into an announcement by hand: panel and animation shown, dice hidden, and
    // the timer running or not as the row says.
    w.setUp().state.phase = Module1::Phase::announcement;
    w.setUp().control(w.look().Picture2).setVisible(true);
    w.setUp().control(w.look().player_anim).setPictureFile(QStringLiteral("gfx\\p1.gif"));
    w.setUp().control(w.look().player_anim).setVisible(true);
    for (int n = 1; n <= Module1::dice; ++n)
        w.setUp().control(w.look().die_move(n)).setVisible(false);
    w.setUp().p_anim_off.setEnabled(announcing);

    g.random.faces({4, 4, 4, 4, 4});
    // The panel covers THROW DICE from a person: only a throw past the input reaches it.
    input_gate::pressOn(w.look().roller, 1, 1, 1, 0);
    // The press was refused, so the queued fours are still there for the throw that follows.
    QVERIFY(w.look().Picture2.visible());
    w.setUp().computerThrow();
    QVERIFY(!w.look().Picture2.visible());
    QVERIFY(!w.look().player_anim.visible());
    QCOMPARE(w.look().player_anim.pictureFile(), QString());
    for (int n = 1; n <= Module1::dice; ++n)
        QVERIFY(w.look().die_move(n).visible());
    // The throw closes the panel itself and leaves the timer as it was, whether running or
    // stopped.
    QCOMPARE(w.look().p_anim_off.interval(), 1000);
    QCOMPARE(w.look().p_anim_off.enabled(), announcing);
    g.advance(1250);
    QCOMPARE(g.faces(), QStringLiteral("44444"));
}

void TestDice::clickTogglesInTheHoldingPhase()
{
    Game g;
    g.newGame();
    g.throwDice({1, 2, 3, 4, 5});
    g.media.log.clear();
    g.hold({2});
    QCOMPARE(g.window.look().die(2).backColor(), colors::red);
    g.hold({2});
    QCOMPARE(g.window.look().die(2).backColor(), colors::white);
    // Releasing a die sounds the same click as holding it.
    QCOMPARE(g.media.log, (QStringList{clickSound, clickSound}));
}

void TestDice::clickOutsideTheHoldingPhaseHoldsNothing()
{
    Game g;
    g.newGame();
    g.media.log.clear();
    g.hold({1, 2, 3, 4, 5}); // before the first throw
    // Before the first throw the labels do take clicks, so each of the five sounds, yet no die is
    // held.
    QCOMPARE(count(g.media.log, clickSound), 5);
    for (int n = 1; n <= Module1::dice; ++n)
        QCOMPARE(g.window.look().die(n).backColor(), colors::white);

    g.throwDice({1, 2, 3, 4, 5});
    g.throwDice({1, 2, 3, 4, 5});
    g.media.log.clear();
    g.hold({3}); // evaluated, waiting for the row: the labels take no click
    QVERIFY(g.media.log.isEmpty());
    QCOMPARE(g.window.look().die(3).backColor(), colors::white);

    // A held die's label takes none either: the die stays held.
    g.window.setUp().state.held[4] = true;
    g.window.setUp().show();
    g.hold({4});
    QVERIFY(g.media.log.isEmpty());
    QCOMPARE(g.window.look().die(4).backColor(), colors::red);
}

void TestDice::lampsFlashWhileHoldingIsOpen()
{
    Game g;
    g.newGame();
    g.throwDice({1, 2, 3, 4, 5});
    // Returns a bool rather than checking inside, so that a failure is reported at the line of the
    // test that asked.
    const auto lamps = [&g](Color expected) {
        for (int n = 1; n <= Module1::dice; ++n) {
            if (g.window.look().h(n).backColor() != expected)
                return false;
        }
        return true;
    };
    QVERIFY(lamps(colors::grey));
    g.advance(349);
    QVERIFY(lamps(colors::grey));
    g.advance(1);
    QVERIFY(lamps(colors::red));
    g.advance(350);
    // From the first change on, the lamps swap every 350 ms: red at 350, dark grey at 700, red
    // again at 1050. Plain grey is the resting colour, which the next throw restores.
    QVERIFY(lamps(colors::darkGrey));
    g.advance(350);
    QVERIFY(lamps(colors::red));

    g.click(g.window.look().roller);
    QVERIFY(lamps(colors::grey));
    QVERIFY(!g.window.look().hold_timer.enabled());
    // Long enough for the 1250 ms roll and for several flashes, had the timer been left running.
    g.advance(3000);
    QVERIFY(lamps(colors::grey));
}

// A press on a die picture acts like a click on its value, without the sound,
// and only while a person may hold.
void TestDice::diePicturePressHoldsOnlyInAPersonsHoldingPhase()
{
    // Calls the focus handler directly, as that is where a die picture receives its press.
    const auto pressAll = [](Game& g) {
        for (int n = 1; n <= Module1::dice; ++n)
            g.window.look().die_move(n).onGotFocus();
    };
    Game g;
    g.newGame();
    pressAll(g); // before the first throw
    for (int n = 1; n <= Module1::dice; ++n)
        QCOMPARE(g.window.look().die(n).backColor(), colors::white);

    g.throwDice({1, 2, 3, 4, 5});
    g.media.log.clear();
    pressAll(g);
    for (int n = 1; n <= Module1::dice; ++n)
        QCOMPARE(g.window.look().die(n).backColor(), colors::red);
    pressAll(g);
    for (int n = 1; n <= Module1::dice; ++n)
        QCOMPARE(g.window.look().die(n).backColor(), colors::white);
    QVERIFY(g.media.log.isEmpty());

    g.click(g.window.look().roller); // the second roll: the labels are closed
    pressAll(g);
    for (int n = 1; n <= Module1::dice; ++n)
        QCOMPARE(g.window.look().die(n).backColor(), colors::white);

    Game c;
    c.newGame(true, false);
    c.advance(2500 + 1250); // the computer's holding phase
    // The holding phase is open here just as for a person, so the refusal must come from whose
    // turn it is and not from the phase.
    QVERIFY(c.window.look().hold_timer.enabled());
    QVERIFY(c.window.look().state.hold_enabled);
    pressAll(c);
    for (int n = 1; n <= Module1::dice; ++n)
        QCOMPARE(c.window.look().die(n).backColor(), colors::white);
}

void TestDice::boardPressHoldsTheDieItLandsOn_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("held"); // 0: none
    // Die 1 rests at (1430, 950), 1125 twips square: its picture takes the
    // press from its top left edge to just short of its far edges.
    QTest::newRow("inside") << 1431.0 << 951.0 << 1;
    // One twip inside both far edges: 1430 + 1125 - 1 = 2554 and 950 + 1125 - 1 = 2074.
    QTest::newRow("far corner inside") << 2554.0 << 2074.0 << 1;
    QTest::newRow("on the left edge") << 1430.0 << 1500.0 << 1;
    // 950 + 1125 = 2075 is the first position below the die, so nothing is held.
    QTest::newRow("on the bottom edge") << 2000.0 << 2075.0 << 0;
    QTest::newRow("on die 2") << 3200.0 << 1000.0 << 2;
}

void TestDice::boardPressHoldsTheDieItLandsOn()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, held);
    Game g;
    g.newGame();
    g.throwDice({1, 2, 3, 4, 5});
    input_gate::pressOn(g.window.look().Picture3, x, y, 1, 0);
    // Checks all five dice, so a press that holds a second die fails as well; with held at 0, no
    // die may be red.
    for (int n = 1; n <= Module1::dice; ++n)
        QCOMPARE(g.window.look().die(n).backColor() == colors::red, n == held);
}

void TestDice::cardClosedAfterNewGameUntilTheNextOffers()
{
    Game g;
    g.newGame();
    g.throwDice({1, 2, 3, 4, 5});
    g.throwDice({1, 2, 3, 4, 5});
    QVERIFY(g.window.look().Image1.enabled());
    // Starting over during a game asks first; the queued answer agrees, and exactly one question
    // must have been shown.
    g.dialogs.answers.push_back(true);
    g.newGame();
    QCOMPARE(g.dialogs.shown.size(), std::size_t(1));
    QVERIFY(!g.window.look().Image1.enabled());
    g.throwDice({6, 6, 6, 6, 6});
    // The card left open by the old game must stay closed through the new game's first throw and
    // open with the offers after the second.
    QVERIFY(!g.window.look().Image1.enabled());
    g.throwDice({6, 6, 6, 6, 6});
    QVERIFY(g.window.look().Image1.enabled());
    QCOMPARE(g.window.look().t(card::fiveOfAKind).caption(), QStringLiteral("50"));
}

// A game abandoned in a person's holding phase, THROW DICE live and flashing,
// then restarted with the computer first.
void TestDice::computerFirstSeatGetsNoThrowButton()
{
    Game g;
    g.newGame();
    g.throwDice({1, 2, 3, 4, 5});
    g.advance(500);
    // The restart is timed to catch the button in its flash colour, so the white expected below
    // shows that the colour was reset and not just the timer stopped.
    QCOMPARE(g.window.look().roller.backColor(), colors::pink);
    g.dialogs.answers.push_back(true);
    g.newGame(true, false);
    ary& w = g.window;
    QVERIFY(!w.look().roller.enabled());
    QVERIFY(!w.look().start_flash.enabled());
    QCOMPARE(w.look().roller.backColor(), colors::white);
    for (int n = 1; n <= Module1::dice; ++n)
        QVERIFY(!w.look().die(n).enabled());
    // The computer's first throw starts at 2500 ms exactly, with no press from a person.
    g.advance(2499);
    QVERIFY(!w.look().Timer1.enabled());
    g.advance(1);
    QVERIFY(w.look().Timer1.enabled());
    QCOMPARE(w.look().throw_.caption(), QStringLiteral("1"));
}

// The tests run without an application object: time comes from the game's own clock, so no event
// loop is needed.
QTEST_APPLESS_MAIN(TestDice)
#include "test_dice.moc"
