#pragma once

#include <QByteArray>
#include <QString>

#include <variant>

// A WAV file's samples as its header describes them: linear PCM of 8, 16 or
// 32 bits (what the audio sink plays), interleaved by channel.
struct PcmWave {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    QByteArray samples;
};

// The sound the bytes of a WAV file hold, or what is wrong with them. Every
// size is checked against the bytes there are, so a truncated or damaged
// file is refused here rather than handed to a decoder.
std::variant<PcmWave, QString> readPcmWave(const QByteArray& bytes);
