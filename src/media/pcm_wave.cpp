/*
 * Walks a WAV file's chunks from byte 12 on, seeking from header to header and passing over the
 * kinds it has no use for. A fmt chunk is checked as soon as it is met, and the first data chunk
 * ends the walk with its samples or a refusal. The format must come first, as the samples' checks
 * divide by its fields. Each failure comes back as a phrase saying what is wrong.
 */
#include "media/pcm_wave.h"

#include <QIODevice>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <utility>

namespace {

constexpr qsizetype riffHeaderBytes = 12; // "RIFF", size, "WAVE"
constexpr std::size_t chunkHeaderBytes = 8; // id, size
constexpr std::size_t formatBytes = 16;     // the PCM fmt chunk
constexpr int pcmFormat = 1;
constexpr int maxChannels = 8;
constexpr int maxSampleRate = 384'000;

struct Format {
    int tag, channels, rate, byteRate, blockAlign, bits;
};

// Empty when the format can be played; blockAlign and byteRate are then at least 1, so samples()
// can divide by them.
QString formatProblem(const Format& f)
{
    if (f.tag != pcmFormat)
        return QStringLiteral("not linear PCM (format %1)").arg(f.tag);
    if (f.channels < 1 || f.channels > maxChannels)
        return QStringLiteral("%1 channels").arg(f.channels);
    if (f.rate < 1 || f.rate > maxSampleRate)
        return QStringLiteral("a sample rate of %1 Hz").arg(f.rate);
    if (f.bits != 8 && f.bits != 16 && f.bits != 32)
        return QStringLiteral("%1-bit samples").arg(f.bits);
    // 16-bit stereo at 44100 Hz needs a blockAlign of 4 and a byteRate of 176400. The second
    // product is reached only with a matching blockAlign, so it is at most 384000 * 32 and fits an
    // int.
    if (f.blockAlign != f.channels * f.bits / 8 || f.byteRate != f.rate * f.blockAlign)
        return QStringLiteral("its header's sizes disagree");
    return {};
}

// Little-endian fields read from bytes already checked to be there.
template <std::size_t N>
using Bytes = std::array<uchar, N>;

// The next N bytes of the file; none where it ends before them, as a file
// read at each play may have shrunk since its size was taken.
template <std::size_t N>
std::optional<Bytes<N>> readBytes(QIODevice& file)
{
    Bytes<N> bytes;
    if (file.read(reinterpret_cast<char*>(bytes.data()), qint64(N)) != qint64(N))
        return std::nullopt;
    return bytes;
}

template <std::size_t N>
quint32 u32(const Bytes<N>& b, std::size_t at)
{
    return quint32(b[at]) | quint32(b[at + 1]) << 8 | quint32(b[at + 2]) << 16 | quint32(b[at + 3]) << 24;
}

template <std::size_t N>
int u16(const Bytes<N>& b, std::size_t at)
{
    return int(b[at]) | int(b[at + 1]) << 8;
}

// A field above INT_MAX would turn negative as an int; clamped, it stays far too large and
// formatProblem refuses it.
template <std::size_t N>
int clampedU32(const Bytes<N>& b, std::size_t at)
{
    return int(std::min<quint32>(u32(b, at), INT_MAX));
}

// Expects the file to stand at the first sample and the format to have passed formatProblem.
std::variant<PcmWave, QString> samples(QIODevice& file, const Format& format, qsizetype size)
{
    if (size == 0 || size % format.blockAlign != 0)
        return QStringLiteral("its samples do not fill whole frames");
    // At 176400 bytes a second, 5292000 bytes make exactly 30 s and still pass.
    const double seconds = double(size) / format.byteRate;
    if (seconds > longestSoundSeconds)
        return QStringLiteral("it lasts %1 s, longer than the %2 s a sound of the game may last")
            .arg(seconds, 0, 'f', 1)
            .arg(longestSoundSeconds);
    QByteArray data = file.read(size);
    if (data.size() != size)
        return QStringLiteral("the file ends inside its samples");
    return PcmWave{format.channels, format.rate, format.bits, std::move(data)};
}

} // namespace

std::variant<PcmWave, QString> readPcmWave(QIODevice& file)
{
    const QByteArray riff = file.read(riffHeaderBytes);
    if (riff.size() < riffHeaderBytes || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return QStringLiteral("not a RIFF WAVE file");
    const qsizetype end = file.size();
    std::optional<Format> format;
    // Fewer than 8 bytes left at the end cannot hold a header and are ignored.
    for (qsizetype at = riffHeaderBytes; at + qsizetype(chunkHeaderBytes) <= end;) {
        if (!file.seek(at))
            return file.errorString();
        const auto header = readBytes<chunkHeaderBytes>(file);
        if (!header)
            return QStringLiteral("the file ends inside a chunk's header");
        const QByteArray id(reinterpret_cast<const char*>(header->data()), 4);
        const qsizetype body = at + qsizetype(chunkHeaderBytes);
        const qsizetype size = u32(*header, 4);
        // Once this holds, the step to the next chunk stays within the file, but for a padding
        // byte.
        if (size > end - body)
            return QStringLiteral("its \"%1\" chunk runs past the end of the file").arg(QString::fromLatin1(id));
        if (id == "fmt ") {
            if (size < qsizetype(formatBytes))
                return QStringLiteral("its format chunk is short");
            // Only the first 16 bytes matter; a longer chunk's rest is skipped, since the next
            // seek goes by its size.
            const auto f = readBytes<formatBytes>(file);
            if (!f)
                return QStringLiteral("its format chunk is short");
            format = Format{u16(*f, 0), u16(*f, 2), clampedU32(*f, 4), clampedU32(*f, 8), u16(*f, 12), u16(*f, 14)};
            if (const QString problem = formatProblem(*format); !problem.isEmpty())
                return problem;
        } else if (id == "data") {
            if (!format)
                return QStringLiteral("its samples come before their format");
            // The file already stands just past the header, where the samples begin.
            return samples(file, *format, size);
        }
        // A body at 20 of 5 bytes puts the next header at 26.
        at = body + size + (size & 1); // chunks are padded to an even size
    }
    return QStringLiteral("it holds no samples");
}
