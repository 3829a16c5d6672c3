/*
 * Builds a whole one-channel, 16-bit PCM WAV image in memory and then writes it to disk in one
 * call. The 44 header bytes come first, in the order the format fixes, followed by one
 * little-endian 16-bit word per sample.
 */
#include "wav_writer.h"

#include <QFile>

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace {

constexpr std::uint16_t pcmFormat = 1;
constexpr std::uint16_t channels = 1;
constexpr std::uint16_t bitsPerSample = 16;
constexpr std::uint16_t bytesPerFrame = channels * bitsPerSample / 8;
constexpr std::uint32_t fmtChunkSize = 16;
// Counts what follows the RIFF size field apart from the samples: 4 for "WAVE", 8 + 16 for the fmt
// chunk, 8 for the data tag and its size, so 36.
constexpr std::uint32_t headerSizeAfterRiff = 4 + (8 + fmtChunkSize) + 8;

// WAV is little-endian whatever the host is.
void putU16(QByteArray& out, std::uint16_t v)
{
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>(v >> 8));
}

void putU32(QByteArray& out, std::uint32_t v)
{
    putU16(out, static_cast<std::uint16_t>(v & 0xffff));
    putU16(out, static_cast<std::uint16_t>(v >> 16));
}

std::int16_t toPcm(float sample)
{
    // The scale is symmetric: 1.0 becomes 32767 and -1.0 becomes -32767.
    return static_cast<std::int16_t>(std::lround(sample * 32767.0f));
}

} // namespace

void writeWav(const QString& path, const Samples& samples)
{
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * bytesPerFrame);
    QByteArray out;
    out.reserve(static_cast<qsizetype>(8 + headerSizeAfterRiff + dataSize));
    out.append("RIFF");
    putU32(out, headerSizeAfterRiff + dataSize);
    out.append("WAVE");
    out.append("fmt ");
    putU32(out, fmtChunkSize);
    putU16(out, pcmFormat);
    putU16(out, channels);
    putU32(out, sampleRate);
    putU32(out, sampleRate * bytesPerFrame);
    putU16(out, bytesPerFrame);
    putU16(out, bitsPerSample);
    out.append("data");
    putU32(out, dataSize);
    for (const float s : samples)
        putU16(out, static_cast<std::uint16_t>(toPcm(s)));

    QFile file(path);
    // A short write counts as a failure, just like a failed open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size())
        throw std::runtime_error("cannot write " + path.toStdString() + ": "
                                 + file.errorString().toStdString());
}
