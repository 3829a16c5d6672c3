#pragma once

#include <QImage>

// How sharp a picture is: the squared steps between neighbouring pixels.
// Blowing a picture up spreads each step over several pixels, which this
// counts as less.
inline double edgeEnergy(const QImage& image)
{
    double energy = 0;
    for (int y = 0; y + 1 < image.height(); ++y)
        for (int x = 0; x + 1 < image.width(); ++x) {
            const int here = qGray(image.pixel(x, y));
            const int right = qGray(image.pixel(x + 1, y)) - here;
            const int below = qGray(image.pixel(x, y + 1)) - here;
            energy += right * right + below * below;
        }
    return energy;
}
