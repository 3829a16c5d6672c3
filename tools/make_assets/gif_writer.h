#pragma once

#include <QImage>
#include <QString>

#include <vector>

// Both throw std::runtime_error when the file cannot be written.
void writeStillGif(const QString& path, const QImage& image);

// Frames of equal size, shown in turn and looping forever.
void writeAnimatedGif(const QString& path, const std::vector<QImage>& frames, int frameDelayMs);
