/*
 * Paints the game onto the main window's dice, lamps, throw button and card rows. These methods
 * read the game state and the window's own flags and set captions and colours, leaving the game
 * itself untouched. The card alone remembers what it last painted, in paintedCells_.
 */
#include "rules/offers.h"
#include "windows/ary.h"

namespace {

// A die's label: its face, "-" before the turn's first throw lands; red while held.
void showDie(Label& label, short face, bool held)
{
    label.setCaption(face == 0 ? QStringLiteral("-") : evaluation::faceText(face));
    label.setBackColor(held ? colors::red : colors::white);
}

Color cellColor(int row, Module1::CellStatus status)
{
    // Tested before the status, so a computed row stays white even when its cell is locked, as
    // shownCard makes it.
    if (card::isComputed(row))
        return colors::white;
    switch (status) {
    case Module1::CellStatus::offered:
        return colors::red;
    case Module1::CellStatus::committed:
        return colors::committedGreen;
    case Module1::CellStatus::locked:
        return colors::gold;
    case Module1::CellStatus::open:
        break;
    }
    return colors::white;
}

} // namespace

void ary::showDice()
{
    for (int n = 1; n <= Module1::dice; ++n)
        showDie(die(n), state.dice_values[n], state.held[n]);
}

void ary::showLamps()
{
    const Color lamp = lampLight_ == Lamps::lit ? colors::red : lampLight_ == Lamps::dark ? colors::darkGrey : colors::grey;
    for (int n = 1; n <= Module1::dice; ++n)
        h(n).setBackColor(lamp);
}

void ary::showThrowButton()
{
    roller.setBackColor(throwLit_ ? colors::pink : colors::white);
}

card::Card ary::shownCard() const
{
    if (state.game_running)
        return state.card();
    card::Card shown{};
    // With no game running the card is blank, but until gameSeen_ is set its computed rows are
    // locked at 0, which cellText receives in place of a default cell.
    if (!gameSeen_) {
        for (int r : card::computedRows)
            shown[r] = {Module1::CellStatus::locked, 0};
    }
    return shown;
}

// Only the cells that changed since the last painting are painted.
void ary::showCard()
{
    const card::Card card = shownCard();
    for (int r = 1; r <= Module1::rows; ++r) {
        if (paintedCells_[r] == card[r])
            continue;
        paintedCells_[r] = card[r];
        t(r).setCaption(card::cellText(r, card[r]));
        t(r).setBackColor(cellColor(r, card[r].status));
    }
}
