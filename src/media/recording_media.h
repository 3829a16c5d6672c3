#pragma once

#include "platform/sound_device.h"

#include <QStringList>

// Plays nothing and loads nothing: it records the requests ("sound <file>",
// "open <file>", "play", "close", "stop").
class RecordingMedia : public SoundDevice {
public:
    void sound(const QString& file) override { log << QStringLiteral("sound ") + file; }
    void open(const QString& file) override { log << QStringLiteral("open ") + file; }
    void play() override { log << QStringLiteral("play"); }
    void stop() override { log << QStringLiteral("stop"); }
    void close() override { log << QStringLiteral("close"); }

    QStringList log;
};
