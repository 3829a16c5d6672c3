#pragma once

#include <QImage>
#include <QString>

#include <vector>

#include <optional>

// Both throw std::runtime_error when the file cannot be written. Pixels of
// the clear colour, if one is given, are written transparent, so whatever
// lies behind the picture shows there.
void writeStillGif(const QString& path, const QImage& image, std::optional<QRgb> clear = std::nullopt);

// Frames of equal size, shown in turn and looping forever.
void writeAnimatedGif(const QString& path, const std::vector<QImage>& frames, int frameDelayMs,
                      std::optional<QRgb> clear = std::nullopt);
