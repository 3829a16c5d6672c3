#include "game.h"
#include "snapshot.h"

#include "expert/optimal_policy.h"
#include "expert/policy_table_file.h"
#include "platform/input_gate.h"
#include "rules/card.h"
#include "windows/score_sheet.h"

#include <QTest>

#include <random>

// The game record and the Score Sheet over real games on the manual clock:
// the record holds every turn as played, the sheet's cards are the cards the
// game showed, and the review weighs each decision exactly against the
// Expert's table.
class TestSheet : public QObject {
    Q_OBJECT

private slots:
    void recordAndCardsFollowAScriptedGame();
    void knownMistakesLoseWhatBruteForceReckons();
    void expertSeatsLoseNothing_data();
    void expertSeatsLoseNothing();
    void newGameAndAnAbandonedGameStartAfresh();
    void sheetChangesNothingInTheGame();
    void reviewWithoutTheTable();
    void upperRowsTowardTheBonus_data();
    void upperRowsTowardTheBonus();
};

namespace {

const QString tablePath = QStringLiteral(QUINTROLL_BIN_DIR "/expert_policy.bin");
using Faces = TurnRecord::Faces;
using Table = optimal_policy::Table;

// Loaded and read to the end, as it is long before a person opens the sheet.
void loadTable(Game& g)
{
    g.window.expertTable.load(tablePath);
    QVERIFY(g.window.expertTable.wait());
}

const Table& table()
{
    static const Table t = *policy_table_file::read(tablePath.toStdString()).table;
    return t;
}

struct ScriptedTurn {
    Faces first;
    QList<int> holds; // die numbers, 1..5
    QList<int> second; // the free dice's faces, in die order
    int row;
    Faces final() const
    {
        Faces f = first;
        auto next = second.begin();
        for (int n = 1; n <= Module1::dice; ++n) {
            if (!holds.contains(n))
                f[n - 1] = *next++;
        }
        return f;
    }
};

// Seat 1's first turn keeps a pair of low dice from three sixes and scores
// the straight it rolls as Chance: a hold and a row against the Expert's.
const ScriptedTurn mistake{{6, 6, 6, 2, 3}, {4, 5}, {1, 4, 5}, card::chance};

// Twenty-six turns of two people: the first is the mistake, the others draw
// their dice and holds from a fixed generator and fill the rows in turn.
std::vector<ScriptedTurn> scriptedGame()
{
    const std::array<int, 13> seat1{card::chance, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 16};
    const std::array<int, 13> seat2{16, 14, 13, 12, 11, 10, 6, 5, 4, 3, 2, 1, card::chance};
    std::mt19937 gen(7);
    auto face = [&gen] { return int(gen() % 6) + 1; };
    std::vector<ScriptedTurn> turns;
    for (int t = 0; t < 26; ++t) {
        const int round = t / 2;
        ScriptedTurn turn{{face(), face(), face(), face(), face()}, {}, {}, t % 2 ? seat2[round] : seat1[round]};
        for (int n = 1; n <= Module1::dice; ++n) {
            if (gen() % 2)
                turn.holds << n;
            else
                turn.second << face();
        }
        turns.push_back(turn);
    }
    turns[0] = mistake;
    return turns;
}

void play(Game& g, const ScriptedTurn& turn)
{
    g.random.faces({turn.first[0], turn.first[1], turn.first[2], turn.first[3], turn.first[4]});
    g.click(g.window.look().roller);
    g.advance(turn_timing::rollMs);
    for (int n : turn.holds)
        g.hold({n});
    for (int f : turn.second)
        g.random.faces({f});
    g.click(g.window.look().roller);
    g.advance(turn_timing::rollMs);
    g.pressRow(turn.row);
}

card::Column cardOnScreen(const ary& w)
{
    card::Column c;
    for (int r = 1; r <= Module1::rows; ++r)
        c[r] = w.look().t(r).caption();
    return c;
}

TurnRecord::Dice heldDice(const ScriptedTurn& turn)
{
    TurnRecord::Dice held{};
    for (int n : turn.holds)
        held[n - 1] = true;
    return held;
}

// The brute force of one turn on a fresh card, from the table's values of
// the states that follow it.
double afterRow(int row, const Faces& hand)
{
    const int s = optimal_policy::rowScore(row, evaluation::count(game_review::handOf(hand)));
    const int upper = card::isUpper(row) ? std::min(s, optimal_policy::upperCap) : 0;
    return s + table().at(optimal_policy::rowBit(row), upper);
}

double bestAfter(const Faces& hand)
{
    double best = -1;
    for (int row : card::scoringRows)
        best = std::max(best, afterRow(row, hand));
    return best;
}

// Every way the free dice can land, equally likely.
double afterHolding(const Faces& first, int keptMask)
{
    std::vector<int> free;
    for (int n = 0; n < Module1::dice; ++n) {
        if (!(keptMask & (1 << n)))
            free.push_back(n);
    }
    int outcomes = 1;
    for (std::size_t i = 0; i < free.size(); ++i)
        outcomes *= 6;
    double sum = 0;
    for (int o = 0; o < outcomes; ++o) {
        Faces hand = first;
        for (int i = 0, code = o; i < int(free.size()); ++i, code /= 6)
            hand[std::size_t(free[std::size_t(i)])] = code % 6 + 1;
        sum += bestAfter(hand);
    }
    return sum / outcomes;
}

void playComputerGame(Game& g)
{
    g.advance(2500 + 6500 + 25 * 9000);
    QVERIFY(g.window.look().state.game_over);
}

} // namespace

void TestSheet::recordAndCardsFollowAScriptedGame()
{
    Game g;
    ary& w = g.window;
    const std::vector<ScriptedTurn> script = scriptedGame();
    g.newGame(false, false);
    for (std::size_t t = 0; t < script.size(); ++t) {
        const int seat = w.look().state.current_player;
        play(g, script[t]);
        QCOMPARE(w.sheet.column(seat), cardOnScreen(w));
        QCOMPARE(w.sheet.passingRow(seat), script[t].row);
        g.advance(turn_timing::turnChangeMs);
        QCOMPARE(w.sheet.passingRow(seat), 0);
        for (int s = 1; s <= Module1::seats; ++s)
            QCOMPARE(w.sheet.column(s), card::texts(w.look().state.cards[s]));
        if (!w.look().state.game_over)
            QCOMPARE(w.sheet.column(w.look().state.current_player), cardOnScreen(w));
        g.advance(turn_timing::announcementMs + turn_timing::handOverMs);
    }
    QVERIFY(w.look().state.game_over);

    QCOMPARE(w.look().record.turns.size(), script.size());
    for (std::size_t t = 0; t < script.size(); ++t) {
        const TurnRecord& turn = w.look().record.turns[t];
        const int seat = int(t % 2) + 1;
        QCOMPARE(turn.seat, seat);
        QCOMPARE(turn.throws, 2);
        QCOMPARE(turn.first, script[t].first);
        QCOMPARE(turn.held, heldDice(script[t]));
        QCOMPARE(turn.second, script[t].final());
        QCOMPARE(turn.row, script[t].row);
        QCOMPARE(turn.value, card::texts(w.look().state.cards[seat])[script[t].row]);
    }
    // The card is wiped at the end; the sheet keeps the game, its winner named.
    QVERIFY(w.sheet.over());
    QCOMPARE(w.sheet.seatAtPlay(), 0);
    const int winner = card::leadingSeat(w.look().state.cards);
    QCOMPARE(w.sheet.leader(), winner);
    const QString over = winner ? QStringLiteral("Game over: %1 wins").arg(w.look().state.player_names[winner])
                                : QStringLiteral("Game over: a draw");
    QVERIFY(w.sheet.standing().startsWith(over));
}

void TestSheet::knownMistakesLoseWhatBruteForceReckons()
{
    Game g;
    loadTable(g);
    g.newGame(false, false);
    play(g, mistake);
    const auto review = g.window.sheet.review();
    QVERIFY(review);
    const game_review::Turn& turn = (*review)[1].turns.at(0);

    double bestHold = -1;
    for (int mask = 0; mask < 1 << Module1::dice; ++mask)
        bestHold = std::max(bestHold, afterHolding(mistake.first, mask));
    const double madeHold = afterHolding(mistake.first, (1 << 3) | (1 << 4));
    const Faces final = mistake.final();
    const double bestRow = bestAfter(final);
    const double madeRow = afterRow(card::chance, final);

    QVERIFY(bestHold - madeHold > 1);
    QVERIFY(bestRow - madeRow > 1);
    QVERIFY(qAbs(turn.hold.lost() - (bestHold - madeHold)) < 1e-9);
    QVERIFY(qAbs(turn.row.lost() - (bestRow - madeRow)) < 1e-9);
    QVERIFY(qAbs(turn.row.made - madeRow) < 1e-9);
    QCOMPARE(turn.bestHeld, (TurnRecord::Dice{true, true, true, false, false}));
    QCOMPARE((*review)[1].lostByHolds, turn.hold.lost());
    QCOMPARE((*review)[1].lostByRows, turn.row.lost());
    // From the fresh card's expectation, one point a decision.
    QCOMPARE((*review)[1].path.size(), std::size_t(3));
    QCOMPARE((*review)[1].path.front(), optimal_policy::expectedTotal(table()));
    QVERIFY((*review)[2].turns.empty());
}

void TestSheet::expertSeatsLoseNothing_data()
{
    QTest::addColumn<bool>("expert1");
    QTest::newRow("Expert against Expert") << true;
    QTest::newRow("usual computer against Expert") << false;
}

// Computer against computer: the Expert's every decision is its own best,
// and the last point of a seat's line is its final total.
void TestSheet::expertSeatsLoseNothing()
{
    QFETCH(bool, expert1);
    Game g;
    ary& w = g.window;
    loadTable(g);
    w.expertSeats = {false, expert1, true};
    g.newGame(true, true);
    playComputerGame(g);
    const auto review = w.sheet.review();
    QVERIFY(review);
    for (int seat = 1; seat <= Module1::seats; ++seat) {
        const game_review::Seat& s = (*review)[seat];
        QCOMPARE(s.turns.size(), card::scoringRows.size());
        QCOMPARE(s.path.size(), 1 + 2 * card::scoringRows.size());
        QCOMPARE(s.path.back(), double(card::grandTotalOf(card::texts(w.look().state.cards[seat]))));
        QCOMPARE(w.sheet.column(seat), card::texts(w.look().state.cards[seat]));
        if (seat == 2 || expert1) {
            QCOMPARE(s.lostByHolds, 0.0);
            QCOMPARE(s.lostByRows, 0.0);
        }
    }
    if (!expert1)
        QVERIFY((*review)[1].lostByHolds + (*review)[1].lostByRows > 0);
}

// New Game leaves the sheet blank until Continue; an abandoned game's turns
// never reach the next game's record or review.
void TestSheet::newGameAndAnAbandonedGameStartAfresh()
{
    Game g;
    ary& w = g.window;
    loadTable(g);
    g.newGame(false, true);
    play(g, mistake);
    g.advance(turn_timing::turnChangeMs + 4000);
    QCOMPARE(w.look().record.turns.size(), std::size_t(2));
    QCOMPARE(w.sheet.seatAtPlay(), 2);
    QVERIFY(w.sheet.standing().contains(w.look().state.player_names[2] + QStringLiteral(" to play")));

    g.dialogs.answers.push_back(true);
    input_gate::choose(w.newgamex);
    QVERIFY(w.look().record.turns.empty());
    QCOMPARE(w.sheet.name(1), QStringLiteral("Seat 1"));
    QCOMPARE(w.sheet.seatAtPlay(), 0);
    QVERIFY(w.sheet.column(1)[card::chance].isEmpty());
    QVERIFY((*w.sheet.review())[1].turns.empty());

    w.setup.Option4.press();
    w.setup.Option2.press();
    w.setup.Command2.onClick();
    QCOMPARE(w.sheet.name(1), w.look().state.player_names[1]);
    QCOMPARE(w.sheet.seatAtPlay(), 1);
    const ScriptedTurn fair{{5, 5, 5, 5, 1}, {1, 2, 3, 4}, {5}, card::fiveOfAKind};
    play(g, fair);
    const auto review = w.sheet.review();
    QCOMPARE((*review)[1].turns.size(), std::size_t(1));
    QCOMPARE((*review)[1].turns[0].round, 1);
    QCOMPARE((*review)[1].turns[0].played.row, card::fiveOfAKind);
    QCOMPARE(w.sheet.column(1)[card::fiveOfAKind], w.look().t(card::fiveOfAKind).caption());
    QVERIFY(w.sheet.column(2)[card::grandTotal].isEmpty());

    // After the end, until the next New Game, the finished game stays on the sheet.
    Game h;
    loadTable(h);
    h.newGame(true, true);
    playComputerGame(h);
    h.advance(60000);
    QCOMPARE(h.window.look().record.turns.size(), std::size_t(26));
    QVERIFY(h.window.sheet.over());
    input_gate::choose(h.window.newgamex);
    QVERIFY(h.window.look().record.turns.empty());
    QVERIFY(!h.window.sheet.over());
}

// Two games on the same dice, one with the sheet open from the start and
// opened again at every step: they stay the same, control by control.
void TestSheet::sheetChangesNothingInTheGame()
{
    Game quiet, watched;
    for (Game* g : {&quiet, &watched}) {
        loadTable(*g);
        g->newGame(false, true);
    }
    input_gate::choose(watched.window.sheetx);
    QVERIFY(watched.window.sheet.visible());
    auto step = [&](auto&& act) {
        act(quiet);
        act(watched);
        input_gate::choose(watched.window.sheetx);
        QCOMPARE(snapshot(watched.window), snapshot(quiet.window));
    };
    step([](Game& g) { play(g, mistake); });
    for (int ms = 0; ms < 12000; ms += 250)
        step([](Game& g) { g.advance(250); });
    watched.window.sheet.closeBox();
    QVERIFY(!watched.window.sheet.visible());
    QCOMPARE(snapshot(watched.window), snapshot(quiet.window));
}

void TestSheet::reviewWithoutTheTable()
{
    Game g;
    g.window.expertTable.load(QStringLiteral("/nonexistent/expert_policy.bin"));
    QVERIFY(!g.window.expertTable.wait());
    g.newGame(false, false);
    play(g, mistake);
    QVERIFY(!g.window.sheet.review());
    QVERIFY(g.window.sheet.reviewUnavailable().contains(QStringLiteral("the score sheet works without it")));
    QCOMPARE(g.window.sheet.column(1), cardOnScreen(g.window));
    QVERIFY(g.dialogs.shown.empty());
}

// Upper rows committed as "row:value" for seat 1, and what the sheet says of them.
void TestSheet::upperRowsTowardTheBonus_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("told");
    QTest::newRow("none yet") << QStringList{}
                              << "upper rows 0 in 0 of 6, level with three of each face; 63 more for a bonus of 35.";
    QTest::newRow("ahead") << QStringList{"6:24", "1:3"}
                           << "upper rows 27 in 2 of 6, 6 ahead of three of each face; 36 more for a bonus of 35.";
    QTest::newRow("behind") << QStringList{"5:5"}
                            << "upper rows 5 in 1 of 6, 10 behind three of each face; 58 more for a bonus of 35.";
    QTest::newRow("first tier won") << QStringList{"6:24", "5:20", "4:16", "1:3"}
                                    << "upper rows 63 in 4 of 6, 15 ahead of three of each face; bonus 35 won; "
                                       "8 more for a bonus of 55.";
    QTest::newRow("highest tier") << QStringList{"6:30", "5:25", "4:20", "3:3"}
                                  << "upper rows 78 in 4 of 6, 24 ahead of three of each face; bonus 75 won.";
    QTest::newRow("all filled short") << QStringList{"1:3", "2:6", "3:9", "4:12", "5:15", "6:12"}
                                      << "upper rows 57 in 6 of 6, 6 behind three of each face; no bonus.";
}

void TestSheet::upperRowsTowardTheBonus()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, told);
    Module1 game;
    game.player_names[1] = QStringLiteral("Ann");
    GameRecord record;
    ExpertTable table;
    for (const QString& row : rows) {
        record.thrown(1, 1, {}, {});
        record.committed(1, row.section(u':', 0, 0).toInt(), row.section(u':', 1, 1));
    }
    game.game_running = true;
    const ScoreSheet sheet(game, record, table);
    QCOMPARE(sheet.upperText(1), QStringLiteral("Ann: ") + told);
}

QTEST_GUILESS_MAIN(TestSheet)
#include "test_sheet.moc"
