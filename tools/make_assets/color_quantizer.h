#pragma once

#include <QImage>
#include <QList>

#include <cstdint>
#include <vector>

// A picture reduced to a palette of at most 256 colours.
struct IndexedImage {
    QList<QRgb> palette;
    std::vector<std::uint8_t> pixels; // one palette index per pixel, row by row
};

// Median cut over the picture's colours. A flat area keeps its exact
// colour, so the dice ground stays the board's green.
IndexedImage quantize(const QImage& image);
