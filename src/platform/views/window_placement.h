#pragma once

#include <QRect>

// Where a window opens beside another, in the frames' screen coordinates:
// next to the other on the side with more room, as wide as that room
// allows, where that room is at least minWidth; otherwise, at minWidth, in
// the screen's corner that covers the least of the other. Never beyond the
// screen's room (its available geometry, panels excluded).
QRect besideFrame(const QRect& room, const QRect& other, QSize wanted, int minWidth);
