#pragma once

#include "platform/views/twips.h"
#include "windows/card_layout.h"

#include <QFont>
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

inline constexpr QSize traySize{378, 319};
inline constexpr QSize logoSize{240, 33};
inline constexpr QSize splashSize{300, 200};
inline constexpr QSize aboutStripSize{34, 191};
inline constexpr std::array<int, 4> iconSizes{16, 32, 48, 64};

inline constexpr QSize cardSize{twipsToPixels(card_layout::picture.width), twipsToPixels(card_layout::picture.height)};

// The value labels t_1 .. t_19 that lie under the card, in the card's own
// pixels (t_14 lies in front of t_15 where they overlap). The card leaves them
// clear apart from rulings and captions, so their colours show through.
inline constexpr std::array<QRect, Module1::rows> cardCells = [] {
    std::array<QRect, Module1::rows> cells;
    for (int r = 1; r <= Module1::rows; ++r) {
        const card_layout::Box& b = card_layout::cells[std::size_t(r)];
        cells[std::size_t(r - 1)] =
            QRect(twipsToPixels(b.left - card_layout::picture.left), twipsToPixels(b.top - card_layout::picture.top),
                  twipsToPixels(b.width), twipsToPixels(b.height));
    }
    return cells;
}();

// The right end of a cell, where the label shows its value.
inline constexpr int valueBoxWidth = 48;

inline constexpr QRect valueBox(const QRect& cell)
{
    return {cell.right() + 1 - valueBoxWidth, cell.top(), valueBoxWidth, cell.height()};
}

QImage card(qreal dpr);
// Where the card draws row 1..19's caption, clipped to the area, and its font.
struct CaptionBox {
    QRect area;
    QFont font;
};
CaptionBox captionBox(int row);
QImage tray(qreal dpr);
QImage logo(qreal dpr);
QImage splash(qreal dpr);
QImage aboutStrip(qreal dpr);
QIcon icon();
// The icon alone at any size, for the desktop's launcher as well.
QImage iconPicture(int size);
// The same as SVG, scalable, and its one-colour symbolic form.
QByteArray iconSvg();
QByteArray symbolicIconSvg();

} // namespace artwork
