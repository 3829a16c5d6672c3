/*
 * Paints the game's pictures in code: card, tray, logo, splash screen, About strip and icon. Each
 * raster picture goes through drawn, which sets up an image at the device ratio and hands a
 * painter to a lambda working in logical pixels. Inside it, later steps paint over earlier ones,
 * so their order matters. The raster icon and its SVG twins share the die's proportions and pip
 * positions, so a change to those reaches both. The geometry of the card comes from cardCells,
 * which keeps its openings over the value labels lying beneath it.
 */
#include "windows/artwork.h"

#include "platform/views/qt_style.h"
#include "rules/card.h"
#include "windows/colors.h"
#include "windows/release.h"

#include <QFont>
#include <QLatin1String>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <array>
#include <utility>

namespace artwork {
namespace {

const QColor darkBlue = toQColor(colors::darkBlue);
const QColor trayGreen = toQColor(colors::darkGreen);
const QColor frameGreen = toQColor(colors::frameGreen);
const QColor frameEdge = toQColor(colors::frameEdge);
const QColor ruleGreen = toQColor(colors::ruleGreen);
const QColor captionInk = toQColor(colors::captionInk);
const QColor totalInk = toQColor(colors::totalInk);

// The image is created at the device ratio and painted in logical pixels:
// QPainter scales by the image's ratio itself.
template <typename Draw>
QImage drawn(QSize logical, qreal dpr, Draw draw)
{
    // The size is rounded to whole device pixels: the 378 by 319 tray at a ratio of 1.25 gives
    // 472.5 by 398.75, so an image of 473 by 399.
    QImage image((QSizeF(logical) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    // A new QImage holds undefined pixels. The fill also leaves see-through whatever the lambda
    // does not paint, such as the icon's corners.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    draw(painter);
    // Painting has to finish before the image is handed on, since tray then writes to the pixels
    // directly.
    painter.end();
    return image;
}

QFont gameFont(int pixelSize, QFont::Weight weight, bool italic = false)
{
    // The size is in logical pixels, so lettering grows with the device ratio like the shapes
    // around it. Qt tries the families in order and takes the second where the first is not
    // installed.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setItalic(italic);
    return font;
}

// Distance between neighbouring pips, and a pip's radius and a corner's, as
// shares of the die's side.
constexpr qreal pipSpread = 0.27;
// The outer pips reach 0.27 + 0.1 = 0.37 of the side from the centre along each axis, inside the
// body's edge at 0.5. Raising either share must keep that margin.
constexpr qreal pipRadius = 0.1;
constexpr qreal dieCorner = 0.2;
// The die's shadow falls this share of its side right and down.
constexpr QPointF dieShadow{0.07, 0.09};
// The icon's die: pips three pixels apart at 16 px.
constexpr qreal iconPipSpacing = 3 / 16.0;

// Pip positions in units of the pip spacing, centre (0, 0).
QList<QPointF> pipSpots(int face)
{
    // Screen axes apply, with y growing downwards, so tl is (-1, -1). A face outside 1 to 5 gets
    // the six's pips.
    const QPointF c{0, 0}, tl{-1, -1}, tr{1, -1}, ml{-1, 0}, mr{1, 0}, bl{-1, 1}, br{1, 1};
    switch (face) {
    case 1: return {c};
    case 2: return {tl, br};
    case 3: return {tl, c, br};
    case 4: return {tl, tr, bl, br};
    case 5: return {tl, tr, c, bl, br};
    default: return {tl, tr, ml, mr, bl, br};
    }
}

// Paints one die about its centre, in the order shadow, body, pips. The painter is moved and
// turned first, so everything below is laid out around (0, 0) and turns as one, the shadow's
// offset included. Angles are in degrees, clockwise when positive.
void drawDie(QPainter& p, QPointF centre, qreal side, qreal angle, int face)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF body(-side / 2, -side / 2, side, side);
    const qreal radius = side * dieCorner;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 100));
    p.drawRoundedRect(body.translated(dieShadow * side), radius, radius);
    QLinearGradient ivory(body.topLeft(), body.bottomRight());
    ivory.setColorAt(0, Qt::white);
    ivory.setColorAt(1, QColor(208, 208, 200));
    p.setBrush(ivory);
    // The outline thins with the die but not below 0.6: a side of 34 gives about 0.94, while a
    // side of 20 would give 0.56 and gets 0.6.
    p.setPen(QPen(QColor(90, 90, 90), qMax(0.6, side / 36)));
    p.drawRoundedRect(body, radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 24, 24));
    const qreal pip = side * pipRadius;
    for (const QPointF spot : pipSpots(face))
        p.drawEllipse(spot * side * pipSpread, pip, pip);
    p.restore();
}

// Lettering in the game's green, with a dark shadow, centred on a point.
void drawTitle(QPainter& p, const QString& text, const QFont& font, QPointF centre)
{
    // The text becomes an outline so that it can take a gradient and an edge. Text is laid from
    // its baseline, so the path is then moved by the centre of its own bounds, which centres the
    // visible letters and not the font's line box.
    QPainterPath path;
    path.addText(0, 0, font, text);
    path.translate(centre - path.boundingRect().center());
    // Shadow depth follows the font: 1 pixel at size 18, about 2.8 at size 50. This needs a font
    // whose size was set in pixels, as gameFont does, because pixelSize() is -1 for one set in
    // points.
    const qreal depth = font.pixelSize() / 18.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 40, 0, 220));
    p.drawPath(path.translated(depth, depth));
    const QRectF box = path.boundingRect();
    QLinearGradient face(box.topLeft(), box.bottomLeft());
    face.setColorAt(0, QColor(200, 255, 140));
    face.setColorAt(0.45, QColor(0, 255, 0));
    face.setColorAt(1, QColor(0, 150, 0));
    p.setBrush(face);
    p.setPen(QPen(QColor(0, 70, 0), qMax(0.7, depth / 2)));
    p.drawPath(path);
}

// Card ---------------------------------------------------------------------

constexpr QRect cardColumn{cardCells.front().topLeft(), cardCells.back().bottomRight()};
constexpr int captionIndent = 4;
constexpr int captionClearance = 4;

// The green border around the cells, with a light inner line that meets the rulings.
void drawCardFrame(QPainter& p)
{
    // Under the odd-even rule the inner rectangle is a hole in the outer one, so the shading fills
    // the border and leaves the cells clear.
    QPainterPath border;
    border.setFillRule(Qt::OddEvenFill);
    border.addRect(QRect(QPoint(), cardSize));
    border.addRect(cardColumn);
    QLinearGradient shade(0, 0, cardSize.width(), cardSize.height());
    shade.setColorAt(0, frameGreen.lighter(125));
    shade.setColorAt(1, frameGreen.darker(130));
    p.fillPath(border, shade);
    const QRect outer(QPoint(), cardSize);
    // One pixel outside the column, so this line borders the cells without covering them.
    const QRect inner = cardColumn.adjusted(-1, -1, 1, 1);
    const QRect pinstripe = outer.adjusted(3, 3, -3, -3);
    for (const auto& [rect, colour] : {std::pair{outer, frameEdge}, std::pair{pinstripe, QColor(220, 195, 85, 150)},
                                       std::pair{inner, QColor(196, 230, 170)}}) {
        // Edges are filled as rectangles one pixel thick. QRect's right() and bottom() are the
        // last column and row inside it, so the far edges stay within the rectangle.
        p.fillRect(rect.left(), rect.top(), rect.width(), 1, colour);
        p.fillRect(rect.left(), rect.bottom(), rect.width(), 1, colour);
        p.fillRect(rect.left(), rect.top(), 1, rect.height(), colour);
        p.fillRect(rect.right(), rect.top(), 1, rect.height(), colour);
    }
}

// The gap below a cell, or where the next cell overlaps it, the front cell's
// bottom row.
QRect gapBelow(std::size_t i)
{
    // With a cell ending at row 20 and the next starting at 23, the gap is rows 21 and 22. Cells
    // that touch exactly leave no gap and are treated like overlapping ones. The caller must see
    // to it that i + 1 is still a cell.
    const int top = cardCells[i].bottom() + 1;
    const int next = cardCells[i + 1].top();
    return next > top ? QRect(cardColumn.left(), top, cardColumn.width(), next - top)
                      : QRect(cardColumn.left(), cardCells[i].bottom(), cardColumn.width(), 1);
}

// The gaps between the cells are the rulings; the upper section and the
// totals are set off by heavier ones.
void drawCardRules(QPainter& p)
{
    // The upright rule runs down the left edge of the value boxes, parting captions from values
    // over the full height of the column.
    const QRect first = valueBox(cardCells.front());
    p.fillRect(first.left(), cardColumn.top(), 1, cardColumn.height(), ruleGreen);
    for (std::size_t i = 0; i + 1 < cardCells.size(); ++i) {
        // Cells are indexed from 0 and rows from 1, so the rule for index i lies below row i + 1.
        // A heavy rule differs in colour alone; its height is still that of the gap.
        const int row = int(i) + 1;
        const bool heavy = row == card::upperTotal || row == card::fiveOfAKind;
        p.fillRect(gapBelow(i), heavy ? frameGreen : ruleGreen);
    }
}

void drawCaptions(QPainter& p)
{
    for (int row = 1; row <= Module1::rows; ++row) {
        const CaptionBox box = captionBox(row);
        p.setFont(box.font);
        p.setPen(card::isComputed(row) ? totalInk : captionInk);
        // Each clip replaces the one before, so a caption too long for its area is cut off before
        // it reaches the value box.
        p.setClipRect(box.area);
        p.drawText(box.area, Qt::AlignLeft | Qt::AlignVCenter, card::caption(row));
    }
    // Without this the last row's clip would stay on the painter and cut whatever is drawn next.
    p.setClipping(false);
}

// Tray ---------------------------------------------------------------------

constexpr qreal rimWidth = 14;

void drawRim(QPainter& p)
{
    // The half-pixel inset puts the one-pixel outline on pixel centres, so it stays sharp at a
    // ratio of 1 and is not cut at the image's edge.
    const QRectF outer = QRectF(QPoint(), traySize).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient wood(0, 0, 0, traySize.height());
    wood.setColorAt(0, QColor(150, 96, 52));
    wood.setColorAt(0.5, QColor(118, 70, 34));
    wood.setColorAt(1, QColor(92, 52, 24));
    p.setPen(QPen(QColor(40, 22, 8), 1));
    p.setBrush(wood);
    // The wood covers the middle as well; drawFelt paints over it, so the rim has to come first.
    p.drawRoundedRect(outer, 16, 16);
    // Grain runs round the frame, so it follows the rim's corners.
    QRandomGenerator grain(7);
    p.setBrush(Qt::NoBrush);
    // Rings run from 2 to 12.4 pixels in, short of the felt at 14. The corner radius shrinks with
    // the inset, from 14 to 3.6, and so stays positive. The generator's fixed seed gives the same
    // grain at every start; an extra draw from it would alter the rings that follow.
    for (qreal inset = 2; inset < rimWidth - 1; inset += 0.8) {
        const bool dark = grain.bounded(2) == 0;
        p.setPen(QPen(dark ? QColor(60, 30, 10, 20 + grain.bounded(50)) : QColor(200, 150, 90, 10 + grain.bounded(30)), 0.6));
        p.drawRoundedRect(outer.adjusted(inset, inset, -inset, -inset), 16 - inset, 16 - inset);
    }
    p.setPen(QPen(QColor(255, 220, 170, 110), 1));
    p.drawRoundedRect(outer.adjusted(1, 1, -1, -1), 15, 15);
}

void drawFelt(QPainter& p)
{
    const QRectF felt = QRectF(QPoint(), traySize).adjusted(rimWidth, rimWidth, -rimWidth, -rimWidth);
    QPainterPath shape;
    shape.addRoundedRect(felt, 8, 8);
    // The light's centre sits 30 pixels up and left of the middle, the side the dice shadows fall
    // away from.
    QRadialGradient light(felt.center() - QPointF(30, 30), felt.width() * 0.7);
    light.setColorAt(0, QColor(0, 88, 4));
    light.setColorAt(1, QColor(0, 52, 0));
    p.fillPath(shape, light);
    p.save();
    p.setClipPath(shape);
    // The rim casts a soft shadow onto the felt, deeper at the top and left.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 8; ++i) {
        // The opacity falls with the square of the distance: 130 for the first ring, 32 for the
        // fifth, 2 for the last.
        const qreal fade = 1 - i / 8.0;
        p.setPen(QPen(QColor(0, 0, 0, int(130 * fade * fade)), 1.2));
        // The left and top edges step inwards by a pixel a ring, while the right and bottom ones
        // move outwards by half a pixel and are lost to the clip. That is what makes the shadow
        // one-sided.
        p.drawRoundedRect(felt.adjusted(i - 1.5, i - 1.5, i / 2.0, i / 2.0), 8, 8);
    }
    p.restore();
    QPen stitch(QColor(150, 210, 140, 90), 1, Qt::DashLine);
    // Dash lengths count in pen widths; at a width of 1 they are 3 pixels of thread and 2.5 of
    // gap.
    stitch.setDashPattern({3, 2.5});
    p.setPen(stitch);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(felt.adjusted(7, 7, -7, -7), 5, 5);
    p.setPen(QPen(QColor(20, 10, 2, 200), 1));
    p.drawPath(shape);
}

// Per-pixel speckle, at device resolution, gives the felt and the wood a
// woven look that stays fine-grained on dense screens.
void addGrain(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The speckle is a hash of the pixel's position, relying on unsigned arithmetic
            // wrapping round, so the same size of image gets the same pattern each time.
            quint32 h = quint32(x) * 374761393u + quint32(y) * 668265263u;
            h = (h ^ (h >> 13)) * 1274126177u;
            // Ranges from -6 to 6. Green takes it whole and red and blue take half, rounded
            // towards zero: a top byte of 200 gives 200 % 13 - 6 = -1, which lowers green by 1 and
            // leaves the others alone.
            const int delta = int((h >> 24) % 13) - 6;
            const QRgb c = line[x];
            line[x] = qRgba(qBound(0, qRed(c) + delta / 2, 255), qBound(0, qGreen(c) + delta, 255),
                            qBound(0, qBlue(c) + delta / 2, 255), qAlpha(c));
        }
    }
}

void drawIcon(QPainter& p, int size)
{
    // The inset leaves room for half the outline's width, which would otherwise be cut off at the
    // edges.
    const QRectF ground = QRectF(0, 0, size, size).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient green(ground.topLeft(), ground.bottomLeft());
    green.setColorAt(0, QColor(30, 170, 30));
    green.setColorAt(1, QColor(0, 90, 0));
    p.setPen(QPen(QColor(0, 50, 0), 1));
    p.setBrush(green);
    p.drawRoundedRect(ground, size * dieCorner, size * dieCorner);
    // Pips three pixels apart at 16 px, centred on pixel corners, stay crisp
    // little blocks at the small sizes.
    drawDie(p, QPointF(size / 2.0, size / 2.0), size * iconPipSpacing / pipSpread, 0, 5);
}

QString svgNumber(qreal v)
{
    // QString::number writes a decimal point whatever the user's locale, as SVG needs; six
    // significant digits are kept.
    return QString::number(v, 'g', 6);
}

// A rounded square of this side centred at (c, c), as SVG path data.
QString svgRoundedSquare(qreal c, qreal side, qreal radius)
{
    // The path starts on the top edge and runs clockwise, a straight side and then a corner arc.
    // For c = 8, side 14 and radius 2.8 it opens "M3.8 1H12.2A2.8 2.8 0 0 1 15 3.8". The arc text
    // ends in a space so that its end point can follow.
    const QString lo = svgNumber(c - side / 2), hi = svgNumber(c + side / 2);
    const QString innerLo = svgNumber(c - side / 2 + radius), innerHi = svgNumber(c + side / 2 - radius);
    const QString arc = QStringLiteral("A%1 %1 0 0 1 ").arg(svgNumber(radius));
    return u'M' + innerLo + u' ' + lo + u'H' + innerHi + arc + hi + u' ' + innerLo + u'V' + innerHi + arc + innerHi +
           u' ' + hi + u'H' + innerLo + arc + lo + u' ' + innerHi + u'V' + innerLo + arc + innerLo + u' ' + lo + u'Z';
}

// The five's pips of a die of this side centred at (c, c), as SVG path data.
QString svgPips(qreal c, qreal side)
{
    const qreal r = side * pipRadius;
    QString pips;
    // A pip starts at its leftmost point and is two half circles, there and back, because an SVG
    // arc that ends where it starts draws nothing.
    for (const QPointF spot : pipSpots(5)) {
        const QPointF at = QPointF(c, c) + spot * side * pipSpread;
        pips += QStringLiteral("M%1 %2a%3 %3 0 1 0 %4 0a%3 %3 0 1 0 -%4 0Z")
                    .arg(svgNumber(at.x() - r), svgNumber(at.y()), svgNumber(r), svgNumber(2 * r));
    }
    return pips;
}

} // namespace

// Works out a caption's place from its cell, for drawCaptions and for callers outside. Rows count
// from 1 to Module1::rows, and the index is not checked. A cell 150 wide at x = 10 has its value
// box at 112, so the area starts at 14 and is 94 wide, ending 4 pixels short of the box.
CaptionBox captionBox(int row)
{
    const QRect cell = cardCells[std::size_t(row - 1)];
    const QRect area(cell.left() + captionIndent, cell.top(),
                     valueBox(cell).left() - captionClearance - cell.left() - captionIndent, cell.height());
    return {area, gameFont(11, card::isComputed(row) ? QFont::Bold : QFont::Normal)};
}

QImage card(qreal dpr)
{
    return drawn(cardSize, dpr, [](QPainter& p) {
        p.fillRect(QRect(QPoint(), cardSize), Qt::white);
        // Clear mode erases to transparent. In the normal mode a transparent fill would change
        // nothing and the cells would stay white. The normal mode must be back before the frame,
        // rules and captions are drawn.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        for (const QRect& cell : cardCells)
            p.fillRect(cell, Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        drawCardFrame(p);
        drawCardRules(p);
        drawCaptions(p);
    });
}

QImage tray(qreal dpr)
{
    QImage image = drawn(traySize, dpr, [](QPainter& p) {
        // Fills the corners outside the rounded rim, in the same green that the tray's picture box
        // has as its back colour.
        p.fillRect(QRect(QPoint(), traySize), trayGreen);
        drawRim(p);
        drawFelt(p);
    });
    // Comes after the painting because it works on finished device pixels, not logical ones.
    addGrain(image);
    return image;
}

QImage logo(qreal dpr)
{
    return drawn(logoSize, dpr, [](QPainter& p) {
        p.fillRect(QRect(QPoint(), logoSize), darkBlue);
        drawDie(p, QPointF(17, 16.5), 20, -14, 5);
        drawDie(p, QPointF(223, 16.5), 20, 11, 3);
        drawTitle(p, QStringLiteral("Quintroll"), gameFont(24, QFont::Bold, true), QPointF(120, 16));
    });
}

QImage splash(qreal dpr)
{
    return drawn(splashSize, dpr, [](QPainter& p) {
        const QRectF ground(QPoint(), splashSize);
        // Beyond its radius of 190 the gradient keeps its last colour, so the far corners are
        // plain dark blue.
        QRadialGradient glow(QPointF(150, 80), 190);
        glow.setColorAt(0, QColor(20, 30, 130));
        glow.setColorAt(1, darkBlue);
        p.fillRect(ground, glow);
        drawTitle(p, QStringLiteral("Quintroll"), gameFont(50, QFont::Bold, true), QPointF(150, 62));
        drawDie(p, QPointF(100, 128), 34, -16, 5);
        drawDie(p, QPointF(150, 124), 34, 4, 3);
        drawDie(p, QPointF(200, 130), 34, 19, 6);
        p.fillRect(QRectF(60, 160, 180, 1), QColor(220, 195, 85, 160));
        p.setPen(QColor(230, 230, 240));
        p.setFont(gameFont(13, QFont::Bold));
        p.drawText(QRectF(0, 163, 300, 18), Qt::AlignCenter, QString::fromUtf8(release::maker));
        p.setPen(QColor(170, 170, 200));
        p.setFont(gameFont(10, QFont::Normal));
        p.drawText(QRectF(0, 180, 300, 14), Qt::AlignCenter, QLatin1Char('v') + QString::fromUtf8(release::version));
    });
}

QImage aboutStrip(qreal dpr)
{
    return drawn(aboutStripSize, dpr, [](QPainter& p) {
        const QRectF ground(QPoint(), aboutStripSize);
        QLinearGradient shade(ground.topLeft(), ground.topRight());
        shade.setColorAt(0, QColor(0, 0, 24));
        shade.setColorAt(0.5, QColor(0, 0, 72));
        shade.setColorAt(1, QColor(0, 0, 24));
        p.fillRect(ground, shade);
        // The strip is 34 pixels wide, so this green line fills its last column.
        p.fillRect(QRectF(33, 0, 1, 191), QColor(0, 160, 0));
        drawDie(p, QPointF(16.5, 19), 20, -10, 6);
        drawDie(p, QPointF(16.5, 171), 20, 12, 1);
        p.save();
        p.translate(16.5, 95);
        // The title reads from bottom to top. Its shadow turns with it and falls up and to the
        // right.
        p.rotate(-90);
        drawTitle(p, QStringLiteral("Quintroll"), gameFont(18, QFont::Bold, true), QPointF(0, 0));
        p.restore();
    });
}

QImage iconPicture(int size)
{
    // The ratio is fixed at 1, so size is the real pixel count of the result.
    return drawn(QSize(size, size), 1, [size](QPainter& p) { drawIcon(p, size); });
}

// The icon as drawn above, as a vector picture on a 128-unit grid.
QByteArray iconSvg()
{
    // At this size the die's side is 128 * 0.1875 / 0.27, about 88.9, and its shadow lies about
    // 6.2 right and 8 down. The colours in the text repeat by hand those of drawIcon and drawDie,
    // such as #1eaa1e for (30, 170, 30) and 0.39 for an alpha of 100 in 255, so a change there
    // must be made here too.
    constexpr qreal size = 128, c = size / 2;
    const qreal side = size * iconPipSpacing / pipSpread;
    const QString shadow = svgNumber(dieShadow.x() * side), shadowDown = svgNumber(dieShadow.y() * side);
    const QString svg =
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" viewBox=\"0 0 128 128\">\n"
                       "<defs>\n"
                       "<linearGradient id=\"ground\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
                       "<stop offset=\"0\" stop-color=\"#1eaa1e\"/><stop offset=\"1\" stop-color=\"#005a00\"/>"
                       "</linearGradient>\n"
                       "<linearGradient id=\"ivory\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">"
                       "<stop offset=\"0\" stop-color=\"#ffffff\"/><stop offset=\"1\" stop-color=\"#d0d0c8\"/>"
                       "</linearGradient>\n"
                       "</defs>\n"
                       "<path d=\"%1\" fill=\"url(#ground)\" stroke=\"#003200\"/>\n"
                       "<path d=\"%2\" fill=\"#000000\" fill-opacity=\"0.39\" transform=\"translate(%3 %4)\"/>\n"
                       "<path d=\"%2\" fill=\"url(#ivory)\" stroke=\"#5a5a5a\" stroke-width=\"%5\"/>\n"
                       "<path d=\"%6\" fill=\"#181818\"/>\n"
                       "</svg>\n")
            .arg(svgRoundedSquare(c, size - 1, size * dieCorner), svgRoundedSquare(c, side, side * dieCorner), shadow,
                 shadowDown, svgNumber(side / 36), svgPips(c, side));
    return svg.toUtf8();
}

// The die alone in one colour, its pips cut out, on the 16-unit grid of
// symbolic icons, which the desktop recolours to its theme.
QByteArray symbolicIconSvg()
{
    // Square and pips share one path: under the even-odd rule a point inside a pip lies within two
    // outlines and is left empty. In separate paths the pips would be painted over the square in
    // the same colour and vanish.
    constexpr qreal size = 16, c = size / 2, side = 14;
    const QString svg =
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\">\n"
                       "<path d=\"%1%2\" fill=\"#2e3436\" fill-rule=\"evenodd\"/>\n"
                       "</svg>\n")
            .arg(svgRoundedSquare(c, side, side * dieCorner), svgPips(c, side));
    return svg.toUtf8();
}

QIcon icon()
{
    // Holds one pixmap per size in iconSizes, so Qt can pick a picture drawn for the size. QPixmap
    // needs the GUI application to exist first; iconPicture alone returns a QImage.
    QIcon result;
    for (const int size : iconSizes)
        result.addPixmap(QPixmap::fromImage(iconPicture(size)));
    return result;
}

} // namespace artwork
