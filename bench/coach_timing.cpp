// The coach's reckoning off the interface thread: how long a whole game's
// chances to win take on one and on two worker threads sharing their plans,
// and on one a game with mistakes with the Expert's choice beside each costly
// decision, as the Score Sheet reckons it; the most one position takes, the
// memory they hold, and how long one ranked table of holds and rows takes.
// The game is the Expert against the usual computer's play, both by the
// Expert's choices here, on fixed dice.
#include "expert/choice_ranking.h"
#include "coach/game_positions.h"
#include "expert/policy_table_file.h"
#include "coach/win_chance.h"
#include "rules/card.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <thread>

namespace {

using namespace optimal_policy;
using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Both seats by the Expert's choices; with `seat2Errs`, seat 2 throws every
// third turn's keep away and takes a random open row every fourth, as a
// weaker player would, so that the review weighs the Expert's choice beside
// its costly decisions too.
GameRecord expertGame(const Table& table, unsigned seed, bool seat2Errs = false)
{
    std::mt19937 random(seed);
    auto face = [&] { return short(std::uniform_int_distribution<int>(1, faces)(random)); };
    GameRecord record;
    std::array<SeatState, Module1::seats + 1> seats{};
    for (int turn = 0; turn < Module1::seats * scoringRowCount; ++turn) {
        const int s = turn % 2 + 1;
        SeatState& seat = seats[s];
        Hand hand{};
        TurnRecord::Faces faces{};
        for (int n = 1; n <= dice; ++n)
            faces[n - 1] = hand[n] = face();
        record.thrown(s, 1, faces, {});
        const bool errs = seat2Errs && s == 2;
        auto held = bestHold(table, seat, hand).keep;
        if (errs && turn % 3 == 1) {
            for (int n = 1; n <= dice; ++n)
                held[n] = random() % 2;
        }
        TurnRecord::Dice heldDice{};
        for (int n = 1; n <= dice; ++n) {
            hand[n] = held[n] ? hand[n] : face();
            faces[n - 1] = hand[n];
            heldDice[n - 1] = held[n];
        }
        record.thrown(s, 2, faces, heldDice);
        int row = bestRow(table, seat, hand).row;
        if (errs && turn % 4 == 1) {
            std::vector<int> open;
            for (int r : cardRows) {
                if (!(seat.filled & rowBit(r)))
                    open.push_back(r);
            }
            row = open[random() % open.size()];
        }
        const int value = rowScore(row, evaluation::count(hand));
        record.committed(s, row, card::cellText(row, value));
        seat.filled |= rowBit(row);
        seat.points += value;
        seat.upper += card::isUpper(row) ? value : 0;
    }
    return record;
}

// The most memory the process has held, in MiB.
double peakMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

void wholeGame(const Table& table, const std::vector<win_chance::Position>& positions, int threads)
{
    std::vector<double> took(positions.size());
    const auto start = Clock::now();
    TurnPlans plans(table);
    std::vector<std::thread> workers;
    for (int w = 0; w < threads; ++w) {
        workers.emplace_back([&, w] {
            for (std::size_t i = std::size_t(w); i < positions.size(); i += std::size_t(threads)) {
                const auto at = Clock::now();
                win_chance::of(plans, positions[i]);
                took[i] = seconds(Clock::now() - at);
            }
        });
    }
    for (std::thread& t : workers)
        t.join();
    std::printf("%zu positions, %d rollouts each, %d thread(s): %.2f s, at most %.0f ms a position, peak %.0f MiB\n",
                positions.size(), win_chance::leastRollouts, threads, seconds(Clock::now() - start),
                1000 * *std::max_element(took.begin(), took.end()), peakMiB());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: coach_timing TABLE\n", stderr);
        return 2;
    }
    const policy_table_file::Loaded loaded = policy_table_file::read(argv[1]);
    if (!loaded.table) {
        std::fprintf(stderr, "%s\n", loaded.error.c_str());
        return 1;
    }
    const Table& table = *loaded.table;
    using win_chance::Play;
    const game_positions::Plays plays{Play::expert, Play::expert, Play::classic};
    const auto positions = game_positions::of(expertGame(table, 5), plays);
    wholeGame(table, positions, 1);
    wholeGame(table, positions, 2);
    // As the Score Sheet reckons a game with mistakes in it: the Expert's
    // choice beside each costly decision too, on one worker.
    std::vector<win_chance::Position> reviewed;
    for (const game_positions::Move& m : game_positions::moves(table, expertGame(table, 5, true), plays))
        reviewed.push_back(m.position);
    wholeGame(table, reviewed, 1);

    constexpr int tables = 1000;
    const auto start = Clock::now();
    for (int i = 0; i < tables; ++i) {
        choice_ranking::holds(table, {}, {0, 1, 3, 3, 5, 6});
        choice_ranking::rows(table, {}, {0, 1, 3, 3, 5, 6});
    }
    std::printf("a ranked table of holds and rows from fresh cards: %.1f us\n", 1e6 * seconds(Clock::now() - start) / tables);
}
