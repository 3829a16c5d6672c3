#include "support/policy_hands.h"

#include "classic/hold_strategy.h"
#include "expert/choice_ranking.h"
#include "coach/game_positions.h"
#include "expert/game_review.h"
#include "expert/policy_table_file.h"
#include "coach/turn_plans.h"
#include "coach/win_chance.h"
#include "rules/card.h"
#include "rules/totals.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <thread>

using namespace optimal_policy;
using namespace policy_hands;

Q_DECLARE_METATYPE(SeatState)

// The coach's reckoning against the table the build solved: every choice
// ranked, the luck of every throw, and the chance to win, each set against a
// brute-force reckoning here.
class TestCoach : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void rankedChoicesAgainstBruteForce();
    void tiedChoicesShareARank();
    void luckAndLostSplitTheFinalTotal();
    void oneThrowsLuckAgainstBruteForce();
    void lastTurnsChanceAgainstEnumeration_data();
    void lastTurnsChanceAgainstEnumeration();
    void freshCardsChanceMatchesTheRunnersShare();
    void recordedGameEndsInItsResult();
    void workersSharingPlansReckonAlike();
    void expertsChoiceBesideEachCostlyDecision();

private:
    Table table_;
};

namespace {

using Distribution = std::map<int, double>; // final total: probability
using Mask = std::array<bool, dice + 1>;

// The final total expected after committing `row` with these dice, by hand.
double afterRow(const Table& table, const SeatState& seat, int row, const Counts& c)
{
    const int s = rowScore(row, c);
    const int upper = std::min(seat.upper + (card::isUpper(row) ? s : 0), upperCap);
    return seat.points + s + table.at(seat.filled | rowBit(row), upper);
}

double bestAfterRow(const Table& table, const SeatState& seat, const Counts& c)
{
    double best = -1;
    for (int r : cardRows) {
        if (!(seat.filled & rowBit(r)))
            best = std::max(best, afterRow(table, seat, r, c));
    }
    return best;
}

// Holding `kept` of `first` and throwing the rest once more, every outcome tried.
double bruteHold(const Table& table, const SeatState& seat, const Hand& first, const Mask& kept)
{
    Counts held{};
    int free = 0;
    for (int n = 1; n <= dice; ++n)
        kept[n] ? ++held[first[n]] : ++free;
    double sum = 0;
    everyThrow(free, [&](const std::vector<int>& f, double) {
        Counts c = held;
        for (int face : f)
            ++c[face];
        sum += bestAfterRow(table, seat, c);
    });
    return sum / std::pow(faces, free);
}

Mask maskOf(int bits)
{
    Mask m{};
    for (int n = 1; n <= dice; ++n)
        m[n] = bits & (1 << (n - 1));
    return m;
}

TurnRecord::Faces recorded(const Hand& h)
{
    TurnRecord::Faces f{};
    for (int n = 1; n <= dice; ++n)
        f[n - 1] = h[n];
    return f;
}

// A game of 26 turns on fixed dice: each seat holds and commits as the Expert
// would on some turns and at random on others, so that both luck and lost
// points are far from 0.
GameRecord scriptedGame(const Table& table)
{
    std::mt19937 random(29);
    auto face = [&] { return short(std::uniform_int_distribution<int>(1, faces)(random)); };
    GameRecord record;
    std::array<SeatState, 3> seats{};
    for (int turn = 0; turn < 2 * scoringRowCount; ++turn) {
        const int s = turn % 2 + 1;
        SeatState& seat = seats[s];
        Hand first{};
        for (int n = 1; n <= dice; ++n)
            first[n] = face();
        record.thrown(s, 1, recorded(first), {});
        const Mask held = turn % 3 ? bestHold(table, seat, first).keep : maskOf(int(random() % 32));
        Hand second = first;
        TurnRecord::Dice heldDice{};
        for (int n = 1; n <= dice; ++n) {
            second[n] = held[n] ? first[n] : face();
            heldDice[n - 1] = held[n];
        }
        record.thrown(s, 2, recorded(second), heldDice);
        int row = bestRow(table, seat, second).row;
        if (turn % 4 == 1) {
            std::vector<int> open;
            for (int r : cardRows) {
                if (!(seat.filled & rowBit(r)))
                    open.push_back(r);
            }
            row = open[random() % open.size()];
        }
        const int value = rowScore(row, evaluation::count(second));
        record.committed(s, row, card::cellText(row, value));
        seat.filled |= rowBit(row);
        seat.points += value;
        seat.upper += card::isUpper(row) ? value : 0;
    }
    return record;
}

int finalTotal(const GameRecord& record, int seat)
{
    int points = 0, upper = 0;
    for (const TurnRecord& t : record.turns) {
        if (t.seat != seat)
            continue;
        points += card::cellValue(t.value);
        upper += card::isUpper(t.row) ? card::cellValue(t.value) : 0;
    }
    return points + totals::bonusFor(upper);
}

// How a seat holds in its last turn, die 1 to die 5 of the first throw.
using Holding = std::function<Mask(const SeatState&, const Hand&)>;

Holding expertHolds(const Table& table)
{
    return [&table](const SeatState& seat, const Hand& first) { return bestHold(table, seat, first).keep; };
}

// The Classic computer's clicks on the dice as the game makes them.
Mask classicHolds(const SeatState& seat, const Hand& first)
{
    auto open = [&](int row) { return (seat.filled & rowBit(row)) == 0; };
    const hold_strategy::OpenRows rows{open(card::fullHouse), open(card::lowStraight), open(card::highStraight),
                                       open(card::fiveOfAKind)};
    Mask held{};
    for (int n : hold_strategy::clicks(first, evaluation::count(first), rows))
        held[n] = !held[n];
    return held;
}

// A seat's final totals in its last turn, its one open row taking the final
// hand, over every first throw and every second one.
Distribution lastTurn(const SeatState& seat, const Holding& hold)
{
    int row = 0;
    for (int r : cardRows)
        row = seat.filled & rowBit(r) ? row : r;
    Distribution totals;
    const double p = 1 / std::pow(faces, dice);
    everyThrow(dice, [&](const std::vector<int>& f, double) {
        const Hand first{0, short(f[0]), short(f[1]), short(f[2]), short(f[3]), short(f[4])};
        const Mask held = hold(seat, first);
        Counts kept{};
        int free = 0;
        for (int n = 1; n <= dice; ++n)
            held[n] ? ++kept[first[n]] : ++free;
        const double q = p / std::pow(faces, free);
        everyThrow(free, [&](const std::vector<int>& g, double) {
            Counts c = kept;
            for (int face : g)
                ++c[face];
            const int s = rowScore(row, c);
            totals[seat.points + s + totals::bonusFor(seat.upper + (card::isUpper(row) ? s : 0))] += q;
        });
    });
    return totals;
}

double chanceOfFirst(const Distribution& one, const Distribution& two)
{
    double chance = 0;
    for (const auto& [a, p] : one) {
        for (const auto& [b, q] : two)
            chance += p * q * (a > b ? 1 : a == b ? 0.5 : 0);
    }
    return chance;
}

// What the runner measured, Expert in seat 1 against Classic in seat 2
// (--games 200000 --seed 7): 138,114 wins and 1,414 draws counting half.
constexpr double runnersGames = 200000;
constexpr double runnersShare = (138114 + 1414 / 2.0) / runnersGames;

} // namespace

void TestCoach::initTestCase()
{
    policy_table_file::Loaded built = policy_table_file::read(QUINTROLL_BIN_DIR "/" + std::string(policy_table_file::fileName));
    QVERIFY2(built.table, built.error.c_str());
    table_ = std::move(*built.table);
}

// One mid-game decision: every distinct hold and every open row, each tried
// out here throw by throw.
void TestCoach::rankedChoicesAgainstBruteForce()
{
    const SeatState seat{openOnly({card::threes, card::fives, card::fullHouse, card::lowStraight, card::chance}), 31, 120};
    const Hand first = facesOf("35353");
    const std::vector<choice_ranking::RankedHold> holds = choice_ranking::holds(table_, seat, first);
    std::map<Counts, double> brute;
    for (int bits = 0; bits < 1 << dice; ++bits) {
        const Mask m = maskOf(bits);
        brute[choice_ranking::keptOf(first, m)] = bruteHold(table_, seat, first, m);
    }
    QCOMPARE(holds.size(), brute.size());
    QCOMPARE(holds.front().keep, bestHold(table_, seat, first).keep);
    for (std::size_t i = 0; i < holds.size(); ++i) {
        QVERIFY(std::abs(holds[i].expected - brute[holds[i].kept]) < 1e-9);
        QVERIFY(std::abs(holds[i].difference - (holds[i].expected - holds.front().expected)) < 1e-12);
        QCOMPARE(choice_ranking::keptOf(first, holds[i].keep), holds[i].kept);
        if (i > 0)
            QVERIFY(holds[i].expected <= holds[i - 1].expected);
    }

    const Hand final = facesOf("33355");
    const std::vector<choice_ranking::RankedRow> rows = choice_ranking::rows(table_, seat, final);
    QCOMPARE(rows.size(), std::size_t(5));
    QCOMPARE(rows.front().row, bestRow(table_, seat, final).row);
    for (const choice_ranking::RankedRow& r : rows) {
        QCOMPARE(r.score, rowScore(r.row, evaluation::count(final)));
        QVERIFY(std::abs(r.expected - afterRow(table_, seat, r.row, evaluation::count(final))) < 1e-9);
    }
    const choice_ranking::Rank chance = choice_ranking::rankOf(rows, card::chance);
    QCOMPARE(chance.count, 5);
    QVERIFY(chance.rank > 1);
    QCOMPARE(chance.difference, rows[std::size_t(chance.rank - 1)].difference);
}

// Holds of equal worth stand level; the ranks after them count every better one.
void TestCoach::tiedChoicesShareARank()
{
    // Only Five of a Kind open: a pair of 1s and a pair of 2s are worth the
    // same, and so is any single die.
    const SeatState seat{openOnly({card::fiveOfAKind}), 20, 200};
    const std::vector<choice_ranking::RankedHold> holds = choice_ranking::holds(table_, seat, facesOf("11223"));
    auto rankOf = [&](std::initializer_list<int> faces) {
        Counts kept{};
        for (int f : faces)
            ++kept[f];
        return choice_ranking::rankOf(holds, kept);
    };
    QCOMPARE(rankOf({1, 1}).rank, 1);
    QCOMPARE(rankOf({2, 2}).rank, 1);
    QCOMPARE(rankOf({2, 2}).count, 3 * 3 * 2);
    QCOMPARE(rankOf({2, 2}).difference, 0.0);
    for (int single : {1, 2, 3}) {
        QCOMPARE(rankOf({single}).rank, 3);
        QVERIFY(rankOf({single}).difference < 0);
    }
    QVERIFY(rankOf({1, 1, 2, 2}).rank > 3);

    const SeatState twoRows{openOnly({card::chance, card::threeOfAKind}), 20, 200};
    const auto rows = choice_ranking::rows(table_, twoRows, facesOf("12346"));
    QCOMPARE(rows.size(), std::size_t(2));
    QCOMPARE(choice_ranking::rankOf(rows, card::threeOfAKind).rank, 2);
    QCOMPARE(choice_ranking::rankOf(rows, card::threeOfAKind).count, 2);
}

void TestCoach::luckAndLostSplitTheFinalTotal()
{
    const GameRecord record = scriptedGame(table_);
    const game_review::Review review = game_review::reckon(table_, record);
    for (int s = 1; s <= Module1::seats; ++s) {
        const game_review::Seat& seat = review[s];
        QVERIFY(seat.lost() > 1);
        QVERIFY(std::abs(seat.luck) > 1);
        double luck = 0;
        for (const game_review::Turn& t : seat.turns)
            luck += t.thrown[0].luck() + t.thrown[1].luck();
        QVERIFY(std::abs(luck - seat.luck) < 1e-9);
        QVERIFY(std::abs(seat.start + seat.luck - seat.lost() - finalTotal(record, s)) < 1e-9);
    }
}

// A turn's two throws: the first from the turn's start to the best hold, the
// second from the hold made, every second throw tried, to the best row.
void TestCoach::oneThrowsLuckAgainstBruteForce()
{
    const GameRecord record = scriptedGame(table_);
    const game_review::Review review = game_review::reckon(table_, record);
    constexpr int turn = 9; // seat 2's fifth, holding at random
    const game_review::Turn& t = review[2].turns[4];
    QCOMPARE(t.played.seat, 2);
    SeatState seat{};
    for (int i = 1; i < turn; i += 2) {
        const TurnRecord& before = record.turns[std::size_t(i)];
        seat.filled |= rowBit(before.row);
        seat.points += card::cellValue(before.value);
        seat.upper += card::isUpper(before.row) ? card::cellValue(before.value) : 0;
    }
    const Hand first = game_review::handOf(t.played.first);
    Mask held{};
    for (int n = 1; n <= dice; ++n)
        held[n] = t.played.held[n - 1];
    double bestFirst = -1;
    for (int bits = 0; bits < 1 << dice; ++bits)
        bestFirst = std::max(bestFirst, bruteHold(table_, seat, first, maskOf(bits)));
    QVERIFY(std::abs(t.thrown[0].after - bestFirst) < 1e-9);
    QVERIFY(std::abs(t.thrown[0].before - (seat.points + table_.at(seat.filled, std::min(seat.upper, upperCap)))) < 1e-9);
    const double before = bruteHold(table_, seat, first, held);
    const double after = bestAfterRow(table_, seat, evaluation::count(game_review::handOf(t.played.second)));
    QVERIFY(std::abs(t.thrown[1].luck() - (after - before)) < 1e-9);
    QVERIFY(std::abs(t.thrown[1].luck()) > 0.1);
}

void TestCoach::lastTurnsChanceAgainstEnumeration_data()
{
    QTest::addColumn<SeatState>("one");
    QTest::addColumn<SeatState>("two");
    QTest::addColumn<bool>("oneExpert");
    QTest::addColumn<bool>("twoExpert");
    QTest::addColumn<int>("atPlay");
    const SeatState done{allFilled, 50, 200};
    QTest::newRow("the Expert's last turn, Chance open") << done << SeatState{openOnly({card::chance}), 60, 178} << true << true << 2;
    QTest::newRow("Classic's last turn, Sixes for the bonus")
        << done << SeatState{openOnly({card::sixes}), 45, 185} << true << false << 2;
    QTest::newRow("Classic's last turn, a straight to hold")
        << done << SeatState{openOnly({card::lowStraight}), 50, 185} << true << false << 2;
    QTest::newRow("both last turns, level")
        << SeatState{openOnly({card::fourOfAKind}), 70, 190} << SeatState{openOnly({card::fullHouse}), 55, 220}
        << true << false << 1;
}

// Each seat's last turn enumerated throw by throw, its hold as its own rules
// or the Expert's make it, against the rollouts.
void TestCoach::lastTurnsChanceAgainstEnumeration()
{
    QFETCH(SeatState, one);
    QFETCH(SeatState, two);
    QFETCH(bool, oneExpert);
    QFETCH(bool, twoExpert);
    QFETCH(int, atPlay);
    auto holding = [&](bool expert) { return expert ? expertHolds(table_) : Holding(classicHolds); };
    auto distribution = [&](const SeatState& seat, bool expert) {
        return seat.filled == allFilled ? Distribution{{seat.points + totals::bonusFor(seat.upper), 1.0}}
                                        : lastTurn(seat, holding(expert));
    };
    const double exact = chanceOfFirst(distribution(one, oneExpert), distribution(two, twoExpert));

    win_chance::Position p;
    p.cards = {SeatState{}, one, two};
    using win_chance::Play;
    p.plays = {Play::expert, oneExpert ? Play::expert : Play::classic, twoExpert ? Play::expert : Play::classic};
    p.atPlay = atPlay;
    TurnPlans plans(table_);
    const win_chance::Chances c = win_chance::of(plans, p);
    QCOMPARE(c.rollouts, win_chance::leastRollouts);
    QVERIFY(c.standardError > 0 && c.standardError < 0.01);
    QVERIFY2(std::abs(c.chance[1] - exact) < 4 * c.standardError,
             qPrintable(QStringLiteral("%1 against %2 exactly, se %3").arg(c.chance[1]).arg(exact).arg(c.standardError)));
    QCOMPARE(c.chance[1] + c.chance[2], 1.0);
}

void TestCoach::freshCardsChanceMatchesTheRunnersShare()
{
    win_chance::Position p;
    p.plays = {win_chance::Play::expert, win_chance::Play::expert, win_chance::Play::classic};
    TurnPlans plans(table_);
    const win_chance::Chances c = win_chance::of(plans, p);
    const double runnersSe = std::sqrt(runnersShare * (1 - runnersShare) / runnersGames);
    const double se = std::hypot(c.standardError, runnersSe);
    QVERIFY2(std::abs(c.chance[1] - runnersShare) < 4 * se,
             qPrintable(QStringLiteral("%1 against the runner's %2, se %3").arg(c.chance[1]).arg(runnersShare).arg(se)));
}

// A finished game's positions: fresh cards, four after each turn, and at the
// end the result itself, with nothing left to roll.
void TestCoach::recordedGameEndsInItsResult()
{
    const GameRecord record = scriptedGame(table_);
    using win_chance::Play;
    const auto positions = game_positions::of(record, {Play::expert, Play::expert, Play::classic});
    QCOMPARE(positions.size(), std::size_t(1 + 4 * 2 * scoringRowCount));
    QCOMPARE(positions[1].stage, win_chance::Stage::afterFirst);
    QCOMPARE(positions[4].stage, win_chance::Stage::beforeFirst);
    QCOMPARE(positions[4].atPlay, 2);
    TurnPlans plans(table_);
    const win_chance::Chances end = win_chance::of(plans, positions.back());
    const int one = finalTotal(record, 1), two = finalTotal(record, 2);
    QCOMPARE(end.chance[1], one > two ? 1.0 : one == two ? 0.5 : 0.0);
    QCOMPARE(end.rollouts, 0);
    QCOMPARE(end.standardError, 0.0);
}

// Two workers on one set of plans, each working plans out as it goes, reckon
// what one worker alone does from the same seed.
void TestCoach::workersSharingPlansReckonAlike()
{
    using win_chance::Play;
    const auto positions = game_positions::of(scriptedGame(table_), {Play::expert, Play::classic, Play::expert});
    const std::vector<win_chance::Position> some{positions[0], positions[9], positions[42]};
    std::vector<win_chance::Chances> alone, shared(some.size() * 2);
    TurnPlans own(table_);
    for (const win_chance::Position& p : some)
        alone.push_back(win_chance::of(own, p));
    TurnPlans plans(table_);
    std::vector<std::thread> workers;
    for (std::size_t w = 0; w < 2; ++w) {
        workers.emplace_back([&, w] {
            for (std::size_t i = 0; i < some.size(); ++i)
                shared[w * some.size() + i] = win_chance::of(plans, some[i]);
        });
    }
    for (std::thread& t : workers)
        t.join();
    for (std::size_t i = 0; i < shared.size(); ++i)
        QCOMPARE(shared[i].chance[1], alone[i % some.size()].chance[1]);
}

// The game's own positions in order, and right after each hold and each row
// that lost points in the review, and only there, the position the Expert's
// choice would have left.
void TestCoach::expertsChoiceBesideEachCostlyDecision()
{
    using namespace game_positions;
    const GameRecord record = scriptedGame(table_);
    const Plays plays{win_chance::Play::expert, win_chance::Play::expert, win_chance::Play::classic};
    const auto review = game_review::reckon(table_, record);
    const auto moves = game_positions::moves(table_, record, plays);
    const auto path = game_positions::of(record, plays);
    std::size_t played = 0, costly = 0, besides = 0;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const Move& m = moves[i];
        if (m.played()) {
            QCOMPARE(m.position.stage, path[played].stage);
            QCOMPARE(m.position.cards[1].points + m.position.cards[2].points,
                     path[played].cards[1].points + path[played].cards[2].points);
            ++played;
            continue;
        }
        ++besides;
        const TurnRecord& t = record.turns[m.turn];
        // Turns alternate from seat 1, so a seat's turn is the round's.
        const game_review::Turn& turn = review[std::size_t(t.seat)].turns[m.turn / 2];
        if (m.step == Step::bestHold) {
            QCOMPARE(moves[i - 1].step, Step::hold);
            QVERIFY(turn.hold.lost() > 0);
            Mask best{};
            for (int n = 1; n <= dice; ++n)
                best[n] = turn.bestHeld[n - 1];
            QCOMPARE(m.position.kept, choice_ranking::keptOf(game_review::handOf(t.first), best));
        } else {
            QCOMPARE(moves[i - 1].step, Step::row);
            QVERIFY(turn.row.lost() > 0);
            QVERIFY(m.position.cards[std::size_t(t.seat)].filled & rowBit(turn.bestRow));
        }
    }
    for (int seat = 1; seat <= Module1::seats; ++seat) {
        for (const game_review::Turn& turn : review[std::size_t(seat)].turns)
            costly += (turn.hold.lost() > 0 ? 1 : 0) + (turn.row.lost() > 0 ? 1 : 0);
    }
    QCOMPARE(played, path.size());
    QVERIFY(costly > 4);
    QCOMPARE(besides, costly);
}

QTEST_GUILESS_MAIN(TestCoach)
#include "test_coach.moc"
