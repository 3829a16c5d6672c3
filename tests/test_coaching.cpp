#include "game.h"
#include "coach/turn_plans.h"
#include "platform/input_gate.h"

#include "rules/card.h"
#include "windows/hint_table.h"
#include "windows/score_sheet.h"

#include <QTest>

// The coach at the table: with its tick, a person's costly second throw or
// row asks first, and each of the three answers does what it says; without
// the tick, or without the Expert's table, nothing asks.
class TestCoaching : public QObject {
    Q_OBJECT

private slots:
    void costlyHoldAnswered_data();
    void costlyHoldAnswered();
    void costlyRowAnswered_data();
    void costlyRowAnswered();
    void zeroRowAlwaysAsks();
    void nothingAsks_data();
    void nothingAsks();
    void gameMarkedCoached();
    void hintTableRanksTheHolds();
    void hintTableRanksEveryOpenRow();
};

namespace {

const QString tablePath = QStringLiteral(QUINTROLL_BIN_DIR "/expert_policy.bin");
enum Pick { showBest, keepMine, tryAgain };

// Seat 1 a person, seat 2 the usual computer, the coach ticked and its table read.
void coachedGame(Game& g, bool coach = true)
{
    g.window.expertTable.load(tablePath);
    if (coach)
        input_gate::choose(g.window.coachx);
    g.window.expertTable.wait();
    g.newGame(false, true);
}

bool framed(const ary& w, int n)
{
    return w.look().keepFrame(n).visible();
}

// Both throws land on this hand, all five held for the second: the coach
// is ticked only once the row is to be chosen.
void finalHand(Game& g, std::initializer_list<int> faces, bool coach = true)
{
    g.throwDice(faces);
    g.hold({1, 2, 3, 4, 5});
    g.throwDice({});
    if (coach)
        input_gate::choose(g.window.coachx);
}

} // namespace

// Three sixes thrown and none held: throwing all five again loses far more
// than a point.
void TestCoaching::costlyHoldAnswered_data()
{
    QTest::addColumn<int>("pick");
    QTest::newRow("show best") << int(showBest);
    QTest::newRow("keep mine") << int(keepMine);
    QTest::newRow("try again") << int(tryAgain);
}

void TestCoaching::costlyHoldAnswered()
{
    QFETCH(int, pick);
    Game g;
    ary& w = g.window;
    coachedGame(g);
    g.throwDice({6, 6, 6, 1, 2});
    g.dialogs.picks.push_back(pick);
    g.throwDice({3, 3, 3, 3, 3});
    QCOMPARE(g.dialogs.shown.size(), std::size_t(1));
    const AnsweredDialogs::Box& box = g.dialogs.shown.front();
    QCOMPARE(box.title, QStringLiteral("Coach"));
    QCOMPARE(box.choices,
             QStringList({QStringLiteral("&Show best"), QStringLiteral("&Keep mine"), QStringLiteral("&Try again")}));
    QCOMPARE(box.cancel, int(tryAgain));
    QVERIFY(box.text.contains(QStringLiteral("loses")));
    if (pick == keepMine) {
        QCOMPARE(g.faces(), QStringLiteral("33333"));
        QCOMPARE(w.look().state.phase, Module1::Phase::awaitingRow);
        return;
    }
    // Nothing thrown: the dice as they fell, the second throw still to come.
    QCOMPARE(g.faces(), QStringLiteral("66612"));
    QCOMPARE(w.look().state.phase, Module1::Phase::holding);
    QCOMPARE(w.look().state.throw_count, short(1));
    QVERIFY(w.look().roller.enabled());
    for (int n = 1; n <= Module1::dice; ++n)
        QCOMPARE(framed(w, n), pick == showBest && n <= 3);
}

// A final hand of 6 6 6 5 5: Aces scores 0 while Sixes and the full house wait.
void TestCoaching::costlyRowAnswered_data()
{
    costlyHoldAnswered_data();
}

void TestCoaching::costlyRowAnswered()
{
    QFETCH(int, pick);
    Game g;
    ary& w = g.window;
    coachedGame(g, false);
    finalHand(g, {6, 6, 6, 5, 5});
    g.dialogs.picks.push_back(pick);
    g.pressRow(card::aces);
    QCOMPARE(g.dialogs.shown.size(), std::size_t(1));
    QVERIFY(g.dialogs.shown.front().text.startsWith(QStringLiteral("Aces scores 0")));
    const bool committed = pick == keepMine;
    QCOMPARE(w.look().state.card()[card::aces].status == Module1::CellStatus::committed, committed);
    QCOMPARE(w.look().state.phase, committed ? Module1::Phase::passingTurn : Module1::Phase::awaitingRow);
    QCOMPARE(w.look().hintText.visible(), pick == showBest);
}

// At the highest threshold a wasted row still asks, where a row that
// scores asks no more: Sixes for 18 costs less than five points here.
void TestCoaching::zeroRowAlwaysAsks()
{
    Game g;
    ary& w = g.window;
    coachedGame(g, false);
    input_gate::choose(w.coachFivex);
    QVERIFY(w.coachFivex.checked() && !w.coachOnex.checked());
    finalHand(g, {6, 6, 6, 5, 5});
    g.pressRow(card::fiveOfAKind);
    QCOMPARE(g.dialogs.shown.size(), std::size_t(1));
    QCOMPARE(w.look().state.phase, Module1::Phase::awaitingRow);
    g.pressRow(card::sixes);
    QCOMPARE(g.dialogs.shown.size(), std::size_t(1));
    QCOMPARE(w.look().state.phase, Module1::Phase::passingTurn);
}

void TestCoaching::nothingAsks_data()
{
    QTest::addColumn<bool>("coach");
    QTest::addColumn<bool>("table");
    QTest::newRow("coach off") << false << true;
    QTest::newRow("no table yet") << true << false;
}

// The same costly hold and wasted row go ahead at once.
void TestCoaching::nothingAsks()
{
    QFETCH(bool, coach);
    QFETCH(bool, table);
    Game g;
    ary& w = g.window;
    if (table)
        w.expertTable.load(tablePath);
    if (coach)
        input_gate::choose(w.coachx);
    if (table)
        w.expertTable.wait();
    QCOMPARE(w.coachx.checked(), coach);
    g.newGame(false, true);
    g.throwDice({6, 6, 6, 1, 2});
    g.throwDice({6, 6, 6, 5, 5});
    QCOMPARE(w.look().state.phase, Module1::Phase::awaitingRow);
    g.pressRow(card::aces);
    QCOMPARE(w.look().state.phase, Module1::Phase::passingTurn);
    QVERIFY(g.dialogs.shown.empty());
}

// Ticked in the middle of a game, the coach marks it; the next game is
// marked only while the tick stays.
void TestCoaching::gameMarkedCoached()
{
    Game g;
    ary& w = g.window;
    coachedGame(g, false);
    QVERIFY(!w.sheet.coached());
    input_gate::choose(w.coachx);
    QVERIFY(w.sheet.coached());
    input_gate::choose(w.coachx);
    QVERIFY(w.sheet.coached());
    g.dialogs.answers.push_back(true);
    g.newGame(false, true);
    QVERIFY(!w.sheet.coached());
}

// Three sixes thrown, the player holding the 1 and the 2: the ten best holds and
// the player's own below them, best first, with the rank the ranking gives.
void TestCoaching::hintTableRanksTheHolds()
{
    Game g;
    ary& w = g.window;
    coachedGame(g, false);
    g.throwDice({6, 6, 6, 1, 2});
    g.hold({4, 5});
    input_gate::choose(w.hintx);
    const HintTable& table = w.hintTable;
    QVERIFY(table.visible());
    const auto& lines = table.lines();
    QCOMPARE(lines.size(), HintTable::holdsShown + 1);
    QCOMPARE(lines.front().choice, QStringLiteral("Keep 6 6 6"));
    QCOMPARE(lines.front().difference, 0.0);
    for (std::size_t i = 1; i < lines.size(); ++i)
        QVERIFY(lines[i].expected <= lines[i - 1].expected);
    QCOMPARE(lines.back().choice, QStringLiteral("Keep 1 2"));
    QVERIFY(lines.back().mine);
    QCOMPARE(std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.mine; }), 1);
    QVERIFY(table.rank().contains(QStringLiteral(" of 16, \u2212")));
    QCOMPARE(table.rank(), QStringLiteral("%1 of 16, %2")
                               .arg(table.rank().section(u' ', 0, 0), HintTable::difference(lines.back().difference)));
    // Each line's chance to win arrives from the worker: seat 1 holding its
    // dice and playing on as the Expert, against the usual computer from a
    // fresh card, reckoned here by the same rollouts.
    QVERIFY(!table.chanceText().isEmpty());
    w.hintTable.waitForChances();
    TurnPlans plans(*w.expertTable.table());
    win_chance::Position thrown;
    thrown.plays = {win_chance::Play::expert, win_chance::Play::expert, win_chance::Play::classic};
    thrown.stage = win_chance::Stage::afterFirst;
    thrown.dice = {0, 6, 6, 6, 1, 2};
    const optimal_policy::Counts sixes{0, 0, 0, 0, 0, 0, 3}, oneAndTwo{0, 1, 1, 0, 0, 0, 0};
    QCOMPARE(lines.front().chance.value(), win_chance::of(plans, win_chance::afterHold(thrown, sixes)).chance[1]);
    QCOMPARE(lines.back().chance.value(), win_chance::of(plans, win_chance::afterHold(thrown, oneAndTwo)).chance[1]);
    QVERIFY(lines.front().chance > lines.back().chance);
    QVERIFY(table.chanceText().contains(QStringLiteral("from 10000 games played out")));
    // The next action takes the table away with the hint.
    input_gate::key(w, keycodes::digit0 + 5, 0);
    QVERIFY(!table.visible());
}

// Every open row for the final hand, the framed one the player's.
void TestCoaching::hintTableRanksEveryOpenRow()
{
    Game g;
    ary& w = g.window;
    coachedGame(g, false);
    g.lockRow(card::sixes, QStringLiteral(" 18"));
    finalHand(g, {6, 6, 6, 5, 5}, false);
    for (int up = 0; up < card::rows; ++up)
        input_gate::key(w, keycodes::up, 0);
    QCOMPARE(w.look().framedRow, card::aces);
    input_gate::choose(w.hintx);
    const auto& lines = w.hintTable.lines();
    QCOMPARE(lines.size(), std::size_t(12));
    QVERIFY(std::none_of(lines.begin(), lines.end(), [](const auto& l) { return l.choice.startsWith("Sixes"); }));
    const auto aces = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.mine; });
    QCOMPARE(aces->choice, QStringLiteral("Aces for 0"));
    QVERIFY(w.hintTable.rank().endsWith(u' ' + HintTable::difference(aces->difference)));
    QVERIFY(w.hintTable.reading().startsWith(QStringLiteral("Best: ") + lines.front().choice));
    QVERIFY(w.hintTable.reading().endsWith(QStringLiteral("Your choice: ") + w.hintTable.rank() + u'.'));
}

QTEST_APPLESS_MAIN(TestCoaching)
#include "test_coaching.moc"
