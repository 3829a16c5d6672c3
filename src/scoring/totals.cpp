/*
 * Computes the card's totals from its scoring rows and shows them. The captions are both input and
 * output: total_up reads the scoring cells, passes their numbers through compute, and writes the
 * results to the computed cells.
 */
#include "scoring/totals.h"

#include "dice/evaluation.h"
#include "windows/ary.h"

namespace totals {

int bonusFor(int upper)
{
    if (upper >= 78)
        return 75;
    if (upper >= 71)
        return 55;
    if (upper >= 63)
        return 35;
    return 0;
}

Computed compute(const std::array<int, Module1::rows + 1>& values)
{
    Computed c;
    // Upper rows carry the same numbers as the faces, 1 to 6.
    for (int r = 1; r <= Module1::faces; ++r)
        c.upper += values[r];
    c.bonus = bonusFor(c.upper);
    c.upperTotal = c.upper + c.bonus;
    for (int r = evaluation::fullHouse; r <= evaluation::fiveOfAKind; ++r)
        c.lower += values[r];
    c.grand = c.upperTotal + c.lower;
    return c;
}

} // namespace totals

void ary::total_up()
{
    std::array<int, Module1::rows + 1> values{};
    for (int r : evaluation::scoringRows)
        values[r] = evaluation::cellValue(t(r).caption());
    const totals::Computed c = totals::compute(values);
    t_7.setCaption(QString::number(c.upper));
    t_8.setCaption(QString::number(c.bonus));
    // The flag is kept per seat, so the sound plays at the first nonzero bonus and not again at
    // each later recount.
    if (!state.bonus_announced[state.current_player] && c.bonus != 0) {
        sound(QStringLiteral("sfx\\QRB1.wav"));
        state.bonus_announced[state.current_player] = true;
    }
    t_9.setCaption(QString::number(c.upperTotal));
    // Copies t_9, so it must follow the line that sets it.
    t_17.setCaption(t_9.caption());
    t_18.setCaption(QString::number(c.lower));
    t_19.setCaption(QString::number(c.grand));
}
