/*
 * Computes window rectangles from plain geometry, without touching a window. It first tries the
 * space beside the other window, then falls back to the corners of the screen.
 */
#include "platform/views/window_placement.h"

#include <algorithm>
#include <array>

namespace {

// Between the two windows, so that their borders never touch.
constexpr int gap = 4;

long long area(const QRect& r)
{
    // Frames that do not meet intersect in an empty rectangle, which counts as 0.
    return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

// Level with the other window where the screen lets it be.
int topBeside(const QRect& room, const QRect& other, int height)
{
    // The inner max keeps the upper bound from falling below the lower one, as std::clamp
    // requires. With rows 0 to 1079 and height 600, the top is at most 480.
    return std::clamp(other.top(), room.top(), std::max(room.top(), room.bottom() + 1 - height));
}

} // namespace

QRect besideFrame(const QRect& room, const QRect& other, QSize wanted, int minWidth)
{
    const int height = std::min(wanted.height(), room.height());
    // QRect's right edge is its last column, hence no extra 1 here. With a room of columns 0 to
    // 1919 and the other on 100 to 899, left is 96 and right is 1016, and x below becomes 904.
    const int left = other.left() - room.left() - gap;
    const int right = room.right() - other.right() - gap;
    const int beside = std::max(left, right);
    if (beside >= minWidth) {
        const int width = std::min(wanted.width(), beside);
        const int x = right >= left ? other.right() + 1 + gap : other.left() - gap - width;
        return {x, topBeside(room, other, height), width, height};
    }
    const int width = std::min(minWidth, room.width());
    const int leftX = room.left(), rightX = room.right() + 1 - width;
    const int topY = room.top(), bottomY = room.bottom() + 1 - height;
    // The side with more room first, so that among equals it wins.
    const std::array<QPoint, 4> corners = right >= left
        ? std::array<QPoint, 4> {QPoint(rightX, topY), QPoint(rightX, bottomY), QPoint(leftX, topY),
                                 QPoint(leftX, bottomY)}
        : std::array<QPoint, 4> {QPoint(leftX, topY), QPoint(leftX, bottomY), QPoint(rightX, topY),
                                 QPoint(rightX, bottomY)};
    QRect best;
    for (const QPoint& corner : corners) {
        const QRect frame(corner, QSize(width, height));
        // A null best means no corner has been tried yet.
        if (best.isNull() || area(frame & other) < area(best & other))
            best = frame;
    }
    return best;
}

QMargins frameMargins(const QRect& client, const QRect& frame)
{
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}
