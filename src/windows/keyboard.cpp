#include "platform/input_gate.h"
#include "rules/card.h"
#include "windows/ary.h"

#include <algorithm>

namespace {

bool isOpen(const Label& cell)
{
    return cell.backColor() != colors::gold;
}

// What the row offers, below any offer when it offers nothing.
int offer(const Label& cell)
{
    return cell.backColor() == colors::red ? card::cellValue(cell.caption()) : -1;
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
        if (rowFrame.visible() && takesInput(Image1))
            moveRowFrame(KeyCode == keycodes::up ? -1 : 1);
        break;
    case keycodes::enter:
        if (rowFrame.visible() && takesInput(Image1))
            press_row(framedRow);
        break;
    default:
        break;
    }
}

// The highest offer, the first in card order among equals; the first open
// row when the hand offers nothing.
void ary::frameBestOffer()
{
    int best = 0;
    for (int r : card::scoringRows) {
        if (isOpen(t(r)) && (best == 0 || offer(t(r)) > offer(t(best))))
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
        if (isOpen(t(rows[std::size_t(i)]))) {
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
}

void ary::hideRowFrame()
{
    rowFrame.setVisible(false);
    framedRow = 0;
}
