// The Expert's table: how long the window's thread takes to start checking
// it and to ask for it, how long the start-up check and the first need's read
// take, and how long each decision takes over solitaire games played from it.
#include "expert/expert_table.h"
#include "rules/totals.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Keeps only the sum, the largest value and the count, from which the closing report works out the
// mean; single samples aren't stored.
struct Timing {
    double total = 0, most = 0;
    long count = 0;
    void add(Clock::duration d)
    {
        total += ms(d);
        most = std::max(most, ms(d));
        ++count;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: expert_timing TABLE GAMES\n", stderr);
        return 2;
    }
    const auto start = Clock::now();
    // Set by the callback handed to expert; the loop below ends on nothing else.
    bool changed = false;
    ExpertTable expert([&changed] { changed = true; });
    expert.load(QString::fromLocal8Bit(argv[1]));
    const auto started = Clock::now();
    // Calls deliver over and over in place of an event loop, yielding between calls so that other
    // threads can run. There is no time limit.
    while (!changed) {
        std::this_thread::yield();
        expert.deliver();
    }
    const auto checked = Clock::now();
    // The result is ignored, since only the time of the call counts here; wait then gives the
    // table, or null on failure.
    expert.table();
    const auto asked = Clock::now();
    const optimal_policy::Table* table = expert.wait();
    const auto ready = Clock::now();
    if (!table) {
        std::fprintf(stderr, "%s\n", qPrintable(expert.error()));
        return 1;
    }
    // The same call once more, now that wait has returned the table, to time the ready case.
    const auto again = Clock::now();
    expert.table();
    const auto gotAgain = Clock::now();

    // A fixed seed, so repeated runs of one build throw the same dice.
    std::mt19937_64 random(1);
    std::uniform_int_distribution<int> die(1, 6);
    Timing holds, rows;
    double sum = 0;
    const long games = std::atol(argv[2]);
    for (long g = 0; g < games; ++g) {
        // Each game starts from a fresh card, and seat carries the filled rows and points from
        // turn to turn.
        optimal_policy::SeatState seat;
        for (int turn = 0; turn < optimal_policy::scoringRowCount; ++turn) {
            optimal_policy::Hand f{};
            for (int n = 1; n <= optimal_policy::dice; ++n)
                f[std::size_t(n)] = short(die(random));
            // The clock is read right around bestHold, and later bestRow, so throwing dice and
            // scoring stay out of the figures.
            auto t0 = Clock::now();
            const optimal_policy::Hold hold = optimal_policy::bestHold(*table, seat, f);
            holds.add(Clock::now() - t0);
            // Kept dice stay and the others are thrown again, once per turn, before the row is
            // chosen.
            for (int n = 1; n <= optimal_policy::dice; ++n)
                f[std::size_t(n)] = hold.keep[std::size_t(n)] ? f[std::size_t(n)] : short(die(random));
            t0 = Clock::now();
            const optimal_policy::Row row = optimal_policy::bestRow(*table, seat, f);
            rows.add(Clock::now() - t0);
            const int s = optimal_policy::rowScore(row.row, evaluation::count(f));
            // The next turn's decisions read this state, so the row is marked and its score added
            // first. A 12 in a row numbered up to faces raises both points and upper; in a later
            // row it raises points alone.
            seat.filled |= optimal_policy::rowBit(row.row);
            seat.points += s;
            seat.upper += row.row <= optimal_policy::faces ? s : 0;
        }
        // seat.points leaves out the bonus, so it is added once here from the final upper sum.
        sum += seat.points + totals::bonusFor(seat.upper);
    }
    std::printf("start of the check on the calling thread: %.3f ms\n", ms(started - start));
    std::printf("start-up check (values not kept): %.3f ms\n", ms(checked - start));
    std::printf("asking for the values on the calling thread: %.3f ms\n", ms(asked - checked));
    // Counted from the end of the check, so it includes the time of asking reported above.
    std::printf("first need's read into memory: %.3f ms\n", ms(ready - checked));
    std::printf("getting the ready table: %.6f ms\n", ms(gotAgain - again));
    std::printf("table in memory once needed: %zu bytes\n", optimal_policy::states::count * sizeof(double));
    std::printf("hold decision: mean %.4f ms, max %.4f ms over %ld\n", holds.total / holds.count, holds.most,
                holds.count);
    std::printf("row decision: mean %.4f ms, max %.4f ms over %ld\n", rows.total / rows.count, rows.most, rows.count);
    // The played mean should come near the table's own expected total as the number of games
    // grows; with few games, chance alone can part them.
    std::printf("solitaire mean %.4f over %ld games, expected %.4f\n", sum / double(games), games,
                optimal_policy::expectedTotal(*table));
    return 0;
}
