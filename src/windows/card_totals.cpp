/*
 * Derives the total rows from the card's scoring rows, stores them as locked cells, then repaints
 * and sends the event, so both see finished totals.
 */
#include "rules/totals.h"

#include "media/media_names.h"
#include "rules/card.h"
#include "windows/ary.h"

void ary::total_up()
{
    card::Card& card = state.card();
    std::array<int, card::rows + 1> values{};
    for (int r : card::scoringRows)
        values[r] = card[r].value;
    const totals::Computed c = totals::compute(values);
    auto show = [&card](int row, int value) { card[row] = {Module1::CellStatus::locked, short(value)}; };
    show(card::upperSum, c.upper);
    show(card::bonus, c.bonus);
    // The flag is kept per seat: totals are recomputed on later calls too, and without it a bonus
    // already earned would sound again.
    if (!state.bonus_announced[state.current_player] && c.bonus != 0) {
        sound(media_names::bonusSound);
        state.bonus_announced[state.current_player] = true;
    }
    show(card::upperTotal, c.upperTotal);
    show(card::topTotal, c.upperTotal);
    show(card::lowTotal, c.lower);
    show(card::grandTotal, c.grand);
    showCard();
    events.totalsChanged(state);
}
