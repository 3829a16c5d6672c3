/*
 * Commits a row of the current card, picked by a click on the card picture or given by number, and
 * then hands the turn on to go_next.
 */
#include "media/media_names.h"
#include "windows/ary.h"
#include "windows/press_bands.h"

void ary::Image1_MouseDown(int, int, double, double Y)
{
    // Y counts from the picture's top, so the picture's own offset is added before the bands are
    // compared.
    const float p = float(Y) + float(card_layout::picture.top);
    press_bands::Bands bands;
    for (int r = 1; r <= Module1::rows; ++r)
        bands[r] = {t(r).top(), t(r).height(), state.card()[r].status == Module1::CellStatus::locked};
    if (const int row = press_bands::rowAt(p, bands))
        commitRow(row);
    sound(media_names::cardSound);
}

void ary::take_row(int row)
{
    commitRow(row);
    sound(media_names::cardSound);
}

// An open row the hand offers nothing in scores 0. The coach may keep it open.
void ary::commitRow(int row)
{
    if (!coachLetsRow(row))
        return;
    // Marked first, because win_reset clears every cell still offered, this one included.
    state.card()[row].status = Module1::CellStatus::committed;
    win_reset();
    total_up();
    state.phase = Module1::Phase::passingTurn;
    go_next.setEnabled(true);
    Image1.setEnabled(false);
    hideRowFrame();
    events.committed(state, row);
}

void ary::win_reset()
{
    for (Module1::Cell& cell : state.card()) {
        if (cell.status == Module1::CellStatus::offered)
            cell = {};
    }
    showCard();
}
