#include "windows/ary.h"

void ary::sheetx_Click()
{
    sheet.show();
}

// At the landing, before the held dice are let go for the next throw.
void ary::record_throw()
{
    TurnRecord::Faces faces{};
    TurnRecord::Dice held{};
    for (int n = 1; n <= Module1::dice; ++n) {
        faces[n - 1] = state.dice_values[n];
        held[n - 1] = die(n).backColor() == colors::red;
    }
    record.thrown(state.current_player, state.throw_count, faces, held);
    sheet.follow();
}

void ary::record_commit(int row)
{
    record.committed(state.current_player, row, t(row).caption());
    sheet.follow();
}

void ary::new_record()
{
    record = {};
    sheet.follow();
}
