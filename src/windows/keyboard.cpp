#include "rules/card.h"
#include "windows/ary.h"

#include <algorithm>

namespace {

// A control's place in the window's client area, so that controls in
// different containers can be compared: whether one lies under another.
struct Area {
    double left, top, right, bottom;
};

Area areaOf(const Control& control)
{
    Area a{control.left(), control.top(), control.left() + control.width(), control.top() + control.height()};
    for (const Container* up = control.parent(); up && up->parent(); up = up->parent()) {
        a.left += up->left();
        a.right += up->left();
        a.top += up->top();
        a.bottom += up->top();
    }
    return a;
}

bool overlap(const Area& a, const Area& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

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

bool ary::reachable(const Control& control) const
{
    for (const Control* c = &control; c; c = c->parent()) {
        if (!c->visible() || !c->enabled())
            return false;
    }
    return !(Picture2.visible() && overlap(areaOf(Picture2), areaOf(control)));
}

// Modified keys belong to the menus' shortcuts and the window system.
void ary::Form_KeyDown(int KeyCode, int Shift)
{
    hideHint();
    if (Shift != 0)
        return;
    const int n = KeyCode - keycodes::digit0;
    if (n >= 1 && n <= Module1::dice) {
        if (reachable(die(n)) && die(n).onClick)
            die(n).onClick();
        return;
    }
    switch (KeyCode) {
    case keycodes::space:
        if (reachable(roller))
            roller.onClick();
        break;
    case keycodes::up:
    case keycodes::down:
        if (rowFrame.visible() && reachable(Image1))
            moveRowFrame(KeyCode == keycodes::up ? -1 : 1);
        break;
    case keycodes::enter:
        if (rowFrame.visible() && reachable(Image1))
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
