#pragma once

#include "synth.h"

#include <QString>

// Writes the samples as 16-bit PCM mono WAV at the synthesis rate.
// Samples are expected within [-1, 1]; throws std::runtime_error if the
// file cannot be written.
void writeWav(const QString& path, const Samples& samples);
