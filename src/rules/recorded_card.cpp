/*
 * Rebuilds one seat's column by replaying its committed turns, keeping each value both as text to
 * show and as a number to feed the totals.
 */
#include "rules/recorded_card.h"

#include "rules/totals.h"

namespace recorded_card {

card::Column column(const GameRecord& record, int seat)
{
    card::Column cells;
    std::array<int, card::rows + 1> values{};
    bool any = false;
    for (const TurnRecord& turn : record.turns) {
        if (turn.seat != seat || !turn.committed())
            continue;
        cells[turn.row] = turn.value;
        values[turn.row] = card::cellValue(turn.value);
        // A flag rather than a sum, because a row committed for 0 must still bring up the computed
        // rows.
        any = true;
    }
    // A seat's card has its totals from its first commit on, as the card does.
    if (!any)
        return cells;
    const totals::Computed c = totals::compute(values);
    cells[card::upperSum] = QString::number(c.upper);
    cells[card::bonus] = QString::number(c.bonus);
    cells[card::upperTotal] = QString::number(c.upperTotal);
    cells[card::topTotal] = cells[card::upperTotal];
    cells[card::lowTotal] = QString::number(c.lower);
    cells[card::grandTotal] = QString::number(c.grand);
    return cells;
}

} // namespace recorded_card
