/*
 * Drives the computer seat at three levels: the plain hold and row functions, ClassicStrategy on a
 * built game state, and the whole window under a scripted clock and dice. The table-driven
 * decision tests run one hand through all three and expect the same answer. The timing tests use
 * arrivesAt to pin the steps of a turn to the millisecond, and spies to show that a person's
 * controls are not enabled while the computer plays. Draws have to be scripted before the throw
 * that uses them.
 */
#include "game.h"

#include "classic/classic_strategy.h"
#include "classic/hold_strategy.h"
#include "classic/row_choice.h"
#include "media/media_names.h"
#include "rules/card.h"
#include "rules/offers.h"

#include <QTest>

// The computer seat: which dice it holds, which row it takes, and the pace
// of its turn on the clock.
class TestComputer : public QObject {
    Q_OBJECT

private slots:
    void holds_data();
    void holds();
    void rowChoice_data();
    void rowChoice();
    void pressFallsInsideTheChosenCell_data();
    void pressFallsInsideTheChosenCell();
    void timelineOfOneTurn();
    void holdDecisionOnlyInTheHoldingPhase();
    void newGameDuringAComputerTurn_data();
    void newGameDuringAComputerTurn();
    void wholeComputerGame();
};

namespace {

// Dice are numbered from 1 while the text counts from 0, so element 0 of the hand stays 0 and die
// 1 takes the first character.
evaluation::Hand facesOf(const QString& hand)
{
    evaluation::Hand v{};
    for (int n = 1; n <= Module1::dice; ++n)
        v[n] = short(hand[n - 1].digitValue());
    return v;
}

// Scripts the draws that make the free dice show these faces.
void script(Game& g, const QString& faces)
{
    for (QChar f : faces)
        g.random.faces({f.digitValue()});
}

// Notes whether anything ever enables the control it watches.
struct EnableSpy : ControlView {
    // The control keeps a pointer to this view until the destructor detaches it, so the control
    // must outlive the spy and the spy must not move; PersonControls therefore holds its spies by
    // unique_ptr.
    explicit EnableSpy(Control& c) : control(c) { control.attach(this); }
    ~EnableSpy() override { control.attach(nullptr); }
    void refresh(Prop changed) override
    {
        // Only a change that leaves the control enabled counts. A control that was enabled before
        // the spy came, or that is being disabled, adds nothing.
        if (changed == Prop::Enabled && control.enabled())
            ++enabled;
    }
    Control& control;
    int enabled = 0;
};

// Watches every control a person plays with.
struct PersonControls {
    // A spy is a view of the control: it attaches to the window's own.
    static std::unique_ptr<EnableSpy> spy(ary& w, const Control& c)
    {
        return std::make_unique<EnableSpy>(w.setUp().control(c));
    }

    explicit PersonControls(ary& w)
        : spies{spy(w, w.look().roller), spy(w, w.look().Image1),
                spy(w, w.look().die_1), spy(w, w.look().die_2),
                spy(w, w.look().die_3), spy(w, w.look().die_4),
                spy(w, w.look().die_5)}
    {
    }
    int enabled() const
    {
        int n = 0;
        for (const auto& s : spies)
            n += s->enabled;
        return n;
    }
    std::array<std::unique_ptr<EnableSpy>, 7> spies;
};

// The other seat's column after it has filled `progress` scoring rows;
// -6: before its first turn.
QStringList otherColumn(int progress)
{
    // The list counts from 0, so row r sits at r - 1. Of the 19 rows 13 score and 6 are computed:
    // progress 0 has those six at "0" and no scoring row filled, while a column before its first
    // turn lacks even those six, hence -6.
    QStringList cells(Module1::rows, QString());
    if (progress == -6)
        return cells;
    for (int r : card::computedRows)
        cells[r - 1] = QStringLiteral("0");
    for (int i = 0; i < progress; ++i)
        cells[card::scoringRows[i] - 1] = QStringLiteral("0");
    return cells;
}

int heldMask(const Game& g)
{
    // Bit n stands for die n, so bit 0 is unused: dice 1 to 4 held give 2 + 4 + 8 + 16 = 30. A die
    // counts as held when its background is red.
    int mask = 0;
    for (int n = 1; n <= Module1::dice; ++n)
        mask |= g.window.look().die(n).backColor() == colors::red ? 1 << n : 0;
    return mask;
}

int maskOf(const QList<int>& dice)
{
    int mask = 0;
    for (int n : dice)
        mask |= 1 << n;
    return mask;
}

// The game as a computer seat finds it: the hand on the table, these rows of
// its card filled (with 0) and the other seat `progress` rows in; after the
// second throw the hand's offers are on its card.
Module1 snapshotOf(const QString& hand, const QList<int>& filled, int seat, int progress, bool offered)
{
    Module1 game;
    game.game_running = true;
    game.current_player = short(seat);
    game.dice_values = facesOf(hand);
    game.face_counts = evaluation::count(game.dice_values);
    // Filled rows are locked at 0, so they are closed to offers without adding any points.
    for (int r : filled)
        game.card()[r] = {Module1::CellStatus::locked, 0};
    // The other seat's rows fill in the order of card::scoringRows. A negative progress would fill
    // none, the same as 0.
    for (int i = 0; i < progress; ++i)
        game.cards[std::size_t(seat == 1 ? 2 : 1)][card::scoringRows[std::size_t(i)]] = {Module1::CellStatus::locked, 0};
    // Before the second throw a card has no offers, so the hold decision gets a state without
    // them. Here a row without an offer keeps its default status, which is what separates it from
    // an offered one.
    if (offered) {
        evaluation::Rows open;
        for (int r : card::scoringRows)
            open[r] = !filled.contains(r);
        const evaluation::Offers offers = evaluation::offers(game.face_counts, open);
        for (int r : card::scoringRows) {
            if (offers[r] != evaluation::noOffer)
                game.card()[r] = {Module1::CellStatus::offered, offers[r]};
        }
    }
    return game;
}

// What the hand would score on a card with these rows filled, as the card
// offers it.
row_choice::Card cardFor(const evaluation::Counts& c, const QList<int>& filled)
{
    evaluation::Rows open;
    for (int r : card::scoringRows)
        open[r] = !filled.contains(r);
    const evaluation::Offers offers = evaluation::offers(c, open);
    row_choice::Card card;
    for (int r : card::scoringRows) {
        const bool offered = offers[r] != evaluation::noOffer;
        // Three states come out of the two flags: offered with its value, open without an offer,
        // or filled with both flags false. The second kind is the row that can be given up for
        // zero.
        card[r] = {offered, open[r] && !offered, offered ? offers[r] : 0};
    }
    return card;
}

// The computer's turn in seat 2 after seat 1's turn; the turn passes to it
// at the returned time.
long long computerTurnInSeat2(Game& g)
{
    g.newGame(false, true);
    // The person plays 1 2 3 4 6 as a Low Straight. The commit happens now and the turn passes
    // 1000 ms later, so the caller still has to advance the clock to the returned time.
    g.personTurn({1, 2, 3, 4, 6}, {}, {1, 2, 3, 4, 6}, card::lowStraight);
    return g.clock.now() + 1000;
}

// Advances to one millisecond before `due`, where `done` must not hold yet,
// then to `due`, where it must.
bool arrivesAt(Game& g, long long due, const std::function<bool()>& done)
{
    // The time due must lie at least 1 ms ahead of the clock. If the condition already holds one
    // millisecond early, the clock is left there and the check fails, so a step that comes too
    // soon is caught as surely as a late one.
    g.advance(due - 1 - g.clock.now());
    if (done())
        return false;
    g.advance(1);
    return done();
}

} // namespace

void TestComputer::holds_data()
{
    QTest::addColumn<QString>("hand");
    QTest::addColumn<QList<int>>("filled"); // among Full House, the straights, five of a kind
    // Clicks are listed in the order they are made, and a second click on a die releases it. The
    // held dice are therefore those clicked an odd number of times.
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QList<int>>("held");

    const QList<int> all{1, 2, 3, 4, 5};
    const QList<int> none;
    const QList<int> everyRow{10, 11, 12, 16};
    QTest::newRow("five sixes, row open") << "66666" << none << all << all;
    // With its row filled, five of a kind is not held at all, unlike four of a kind below, which
    // is held whatever rows are open.
    QTest::newRow("five sixes, row filled") << "66666" << QList<int>{16} << none << none;
    QTest::newRow("five sixes, every row filled") << "66666" << everyRow << none << none;
    QTest::newRow("five aces, row open") << "11111" << none << all << all;
    QTest::newRow("four of a kind") << "44442" << none << QList<int>{1, 2, 3, 4} << QList<int>{1, 2, 3, 4};
    QTest::newRow("four of a kind, every row filled")
        << "44442" << everyRow << QList<int>{1, 2, 3, 4} << QList<int>{1, 2, 3, 4};
    QTest::newRow("four of a kind apart") << "25222" << everyRow << QList<int>{1, 3, 4, 5} << QList<int>{1, 3, 4, 5};
    QTest::newRow("straight made, High Straight open") << "12345" << none << all << all;
    // All five dice are clicked first, then die 5 again, which leaves 1 2 3 4 held.
    QTest::newRow("12345, High Straight filled")
        << "12345" << QList<int>{12} << QList<int>{1, 2, 3, 4, 5, 5} << QList<int>{1, 2, 3, 4};
    QTest::newRow("23456, High Straight filled")
        << "23456" << QList<int>{12} << QList<int>{1, 2, 3, 4, 5, 5} << QList<int>{1, 2, 3, 4};
    QTest::newRow("11234, run with a repeat")
        << "11234" << none << QList<int>{1, 2, 3, 4, 5, 1} << QList<int>{2, 3, 4, 5};
    // Die 4 is the first of the two sixes and is the one released, so the run 3 4 5 6 is held on
    // dice 1, 2, 3 and 5.
    QTest::newRow("34566, run with a repeat")
        << "34566" << none << QList<int>{1, 2, 3, 4, 5, 4} << QList<int>{1, 2, 3, 5};
    // Either straight being open is enough to keep the run 3 4 5 6: this case and the next give
    // the same clicks, releasing the 1.
    QTest::newRow("13456, Low Straight open only")
        << "13456" << QList<int>{12} << QList<int>{1, 2, 3, 4, 5, 1} << QList<int>{2, 3, 4, 5};
    QTest::newRow("13456, High Straight open only")
        << "13456" << QList<int>{11} << QList<int>{1, 2, 3, 4, 5, 1} << QList<int>{2, 3, 4, 5};
    QTest::newRow("12356, no run, no pair") << "12356" << none << none << none;
    QTest::newRow("12346, straights filled") << "12346" << QList<int>{11, 12} << none << none;
    QTest::newRow("full house, row open") << "33366" << none << all << all;
    QTest::newRow("full house, row filled") << "33366" << QList<int>{10} << QList<int>{1, 2, 3} << QList<int>{1, 2, 3};
    QTest::newRow("two pairs, Full House open")
        << "55226" << none << QList<int>{1, 2, 3, 4} << QList<int>{1, 2, 3, 4};
    // Without Full House to aim for, only the higher pair is kept: the fives here, and the fours
    // on dice 3 and 4 in the next case.
    QTest::newRow("two pairs, Full House filled") << "55226" << QList<int>{10} << QList<int>{1, 2} << QList<int>{1, 2};
    QTest::newRow("33445, Full House filled") << "33445" << QList<int>{10} << QList<int>{3, 4} << QList<int>{3, 4};
    QTest::newRow("22345, straights and Full House filled")
        << "22345" << QList<int>{10, 11, 12} << QList<int>{1, 2} << QList<int>{1, 2};
}

void TestComputer::holds()
{
    QFETCH(QString, hand);
    QFETCH(QList<int>, filled);
    QFETCH(QList<int>, clicks);
    QFETCH(QList<int>, held);
    const evaluation::Hand v = facesOf(hand);
    // The four flags go in the order of rows 10, 11, 12 and 16: Full House, Low Straight, High
    // Straight, five of a kind.
    const hold_strategy::OpenRows open{!filled.contains(10), !filled.contains(11), !filled.contains(12),
                                       !filled.contains(16)};
    const std::vector<int> made = hold_strategy::clicks(v, evaluation::count(v), open);
    QCOMPARE(QList<int>(made.begin(), made.end()), clicks);
    // The seat's strategy decides the same on the game as it stands.
    ClassicStrategy classic;
    const std::vector<int> decided = classic.holdClicks(snapshotOf(hand, filled, 1, 0, false));
    QCOMPARE(QList<int>(decided.begin(), decided.end()), clicks);

    // The same hand on a real first throw, decided when the second is due.
    Game g;
    g.newGame(true, false);
    script(g, hand);
    // The first throw starts 2500 ms after the new game and rolls for 1250 ms, so at 3750 the dice
    // have landed and the holding phase has begun.
    g.advance(3750);
    QVERIFY(g.window.look().hold_timer.enabled());
    QCOMPARE(g.faces(), hand);
    // Locked after the dice land but before the decision 1500 ms later, so the decision must read
    // the card as it stands at that moment.
    for (int r : filled)
        g.lockRow(r, QStringLiteral("0"));
    const qsizetype logged = g.media.log.size();
    g.advance(1500);
    QCOMPARE(g.window.look().state.throw_count, short(2));
    QCOMPARE(heldMask(g), maskOf(held));
    // Each click sounds, including the one that releases a die: 12345 with High Straight filled
    // sounds six times for four held dice.
    QCOMPARE(g.media.log.mid(logged).count(QStringLiteral("sound sfx\\QR001.wav")), clicks.size());
    // While the second throw rolls, a held die goes on showing its own face and a free one shows
    // the spinner.
    for (int n = 1; n <= Module1::dice; ++n) {
        const QString spinning = held.contains(n) ? media_names::facePictures[hand[n - 1].digitValue()]
                                                  : QStringLiteral("gfx\\spinner.gif");
        QCOMPARE(g.window.look().die_move(n).pictureFile(), spinning);
    }
}

void TestComputer::rowChoice_data()
{
    QTest::addColumn<QString>("hand");
    QTest::addColumn<QList<int>>("filled");
    QTest::addColumn<int>("progress"); // the other seat's filled scoring rows
    QTest::addColumn<int>("seat");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("fallback");

    const QList<int> none;
    const QList<int> lowOnes{1, 2, 4, 6};
    QTest::newRow("five of a kind") << "66666" << none << 0 << 1 << 16 << "50" << false;
    QTest::newRow("four of a kind worth 29") << "66665" << none << 0 << 1 << 14 << "29" << false;
    // Four of a kind has to be worth more than 16: 1 + 1 + 1 + 1 + 2 = 6 is passed over for Aces,
    // and so is 16 in the next case for Threes, while 17 is taken.
    QTest::newRow("four aces: worth 6, Aces instead") << "11112" << none << 0 << 1 << 1 << " 4" << false;
    QTest::newRow("four of a kind worth 16 not taken") << "33334" << none << 0 << 1 << 3 << " 12" << false;
    QTest::newRow("four of a kind worth 17") << "33335" << none << 0 << 1 << 14 << "17" << false;
    QTest::newRow("full house first") << "33366" << none << 0 << 1 << 10 << "25" << false;
    QTest::newRow("three of a kind worth 18") << "55512" << QList<int>{5} << 0 << 1 << 13 << "18" << false;
    // 15 is the least that three of a kind is taken for. With 14 in the next case, and Twos
    // filled, the choice falls to Aces for 0 even though three of a kind is on offer.
    QTest::newRow("three of a kind worth 15") << "22236" << QList<int>{2} << 0 << 1 << 13 << "15" << false;
    QTest::newRow("three of a kind worth 14 not taken") << "22235" << QList<int>{2} << 0 << 1 << 1 << "0" << false;
    QTest::newRow("chance worth 22") << "66541" << none << 0 << 1 << 15 << "22" << false;
    // Chance is taken early from 21 up: 6 + 6 + 5 + 3 + 1 = 21 qualifies, while the 20 of the next
    // case goes to the pair of sixes for 12.
    QTest::newRow("chance worth 21") << "66531" << none << 0 << 1 << 15 << "21" << false;
    QTest::newRow("chance worth 20 not taken") << "66431" << none << 0 << 1 << 6 << " 12" << false;
    QTest::newRow("pair of fives") << "55123" << none << 0 << 1 << 5 << " 10" << false;
    QTest::newRow("twos whatever their count") << "12456" << none << 0 << 1 << 2 << " 2" << false;
    QTest::newRow("aces whatever their count") << "11356" << none << 0 << 1 << 1 << " 2" << false;
    QTest::newRow("nothing qualifies, P 0") << "44126" << lowOnes << 0 << 1 << 3 << "0" << false;
    // The other seat's progress decides between a zero and Chance: up to 8 filled rows Threes is
    // given up, and from 9 the 17 points of Chance are taken.
    QTest::newRow("nothing qualifies, P 8") << "44126" << lowOnes << 8 << 1 << 3 << "0" << false;
    QTest::newRow("nothing qualifies, P 9") << "44126" << lowOnes << 9 << 1 << 15 << "17" << false;
    QTest::newRow("seat 1's first turn, P -6") << "44126" << lowOnes << -6 << 1 << 3 << "0" << false;
    QTest::newRow("seat 2 counts seat 1's rows") << "44126" << lowOnes << 9 << 2 << 15 << "17" << false;
    QTest::newRow("give up Full House") << "65422" << QList<int>{1, 2, 3, 4, 5, 6, 11, 15} << 0 << 1 << 10 << "0"
                                        << false;
    // This leaves rows 3, 4, 5, 6 and 15 open, and both hands below score in all five. No open row
    // is left to give up for zero, so the fallback takes the highest offer, Chance for 19 or 20.
    const QList<int> upperAndChanceOpen{1, 2, 10, 11, 12, 13, 14, 16};
    QTest::newRow("every open row offered, 13456")
        << "13456" << upperAndChanceOpen << 8 << 1 << 15 << "19" << true;
    QTest::newRow("every open row offered, 23456")
        << "23456" << upperAndChanceOpen << 8 << 1 << 15 << "20" << true;
    // Threes offers 3, three of a kind 8 and Chance 8. Of two equal offers the lower-numbered row
    // is taken.
    QTest::newRow("every open row offered, a tie")
        << "11123" << QList<int>{1, 2, 4, 5, 6, 10, 11, 12, 14, 16} << 8 << 1 << 13 << "8" << true;
}

void TestComputer::rowChoice()
{
    QFETCH(QString, hand);
    QFETCH(QList<int>, filled);
    QFETCH(int, progress);
    QFETCH(int, seat);
    QFETCH(int, row);
    QFETCH(QString, value);
    QFETCH(bool, fallback);
    const evaluation::Counts c = evaluation::count(facesOf(hand));
    const row_choice::Choice choice = row_choice::choose(cardFor(c, filled), c, progress);
    QCOMPARE(choice.row, row);
    QCOMPARE(choice.fallback, fallback);
    ClassicStrategy classic;
    // A state cannot express -6, so it is raised to 0 here; the expected row is the same for both.
    QCOMPARE(classic.row(snapshotOf(hand, filled, seat, std::max(progress, 0), true)), row);
    QCOMPARE(classic.fallbackChoices, fallback ? 1 : 0);

    // The same hand at the end of a computer turn, committed by its press.
    Game g;
    g.newGame(true, true);
    // The seat and the dice are set by hand instead of being played, so no clock time passes and
    // no draw is used. Everything has to be in place before evaluate() puts the offers on the
    // card.
    g.window.setUp().state.current_player = short(seat);
    g.storeColumn(seat == 1 ? 2 : 1, otherColumn(progress));
    for (int r : filled)
        g.lockRow(r, QStringLiteral("0"));
    for (int n = 1; n <= Module1::dice; ++n)
        g.window.setUp().state.dice_values[n] = short(hand.mid(n - 1, 1).toInt());
    g.window.setUp().evaluate();
    // The card is closed to a person during a computer's turn, yet computerRow() must still get
    // its press through.
    QVERIFY(!g.window.look().Image1.enabled());
    g.window.setUp().computerRow();
    QCOMPARE(g.window.look().t(row).backColor(), colors::committedGreen);
    QCOMPARE(g.window.look().t(row).caption(), value);
    QVERIFY(g.window.look().go_next.enabled());
    QCOMPARE(g.window.look().classic.fallbackChoices, fallback ? 1 : 0);
    // No offer may stay red after the commit, whichever row was taken.
    for (int r : card::scoringRows)
        QVERIFY(g.window.look().t(r).backColor() != colors::red);
}

void TestComputer::pressFallsInsideTheChosenCell_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("y");
    QTest::newRow("Four of a Kind") << 14 << 3730.0;
    QTest::newRow("Aces") << 1 << 160.0;
}

void TestComputer::pressFallsInsideTheChosenCell()
{
    QFETCH(int, row);
    QFETCH(double, y);
    Game g;
    // The computer aims at the cell's top less the offset, in the picture's own heights. Aces has
    // its top at 600 and is pressed at 160, so the offset is 440; Four of a Kind gives 4170 - 440
    // = 3730, well above the strip it shares with Chance.
    QCOMPARE(g.window.look().t(row).top() - card_layout::pressOffset, y);
    g.newGame();
    g.throwDice({2, 2, 3, 4, 5});
    g.throwDice({2, 2, 3, 4, 5});
    input_gate::pressOn(g.window.look().Image1, 1, y, 1, 0);
    QCOMPARE(g.window.look().t(row).backColor(), colors::committedGreen);
}

void TestComputer::timelineOfOneTurn()
{
    Game g;
    const long long change = computerTurnInSeat2(g);
    const ary& w = g.window;
    // Nothing is held from 1 2 3 5 6, so the second throw rolls all five dice and needs five more
    // draws.
    script(g, QStringLiteral("12356") + QStringLiteral("66666"));
    auto step = [&](int at, const std::function<bool()>& done) { return arrivesAt(g, change + at, done); };

    QVERIFY(step(0, [&] { return w.look().state.current_player == 2; }));
    QVERIFY(w.look().player_anim.visible());
    QVERIFY(w.look().p_anim_off.enabled());
    // Attached only once the turn has passed, so that nothing enabled during seat 1's own turn is
    // counted.
    PersonControls controls(g.window);

    // The announcement closes after 2000 ms and sets the push to 500 ms, which puts the first
    // throw at 2500. From then on the interval is 1500, the wait between the dice landing and the
    // next decision.
    QVERIFY(step(2000, [&] { return !w.look().Picture2.visible(); }));
    QVERIFY(w.look().comp_push.enabled());
    QCOMPARE(w.look().comp_push.interval(), 500);
    QVERIFY(step(2500, [&] { return w.look().Timer1.enabled(); }));
    QCOMPARE(w.look().state.throw_count, short(1));
    QVERIFY(!w.look().comp_push.enabled());
    QCOMPARE(w.look().comp_push.interval(), 1500);
    QVERIFY(step(3000, [&] { return !w.look().p_anim_off.enabled(); }));
    QCOMPARE(w.look().throw_.caption(), QStringLiteral("1"));
    // A roll lasts 1250 ms: from 2500 to 3750 here, and from 5250 to 6500 for the second throw.
    QVERIFY(step(3750, [&] { return w.look().hold_timer.enabled(); }));
    QCOMPARE(g.faces(), QStringLiteral("12356"));
    QVERIFY(w.look().comp_push.enabled());
    QVERIFY(step(5250, [&] { return w.look().state.throw_count == 2; }));
    QVERIFY(!w.look().hold_timer.enabled());
    QVERIFY(step(6500, [&] { return w.look().comp_choose.enabled(); }));
    QCOMPARE(g.faces(), QStringLiteral("66666"));
    QCOMPARE(w.look().t(card::fiveOfAKind).backColor(), colors::red);
    QVERIFY(step(8000, [&] { return w.look().go_next.enabled(); }));
    QCOMPARE(w.look().t(card::fiveOfAKind).backColor(), colors::committedGreen);
    // Read before the turn passes at 9000, because that step enables the roller for the person in
    // seat 1.
    QCOMPARE(controls.enabled(), 0);
    for (int n = 1; n <= Module1::dice; ++n)
        QVERIFY(!w.look().die(n).enabled());
    QVERIFY(!w.look().roller.enabled());
    QVERIFY(!w.look().Image1.enabled());

    QVERIFY(step(9000, [&] { return w.look().state.current_player == 1; }));
    QCOMPARE(card::texts(w.look().state.cards[2])[card::fiveOfAKind], QStringLiteral("50"));
    // The interval goes back to 2500, the value that the next computer turn or new game starts
    // from.
    QCOMPARE(w.look().comp_push.interval(), 2500);
    QVERIFY(!w.look().comp_push.enabled());
    QVERIFY(w.look().roller.enabled());
}

void TestComputer::holdDecisionOnlyInTheHoldingPhase()
{
    Game g;
    g.newGame(true, false);
    const long long start = g.clock.now();
    const ary& w = g.window;
    script(g, QStringLiteral("66666"));
    const QString click = QStringLiteral("sound sfx\\QR001.wav");

    // Five aces in the counts would be held at once if the push at 2500 decided holds. It only
    // throws, so the counts stay as set, no die is held and no click sounds.
    g.window.setUp().state.face_counts = {0, 5, 0, 0, 0, 0, 0};
    QVERIFY(arrivesAt(g, start + 2500, [&] { return w.look().Timer1.enabled(); }));
    QCOMPARE(g.window.look().state.face_counts, (evaluation::Counts{0, 5, 0, 0, 0, 0, 0}));
    QCOMPARE(heldMask(g), 0);
    QVERIFY(!g.media.log.contains(click));

    g.advance(1250);
    QCOMPARE(g.faces(), QStringLiteral("66666"));
    // The holds are decided on the dice as they lie, not on counts kept.
    g.window.setUp().state.face_counts = {};
    const qsizetype logged = g.media.log.size();
    QVERIFY(arrivesAt(g, start + 5250, [&] { return w.look().Timer1.enabled(); }));
    QCOMPARE(g.media.log.mid(logged), QStringList(5, click));
    QCOMPARE(heldMask(g), maskOf({1, 2, 3, 4, 5}));

    // All five held: the throw still rolls its full time.
    QVERIFY(arrivesAt(g, start + 6500, [&] { return w.look().comp_choose.enabled(); }));
    QCOMPARE(g.faces(), QStringLiteral("66666"));
    // Only five draws were scripted, and the first throw used them all. Held dice take no draw, so
    // the second throw completes without more.
    QVERIFY(g.random.draws.empty());
    QVERIFY(arrivesAt(g, start + 8000, [&] { return w.look().go_next.enabled(); }));
    QCOMPARE(w.look().t(card::fiveOfAKind).caption(), QStringLiteral("50"));
}

void TestComputer::newGameDuringAComputerTurn_data()
{
    QTest::addColumn<int>("at"); // in the computer's turn; -1: no earlier turn
    QTest::addColumn<int>("interval");

    QTest::newRow("first game") << -1 << 2500;
    QTest::newRow("announcement showing") << 1000 << 2500;
    QTest::newRow("announcement closed") << 2200 << 500;
    QTest::newRow("first throw rolling") << 3000 << 1500;
    QTest::newRow("holding") << 4000 << 1500;
    QTest::newRow("second throw rolling") << 6000 << 1500;
    QTest::newRow("choosing") << 7000 << 1500;
}

// The new game stops both computer timers but keeps the push interval that the interrupted turn
// had reached. That interval becomes the wait for the new game's first throw: interrupted at 2200,
// it is 500 ms instead of 2500.
void TestComputer::newGameDuringAComputerTurn()
{
    QFETCH(int, at);
    QFETCH(int, interval);
    Game g;
    ary& w = g.window;
    if (at >= 0) {
        const long long change = computerTurnInSeat2(g);
        // The clock stands 1000 ms before the change of turn, so this moves it on by 1000 + at.
        g.advance(change + at - g.clock.now());
        // Queued before the menu choice, because choosing a new game during a running one asks
        // first; the case at -1 has no game to abandon and queues nothing.
        g.dialogs.answers.push_back(true);
    }
    input_gate::choose(w.newgamex);
    QVERIFY(!w.look().comp_push.enabled());
    QVERIFY(!w.look().comp_choose.enabled());
    QCOMPARE(w.look().comp_push.interval(), interval);

    w.setup.Option1.press();
    w.setup.Option2.press();
    w.setup.Command2.onClick();
    QVERIFY(arrivesAt(g, g.clock.now() + interval, [&] { return w.look().state.throw_count == 1; }));
    QCOMPARE(w.look().comp_push.interval(), 1500);
}

void TestComputer::wholeComputerGame()
{
    Game g;
    g.newGame(true, true);
    const long long start = g.clock.now();
    PersonControls controls(g.window);
    long long boxAt = -1;
    // Records the clock at the moment a box is open, since the call that advances the time returns
    // only afterwards.
    g.dialogs.whileOpen = [&] { boxAt = g.clock.now(); };

    // Seat 1 throws 2500 ms after Continue, and its turn passes 6500 ms after
    // that throw; each of the other 25 turns takes 9000 ms.
    constexpr long long lastTurnChange = 2500 + 6500 + 25 * 9000;
    // 13 scoring rows for 2 seats make 26 turns, so the sum is 26 * 9000 = 234000 ms. At 233999 no
    // box may have been shown.
    g.advance(lastTurnChange - 1);
    QVERIFY(g.dialogs.shown.empty());
    g.advance(1);
    QCOMPARE(boxAt, start + lastTurnChange);
    QCOMPARE(g.dialogs.shown.size(), size_t(1));
    QCOMPARE(g.dialogs.shown.front().title, QStringLiteral("End of Game!"));

    const Module1& s = g.window.look().state;
    for (int seat = 1; seat <= Module1::seats; ++seat) {
        // No draws are scripted, so the scores are not fixed. What must hold is that each cell is
        // filled, computed rows included, and that the box gives each name with the total from row
        // 19.
        for (int r = 1; r <= Module1::rows; ++r)
            QVERIFY(!card::texts(s.cards[seat])[r].isEmpty());
        QVERIFY(g.dialogs.shown.front().text.contains(s.player_names[seat] + QStringLiteral(" - ")
                                                      + card::texts(s.cards[seat])[19] + u'\r'));
    }
    QVERIFY(s.game_over);
    // The spies were attached after the game began, so this covers the play of both seats up to
    // the closing box, not the set-up.
    QCOMPARE(controls.enabled(), 0);
}

QTEST_APPLESS_MAIN(TestComputer)
#include "test_computer.moc"
