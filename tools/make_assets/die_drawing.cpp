/*
 * Paints one die around the painter's origin in layers: a lit rounded body, the pips over it and,
 * for a shade below 1, a translucent black copy of the body's outline on top. Every measure is a
 * fraction of the die's size, so the proportions hold at any scale. The painter's state is saved
 * first and restored at the end, so the caller keeps its own pen, brush and hints.
 */
#include "die_drawing.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <vector>

namespace {

// Proportions of the die, as fractions of its size.
constexpr qreal cornerRadius = 0.19;
constexpr qreal pipRadius = 0.107;
constexpr qreal pipOffset = 0.276;

// Pip centres in units of pipOffset from the middle of the face.
std::vector<QPointF> pipLayout(int face)
{
    const QPointF centre{0, 0};
    // The order matters: the first two entries are opposite corners, so faces 2 and 3 get their
    // diagonal from entries 0 and 1.
    const std::array corners{QPointF{-1, -1}, QPointF{1, 1}, QPointF{1, -1}, QPointF{-1, 1}};
    switch (face) {
    case 1:
        return {centre};
    case 2:
        return {corners[0], corners[1]};
    case 3:
        return {corners[0], centre, corners[1]};
    case 4:
        return {corners.begin(), corners.end()};
    case 5:
        return {corners[0], corners[1], corners[2], corners[3], centre};
    // Six is the default, so a value outside 1 to 5 also draws six pips.
    default:
        return {corners[0], corners[1], corners[2], corners[3], QPointF{-1, 0}, QPointF{1, 0}};
    }
}

void paintBody(QPainter& painter, const QRectF& body, qreal size)
{
    QRadialGradient light(body.center() + QPointF(-0.18, -0.2) * size, size * 0.95);
    light.setColorAt(0.0, QColor(255, 255, 255));
    light.setColorAt(0.6, QColor(244, 244, 240));
    light.setColorAt(1.0, QColor(200, 200, 194));
    painter.setPen(QPen(QColor(110, 110, 105), size * 0.02));
    painter.setBrush(light);
    painter.drawRoundedRect(body, size * cornerRadius, size * cornerRadius);
}

void paintPip(QPainter& painter, QPointF centre, qreal radius)
{
    // Lit from the top left, so a hollow pip is lighter at its lower right.
    QRadialGradient hollow(centre + QPointF(0.35, 0.4) * radius, radius * 1.3);
    hollow.setColorAt(0.0, QColor(70, 70, 72));
    hollow.setColorAt(1.0, QColor(8, 8, 10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(hollow);
    painter.drawEllipse(centre, radius, radius);
}

} // namespace

void paintDie(QPainter& painter, qreal size, int face, qreal shade)
{
    const QRectF body(-size / 2, -size / 2, size, size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintBody(painter, body, size);
    for (const QPointF& unit : pipLayout(face))
        paintPip(painter, unit * pipOffset * size, pipRadius * size);
    if (shade < 1.0) {
        painter.setPen(Qt::NoPen);
        // The overlay's alpha is the missing light: shade 0.6 gives 0.4 * 255 = 102, shade 0 an
        // opaque black.
        painter.setBrush(QColor(0, 0, 0, qRound((1.0 - shade) * 255)));
        painter.drawRoundedRect(body, size * cornerRadius, size * cornerRadius);
    }
    painter.restore();
}
