#include "rules/totals.h"

#include "media/media_names.h"
#include "rules/card.h"
#include "windows/ary.h"

void ary::total_up()
{
    std::array<int, card::rows + 1> values{};
    for (int r : card::scoringRows)
        values[r] = card::cellValue(t(r).caption());
    const totals::Computed c = totals::compute(values);
    t(card::upperSum).setCaption(QString::number(c.upper));
    t(card::bonus).setCaption(QString::number(c.bonus));
    if (!state.bonus_announced[state.current_player] && c.bonus != 0) {
        sound(media_names::bonusSound);
        state.bonus_announced[state.current_player] = true;
    }
    t(card::upperTotal).setCaption(QString::number(c.upperTotal));
    t(card::topTotal).setCaption(t(card::upperTotal).caption());
    t(card::lowTotal).setCaption(QString::number(c.lower));
    t(card::grandTotal).setCaption(QString::number(c.grand));
}
