#pragma once

#include <QByteArray>
#include <QString>

#include <variant>

class QIODevice;

// A WAV file's samples as its header describes them: linear PCM of 8, 16 or
// 32 bits (what the sound server plays), interleaved by channel.
struct PcmWave {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    QByteArray samples;
};

// No effect of the game lasts anywhere near this long; a longer sound is
// refused unread, so that a stray recording costs neither memory nor time.
inline constexpr int longestSoundSeconds = 30;

// The sound a WAV file holds, or what is wrong with it. Every size is
// checked against the bytes there are before anything is read, so a
// truncated, damaged or overlong file is refused here rather than handed to
// the server.
std::variant<PcmWave, QString> readPcmWave(QIODevice& file);
