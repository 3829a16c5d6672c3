#include "platform/input_gate.h"
#include "rules/card.h"
#include "windows/ary.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

bool isOpen(const Module1::Cell& cell)
{
    return cell.status != Module1::CellStatus::locked;
}

// What the row offers, below any offer when it offers nothing.
int offer(const Module1::Cell& cell)
{
    return cell.status == Module1::CellStatus::offered ? cell.value : -1;
}

} // namespace

// Modified keys belong to the menus' shortcuts and the window system.
void ary::Form_KeyDown(int KeyCode, int Shift)
{
    using input_gate::takesInput;
    if (Shift != 0)
        return;
    const int n = KeyCode - keycodes::digit0;
    if (n >= 1 && n <= Module1::dice) {
        if (takesInput(die(n)) && die(n).onClick)
            die(n).onClick();
        return;
    }
    switch (KeyCode) {
    case keycodes::space:
        if (takesInput(roller))
            roller.onClick();
        break;
    case keycodes::up:
    case keycodes::down:
        if (framedRow != 0 && takesInput(Image1))
            moveRowFrame(KeyCode == keycodes::up ? -1 : 1);
        break;
    case keycodes::enter:
        if (framedRow != 0 && takesInput(Image1))
            enterRow();
        break;
    default:
        break;
    }
}

// Enter scores the row that holds the focus, as a reader hears it, or the
// framed row when the focus is elsewhere; a row already filled says so.
void ary::enterRow()
{
    const int row = readerScreen.focusedRow();
    if (row == 0)
        take_row(framedRow);
    else if (state.card()[row].filled())
        announce(QCoreApplication::translate("Keyboard", "%1 is filled").arg(card::caption(row)));
    else
        take_row(row);
}

// The highest offer, the first in card order among equals; the first open
// row when the hand offers nothing.
void ary::frameBestOffer()
{
    const card::Card& card = state.card();
    int best = 0;
    for (int r : card::scoringRows) {
        if (isOpen(card[r]) && (best == 0 || offer(card[r]) > offer(card[best])))
            best = r;
    }
    if (best != 0)
        frameRow(best);
}

// To the next open row up or down the card; the frame stays at either end.
void ary::moveRowFrame(int step)
{
    const auto& rows = card::scoringRows;
    auto at = std::find(rows.begin(), rows.end(), framedRow);
    for (auto i = at - rows.begin() + step; i >= 0 && i < std::ssize(rows); i += step) {
        if (isOpen(state.card()[rows[std::size_t(i)]])) {
            frameRow(rows[std::size_t(i)]);
            return;
        }
    }
}

void ary::frameRow(int row)
{
    framedRow = row;
    const Label& cell = t(row);
    rowFrame.move(cell.left(), cell.top());
    rowFrame.setSize(cell.width(), cell.height());
    rowFrame.setVisible(true);
    events.rowFramed(state, row);
}

void ary::hideRowFrame()
{
    rowFrame.setVisible(false);
    framedRow = 0;
    events.rowFramed(state, 0);
}
