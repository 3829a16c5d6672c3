#include "media/pcm_wave.h"

#include <QtEndian>

#include <algorithm>
#include <climits>
#include <optional>

namespace {

constexpr qsizetype riffHeaderBytes = 12; // "RIFF", size, "WAVE"
constexpr qsizetype chunkHeaderBytes = 8; // id, size
constexpr qsizetype formatBytes = 16;     // the PCM fmt chunk
constexpr int pcmFormat = 1;
constexpr int maxChannels = 8;
constexpr int maxSampleRate = 384'000;

struct Format {
    int tag, channels, rate, byteRate, blockAlign, bits;
};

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
    if (f.blockAlign != f.channels * f.bits / 8 || f.byteRate != f.rate * f.blockAlign)
        return QStringLiteral("its header's sizes disagree");
    return {};
}

} // namespace

std::variant<PcmWave, QString> readPcmWave(const QByteArray& bytes)
{
    if (bytes.size() < riffHeaderBytes || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return QStringLiteral("not a RIFF WAVE file");
    const char* data = bytes.constData();
    const auto u16 = [data](qsizetype at) { return int(qFromLittleEndian<quint16>(data + at)); };
    const auto u32 = [data](qsizetype at) { return qFromLittleEndian<quint32>(data + at); };

    std::optional<Format> format;
    for (qsizetype at = riffHeaderBytes; at + chunkHeaderBytes <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype body = at + chunkHeaderBytes;
        const qsizetype size = u32(at + 4);
        if (size > bytes.size() - body)
            return QStringLiteral("its \"%1\" chunk runs past the end of the file").arg(QString::fromLatin1(id));
        if (id == "fmt ") {
            if (size < formatBytes)
                return QStringLiteral("its format chunk is short");
            format = Format{u16(body), u16(body + 2), int(std::min<quint32>(u32(body + 4), INT_MAX)),
                            int(std::min<quint32>(u32(body + 8), INT_MAX)), u16(body + 12), u16(body + 14)};
            if (const QString problem = formatProblem(*format); !problem.isEmpty())
                return problem;
        } else if (id == "data") {
            if (!format)
                return QStringLiteral("its samples come before their format");
            if (size == 0 || size % format->blockAlign != 0)
                return QStringLiteral("its samples do not fill whole frames");
            return PcmWave{format->channels, format->rate, format->bits, bytes.mid(body, size)};
        }
        at = body + size + (size & 1); // chunks are padded to an even size
    }
    return QStringLiteral("it holds no samples");
}
