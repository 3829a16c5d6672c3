#pragma once

#include "media/sink_playback.h"
#include "platform/sound_device.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>

// The media player's sounds on Qt's audio output, from the game's WAV files
// read by our own reader: effects that may overlap, and the device that
// plays one opened file and says when it has played to its end. Nothing
// touches the audio system until the first sound is asked for. A missing or
// damaged file plays nothing and is named once on stderr.
class QtSoundDevice : public SoundDevice {
public:
    explicit QtSoundDevice(const QString& programFolder);
    ~QtSoundDevice() override;

    void sound(const QString& file) override;
    void open(const QString& file) override;
    void play() override;
    void stop() override;
    void close() override;

private:
    class Effect;
    const SinkSound* load(const QString& file);

    QString programFolder_;
    std::map<QString, std::optional<SinkSound>> sounds_; // by the game's file name, each read once; empty if bad
    std::map<QString, std::unique_ptr<Effect>> effects_; // by the game's file name
    const SinkSound* opened_ = nullptr;                  // the device's file
    SinkPlayback device_;
};
