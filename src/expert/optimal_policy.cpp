/*
 * Solves the whole game backwards into a table of expected points to come, then answers questions
 * about single decisions from it. solve starts from full cards, which are worth only their bonus,
 * and works down to the empty one. The hold functions have turn_values price a turn's keeps from
 * the table, while the row functions look up the state each row leads to. Both add the seat's
 * points so far, so their results are final totals.
 */
#include "expert/optimal_policy.h"

#include "expert/dice_keeps.h"
#include "expert/turn_values.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace optimal_policy {

namespace {

using turn_values::Values;

// The table has no entries above upperCap, so a raw subtotal must pass through here before a
// lookup.
int capped(int upper)
{
    return std::min(upper, upperCap);
}

// The dice of the best keep for this first throw, and what it is worth.
Hold holdOf(const Values& value, const SeatState& seat, const Hand& first)
{
    const int keep = turn_values::bestKeep(value, dice_keeps::handOf(first));
    Counts left = dice_keeps::keeps().keep[keep];
    Hold hold;
    // A keep is only a count per face, so the earliest matching dice are marked. With 4 4 2 4 1
    // and a keep of two 4s, dice 1 and 2 use up the count and die 4 stays unmarked.
    for (int n = 1; n <= dice; ++n) {
        hold.keep[n] = left[first[n]] > 0;
        left[first[n]] -= hold.keep[n] ? 1 : 0;
    }
    hold.expected = seat.points + value[keep];
    return hold;
}

// The final total expected after scoring s in the open row at bit i.
double afterRow(const Table& table, const SeatState& seat, int s, int i)
{
    // Upper rows are the low bits, and only they move the subtotal.
    const int next = i < states::upperRows ? capped(seat.upper + s) : capped(seat.upper);
    return seat.points + s + table.at(seat.filled | (1u << i), next);
}

} // namespace

int rowScore(int row, const Counts& c)
{
    evaluation::Rows open;
    open[row] = true;
    const short offered = evaluation::offers(c, open)[row];
    return offered == evaluation::noOffer ? 0 : offered;
}

// The row must be one of cardRows; otherwise the bit falls outside allFilled.
unsigned rowBit(int cardRow)
{
    const auto at = std::find(cardRows.begin(), cardRows.end(), cardRow);
    return 1u << (at - cardRows.begin());
}

Table solve()
{
    const dice_keeps::Keeps& k = dice_keeps::keeps();
    const auto reach = states::reachableUppers();
    auto values = std::make_shared<std::vector<double>>(states::count);
    // The table shares the vector being filled, so later lookups see the values written so far.
    Table table{values->data(), values};
    for (int u = 0; u < upperValues; ++u) {
        if (reach[allFilled % states::upperSets][u])
            (*values)[states::index(allFilled, u)] = totals::bonusFor(u);
    }
    Values value{};
    // A filled set's successors all have more bits, so they are higher numbers.
    for (unsigned filled = allFilled; filled-- > 0;) {
        for (int u = 0; u < upperValues; ++u) {
            if (!reach[filled % states::upperSets][u])
                continue;
            turn_values::of(table, filled, u, value);
            double expected = 0;
            for (int h = 0; h < dice_keeps::hands; ++h)
                expected += k.probability[h] * value[turn_values::bestKeep(value, h)];
            (*values)[states::index(filled, u)] = expected;
        }
    }
    return table;
}

Hold bestHold(const Table& table, const SeatState& seat, const Hand& first)
{
    Values value{};
    turn_values::of(table, seat.filled, capped(seat.upper), value);
    return holdOf(value, seat, first);
}

WeighedHold weighHold(const Table& table, const SeatState& seat, const Hand& first,
                      const std::array<bool, dice + 1>& kept)
{
    Values value{};
    turn_values::of(table, seat.filled, capped(seat.upper), value);
    // Which dice were kept no longer matters, only how many of each face, so equal faces are
    // interchangeable.
    Counts made{};
    for (int n = 1; n <= dice; ++n)
        made[first[n]] += kept[n] ? 1 : 0;
    return {holdOf(value, seat, first), seat.points + value[dice_keeps::indexOf(made)]};
}

Row bestRow(const Table& table, const SeatState& seat, const Hand& final)
{
    const auto& scores = dice_keeps::keeps().score[dice_keeps::handOf(final)];
    // Starting below every real value lets a row worth 0 win. With no open row the result stays
    // row 0 at minus infinity.
    Row best{0, -std::numeric_limits<double>::infinity()};
    for (int i = 0; i < scoringRowCount; ++i) {
        if (seat.filled & (1u << i))
            continue;
        const double expected = afterRow(table, seat, scores[i], i);
        if (expected > best.expected)
            best = {cardRows[i], expected};
    }
    return best;
}

WeighedRow weighRow(const Table& table, const SeatState& seat, const Hand& final, int row)
{
    const int i = int(std::find(cardRows.begin(), cardRows.end(), row) - cardRows.begin());
    const auto& scores = dice_keeps::keeps().score[dice_keeps::handOf(final)];
    return {bestRow(table, seat, final), afterRow(table, seat, scores[i], i)};
}

double expectedTotal(const Table& table)
{
    return table.at(0, 0);
}

} // namespace optimal_policy
