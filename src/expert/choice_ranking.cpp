/*
 * Values each hold or open row from the Expert's table and sorts them by expected final total.
 * holds and rows push their choices in an order that rank preserves among ties, and rankOf then
 * looks one choice up in the finished list.
 */
#include "expert/choice_ranking.h"

#include "expert/dice_keeps.h"
#include "expert/turn_values.h"

#include <algorithm>

namespace choice_ranking {

namespace {

using namespace optimal_policy;

template <typename Choice>
void rank(std::vector<Choice>& choices)
{
    // Stable, so ties stay as the callers pushed them: a hold ahead of any smaller hold it
    // contains, rows in card order.
    std::stable_sort(choices.begin(), choices.end(),
                     [](const Choice& a, const Choice& b) { return a.expected > b.expected; });
    for (Choice& c : choices)
        c.difference = c.expected - choices.front().expected;
}

template <typename Choice, typename Is>
Rank rankWhere(const std::vector<Choice>& ranked, Is is)
{
    const auto at = std::find_if(ranked.begin(), ranked.end(), is);
    assert(at != ranked.end());
    // Only strictly better choices count: with 210, 208, 208 both of the last two rank 2.
    const auto better = std::count_if(ranked.begin(), at, [&](const Choice& c) { return c.expected > at->expected; });
    return {int(better) + 1, int(ranked.size()), at->difference};
}

// The first dice of `first` that show the faces of `kept`.
std::array<bool, dice + 1> diceHolding(const Hand& first, Counts kept)
{
    std::array<bool, dice + 1> keep{};
    for (int n = 1; n <= dice; ++n) {
        // `kept` is a copy used up die by die: keeping two 3s of 3 3 5 3 1 marks dice 1 and 2, not
        // die 4.
        keep[n] = kept[first[n]] > 0;
        kept[first[n]] -= keep[n] ? 1 : 0;
    }
    return keep;
}

} // namespace

std::vector<RankedHold> holds(const Table& table, const SeatState& seat, const Hand& first)
{
    turn_values::Values value{};
    turn_values::of(table, seat.filled, std::min(seat.upper, upperCap), value);
    const dice_keeps::Keeps& k = dice_keeps::keeps();
    const int hand = dice_keeps::handOf(first);
    std::vector<RankedHold> ranked;
    for (int s = k.subkeepsAt[hand]; s < k.subkeepsAt[hand + 1]; ++s) {
        const Counts& kept = k.keep[k.subkeeps[s]];
        // The turn value leaves out the points already on the card, so they are added to give a
        // final total.
        ranked.push_back({kept, diceHolding(first, kept), seat.points + value[k.subkeeps[s]], 0});
    }
    rank(ranked);
    return ranked;
}

std::vector<RankedRow> rows(const Table& table, const SeatState& seat, const Hand& final)
{
    const Counts c = evaluation::count(final);
    std::vector<RankedRow> ranked;
    for (int i = 0; i < scoringRowCount; ++i) {
        if (seat.filled & (1u << i))
            continue;
        const int row = cardRows[i];
        ranked.push_back({row, rowScore(row, c), weighRow(table, seat, final, row).made, 0});
    }
    rank(ranked);
    return ranked;
}

Rank rankOf(const std::vector<RankedHold>& ranked, const Counts& kept)
{
    return rankWhere(ranked, [&](const RankedHold& h) { return h.kept == kept; });
}

Rank rankOf(const std::vector<RankedRow>& ranked, int row)
{
    return rankWhere(ranked, [&](const RankedRow& r) { return r.row == row; });
}

Counts keptOf(const Hand& first, const std::array<bool, dice + 1>& kept)
{
    // Which of two equal dice is marked makes no difference, so any marking of the throw matches
    // one entry of holds.
    Counts c{};
    for (int n = 1; n <= dice; ++n)
        c[first[n]] += kept[n] ? 1 : 0;
    return c;
}

} // namespace choice_ranking
