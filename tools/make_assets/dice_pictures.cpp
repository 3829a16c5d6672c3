/*
 * Draws the die on a plain ground, either lying still with one face up or as the frames of a
 * tumbling loop. Both kinds share the ground, the soft shadow and the painter's setup, and the
 * shadow goes down before the die so that the die covers it. Each frame of the loop is the average
 * of several poses taken at close moments, which blurs the movement.
 */
#include "dice_pictures.h"

#include "die_drawing.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr qreal bodySize = 58;
constexpr QPointF shadowOffset{3, 4};
constexpr int spinnerFrameCount = 12;
// Poses averaged into one frame, spread over this share of a frame's time.
constexpr int blurSteps = 12;
constexpr double shutter = 0.8;
// Faces that come up in turn as the die flips over.
constexpr std::array tumbleFaces{5, 2, 6, 3};

const QColor ground(diceGround);

QPointF middle()
{
    return {dieSize / 2.0, dieSize / 2.0 - 1};
}

QImage blankGround(int ratio)
{
    QImage image(dieSize * ratio, dieSize * ratio, QImage::Format_RGB32);
    image.fill(ground);
    return image;
}

// Drawn in the board's pixels whatever the ratio.
void startPainting(QPainter& painter, int ratio)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(ratio, ratio);
}

// Soft: a few growing, faint layers.
void paintShadow(QPainter& painter, QPointF centre, qreal width)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 20, 0, 60));
    // Three layers, grown by 0, 2 and 4 pixels on each side. They overlap in the middle and add up
    // there, so the shadow fades towards its rim.
    for (qreal grow = 0; grow <= 4; grow += 2) {
        const QRectF area(centre.x() - width / 2 - grow, centre.y() - bodySize / 2 - grow,
                          width + 2 * grow, bodySize + 2 * grow);
        painter.drawRoundedRect(area, 12 + grow, 12 + grow);
    }
}

// The die at one moment of its tumble; `phase` runs from 0 to 1 over the loop.
QImage tumblePose(double phase, int ratio)
{
    constexpr double pi = std::numbers::pi;
    constexpr double hopHeight = 5.0;
    const double flip = 4 * pi * phase; // two turns over, four faces shown
    // The cosine is how wide the turning face appears; the lower bound leaves a thin die when it
    // is edge-on instead of none.
    const double squash = std::max(std::abs(std::cos(flip)), 0.12);
    // Goes up by one each time the die is edge-on, so the face changes when it can hardly be seen.
    // At phase 0.25 turn is 1 and the face 2; at 0.9 it is 4, which wraps to the first face, 5,
    // and closes the loop.
    const auto turn = static_cast<std::size_t>(std::floor((flip + pi / 2) / pi));
    const int face = tumbleFaces[turn % tumbleFaces.size()];
    const double hop = hopHeight * std::abs(std::sin(flip)); // highest when edge-on

    QImage image = blankGround(ratio);
    QPainter painter(&image);
    startPainting(painter, ratio);
    // The shadow does not hop or rotate with the die; it only narrows, to 78 % at the thinnest.
    paintShadow(painter, middle() + shadowOffset, bodySize * (0.75 + 0.25 * squash));
    painter.translate(middle() - QPointF(0, hop));
    painter.rotate(360.0 * phase);
    // Set last, so it acts first: the die is squashed along its own width and then rotated. The
    // other way round would skew it.
    painter.scale(squash, 1.0);
    paintDie(painter, bodySize * 0.92, face, 0.55 + 0.45 * squash);
    return image;
}

QImage average(const std::vector<QImage>& poses, int ratio)
{
    const int side = dieSize * ratio;
    // Wide enough for the sums: 12 poses reach 3060 a channel, far beyond a byte. The poses must
    // have this side length, and there must be at least one, as their number divides the sums.
    std::vector<int> sums(static_cast<std::size_t>(side * side * 3), 0);
    for (const QImage& pose : poses)
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const QRgb c = pose.pixel(x, y);
                const auto at = static_cast<std::size_t>((y * side + x) * 3);
                sums[at] += qRed(c);
                sums[at + 1] += qGreen(c);
                sums[at + 2] += qBlue(c);
            }
    const int n = static_cast<int>(poses.size());
    QImage image = blankGround(ratio);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const auto at = static_cast<std::size_t>((y * side + x) * 3);
            // Adding half of n rounds to the nearest: a sum of 1007 over 12 poses gives 1013 / 12
            // = 84.
            image.setPixel(x, y, qRgb((sums[at] + n / 2) / n, (sums[at + 1] + n / 2) / n,
                                      (sums[at + 2] + n / 2) / n));
        }
    return image;
}

} // namespace

QImage dieFace(int face, int ratio)
{
    QImage image = blankGround(ratio);
    QPainter painter(&image);
    startPainting(painter, ratio);
    paintShadow(painter, middle() + shadowOffset, bodySize);
    painter.translate(middle());
    paintDie(painter, bodySize, face);
    return image;
}

std::vector<QImage> spinnerFrames(int ratio)
{
    std::vector<QImage> frames;
    for (int f = 0; f < spinnerFrameCount; ++f) {
        std::vector<QImage> poses;
        for (int s = 0; s < blurSteps; ++s)
            poses.push_back(tumblePose((f + shutter * s / blurSteps) / spinnerFrameCount, ratio));
        frames.push_back(average(poses, ratio));
    }
    return frames;
}
