#pragma once

#include <QIcon>
#include <QImage>
#include <QRect>
#include <QSize>

#include <array>

// The window pictures, drawn at start-up at the screen's device-pixel ratio so
// they stay sharp on dense screens. Each image has the logical size below
// times the ratio, and carries the ratio, so a view paints it into its
// logical rectangle as it is.
namespace artwork {

inline constexpr QSize cardSize{210, 364};
inline constexpr QSize traySize{378, 319};
inline constexpr QSize logoSize{240, 33};
inline constexpr QSize splashSize{300, 200};
inline constexpr QSize aboutStripSize{34, 191};
inline constexpr std::array<int, 4> iconSizes{16, 32, 48, 64};

// The value labels t_1 .. t_19 that lie under the card, in the card's own
// pixels (t_14 lies in front of t_15 where they overlap). The card leaves them
// clear apart from rulings and captions, so their colours show through.
inline constexpr std::array<QRect, 19> cardCells{{
    {9, 8, 192, 17},   {9, 26, 192, 17},  {9, 44, 192, 17},  {9, 62, 192, 17},  {9, 81, 192, 17},
    {9, 99, 192, 17},  {9, 117, 192, 17}, {9, 135, 192, 17}, {9, 153, 192, 17}, {9, 172, 192, 17},
    {9, 192, 192, 17}, {9, 210, 192, 17}, {9, 228, 192, 17}, {9, 246, 192, 17}, {9, 262, 192, 17},
    {9, 280, 192, 17}, {9, 299, 192, 17}, {9, 318, 192, 17}, {9, 337, 192, 19},
}};

// The right end of a cell, where the label shows its value.
inline constexpr int valueBoxWidth = 48;

inline constexpr QRect valueBox(const QRect& cell)
{
    return {cell.right() + 1 - valueBoxWidth, cell.top(), valueBoxWidth, cell.height()};
}

QImage card(qreal dpr);
QImage tray(qreal dpr);
QImage logo(qreal dpr);
QImage splash(qreal dpr);
QImage aboutStrip(qreal dpr);
QIcon icon();
// The icon alone at any size, for the desktop's launcher as well.
QImage iconPicture(int size);

} // namespace artwork
