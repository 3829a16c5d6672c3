/*
 * Draws the frames of a looping title animation. The title's outline is built once and handed to
 * each frame with a time t from 0 up to, but not including, 1. A frame is painted from back to
 * front: glow, lettering, shine, dice, sparkles. The movements are worked out from t alone, so
 * frames share no state and the end of the loop leads back into its start. Positions are in the
 * window's pixels, and the painter's scale turns them into device pixels.
 */
#include "announcement_pictures.h"

#include "die_drawing.h"

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int frameCount = 20;
constexpr int titlePixelSize = 46;
constexpr qreal smallDieSize = 28;
constexpr qreal bounceHeight = 26;
constexpr qreal floorY = 84;
// The dice's centres, each 30 pixels from its edge of the 320 pixel wide picture.
constexpr std::array diceX{30.0, 290.0};
constexpr double twoPi = 2 * std::numbers::pi;

// The lettering runs from light at its top to deep, which also gives its outline; light colours
// the sparkles too, and glow serves the halo and the patches under the dice.
struct SeatColours {
    QColor light;
    QColor deep;
    QColor glow;
};

// Seat 1 gold, seat 2 ice blue.
const std::array seatColours{
    SeatColours{QColor(255, 246, 176), QColor(232, 140, 16), QColor(255, 170, 40)},
    SeatColours{QColor(206, 242, 255), QColor(28, 112, 232), QColor(60, 160, 255)},
};

struct Sparkle {
    QPointF where;
    double offset; // when in the loop it flashes
};

constexpr std::array sparkles{
    Sparkle{{70, 18}, 0.05}, Sparkle{{248, 22}, 0.3}, Sparkle{{120, 86}, 0.55},
    Sparkle{{214, 84}, 0.8}, Sparkle{{262, 62}, 0.15}, Sparkle{{58, 66}, 0.65},
};

// The title in the language whose texts the tool has loaded, English otherwise.
QPainterPath titlePath(int seat)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(titlePixelSize);
    font.setBold(true);
    QPainterPath path;
    path.addText(0, 0, font, QCoreApplication::translate("Seat", "Player %1").arg(seat));
    const QPointF centre(announcementSize.width() / 2.0, announcementSize.height() / 2.0);
    // The text was laid out from a baseline at the origin, so it is centred by the box of its
    // actual outline, whatever the font's metrics or the language.
    return path.translated(centre - path.boundingRect().center());
}

void paintGlow(QPainter& painter, const QPainterPath& title, QColor glow, double strength)
{
    // The strokes share one centre line, so their faint layers add up near the letters and thin
    // out away from them. At strength 1 each has alpha 30, and all four together cover about 39 %
    // next to the outline.
    for (const qreal width : {16.0, 11.0, 7.0, 4.0}) {
        glow.setAlpha(qRound(30 * strength));
        painter.strokePath(title, QPen(glow, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
}

void paintLettering(QPainter& painter, const QPainterPath& title, const SeatColours& colours)
{
    const QRectF bounds = title.boundingRect();
    QLinearGradient fill(bounds.topLeft(), bounds.bottomLeft());
    fill.setColorAt(0.0, colours.light);
    fill.setColorAt(0.55, colours.deep);
    fill.setColorAt(1.0, colours.deep.darker(130));
    painter.fillPath(title, fill);
    painter.strokePath(title, QPen(colours.deep.darker(200), 1.2));
}

// A slanted band of light crossing the lettering; `progress` 0 to 1 carries
// it from left of the title to right of it.
void paintShine(QPainter& painter, const QPainterPath& title, double progress)
{
    const QRectF bounds = title.boundingRect();
    const qreal x = bounds.left() - 40 + progress * (bounds.width() + 80);
    QLinearGradient band(QPointF(x - 22, bounds.top()), QPointF(x + 22, bounds.top() + 22));
    band.setColorAt(0.0, QColor(255, 255, 255, 0));
    band.setColorAt(0.5, QColor(255, 255, 255, 210));
    band.setColorAt(1.0, QColor(255, 255, 255, 0));
    // The clip keeps the light on the letters. It has to be undone by the restore, or the dice and
    // sparkles painted later would be cut to the title's shape as well.
    painter.save();
    painter.setClipPath(title);
    painter.fillRect(bounds, band);
    painter.restore();
}

void paintBouncingDie(QPainter& painter, qreal x, double height, double tilt, int face,
                      QColor glow)
{
    // 1 on the floor and 0 at the top of the bounce: the patch below shrinks from 28 to 16.8
    // pixels wide and its alpha falls from 120 to 40 as the die rises.
    const double closeness = 1.0 - height / bounceHeight;
    glow.setAlpha(qRound(40 + 80 * closeness));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    const qreal shadowWidth = smallDieSize * (0.6 + 0.4 * closeness);
    painter.drawEllipse(QPointF(x, floorY), shadowWidth / 2, 2.5);
    painter.save();
    // At rest this puts the origin at 84 - 14 - 1 = 69, and at the top of the bounce at 43.
    painter.translate(x, floorY - smallDieSize / 2 - 1 - height);
    painter.rotate(tilt);
    paintDie(painter, smallDieSize, face);
    painter.restore();
}

void paintSparkle(QPainter& painter, QPointF where, double brightness, QColor colour)
{
    const qreal arm = 3 + 4 * brightness;
    colour.setAlphaF(static_cast<float>(brightness));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(where, arm, 0.9);
    painter.drawEllipse(where, 0.9, arm);
    painter.setBrush(QColor(255, 255, 255, qRound(255 * brightness)));
    painter.drawEllipse(where, 1.2, 1.2);
}

QImage frame(int seat, const QPainterPath& title, double t, int ratio)
{
    // Seats count from 1, so seat must be 1 or 2; it is also the face that both dice show.
    const SeatColours& colours = seatColours[static_cast<std::size_t>(seat - 1)];
    QImage image(announcementSize * ratio, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(ratio, ratio);

    paintGlow(painter, title, colours.glow, 0.6 + 0.4 * std::sin(twoPi * t));
    paintLettering(painter, title, colours);
    constexpr double shineShare = 0.6; // the rest of the loop the title rests
    // Of the 20 frames, 0 to 11 carry the shine and 12 to 19 go without.
    if (t < shineShare)
        paintShine(painter, title, t / shineShare);

    for (std::size_t d = 0; d < diceX.size(); ++d) {
        // The second die runs a quarter turn ahead, so it is at the top when the first touches the
        // floor. The absolute sine gives two bounces a loop, and the tilt, at twice the phase, is
        // level both on the floor and at the top.
        const double phase = twoPi * t + static_cast<double>(d) * std::numbers::pi / 2;
        paintBouncingDie(painter, diceX[d], bounceHeight * std::abs(std::sin(phase)),
                         10 * std::sin(2 * phase), seat, colours.glow);
    }
    for (const Sparkle& s : sparkles) {
        // The flash begins at the offset and peaks a quarter loop later; the fourth power makes it
        // short. With offset 0.05 the brightness is 0.25 at t = 0.175 and 1 at t = 0.3. The other
        // half of the loop is held at 0, which paints fully transparent.
        const double flash = std::max(0.0, std::sin(twoPi * (t - s.offset)));
        paintSparkle(painter, s.where, std::pow(flash, 4), colours.light);
    }
    return image;
}

} // namespace

qreal titleRoom()
{
    // The gap between the dice's inner edges when they are not tilted: 290 - 30 - 28 = 232.
    return diceX[1] - diceX[0] - smallDieSize;
}

qreal titleWidth(int seat)
{
    return titlePath(seat).boundingRect().width();
}

std::vector<QImage> announcementFrames(int seat, int ratio)
{
    const QPainterPath title = titlePath(seat);
    std::vector<QImage> frames;
    for (int f = 0; f < frameCount; ++f)
        frames.push_back(frame(seat, title, static_cast<double>(f) / frameCount, ratio));
    return frames;
}
