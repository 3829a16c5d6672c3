#pragma once

#include <QMargins>
#include <QRect>

// Where a window opens beside another, in the frames' screen coordinates:
// next to the other on the side with more room, as wide as that room
// allows, where that room is at least minWidth; otherwise, at minWidth, in
// the screen's corner that covers the least of the other. Never beyond the
// screen's room (its available geometry, panels excluded).
QRect besideFrame(const QRect& room, const QRect& other, QSize wanted, int minWidth);

// A window's frame around its client area. A window not yet shown has none
// known, so it goes by another's: its client area is placed inside the
// frame, where the frame should lie.
QMargins frameMargins(const QRect& client, const QRect& frame);
