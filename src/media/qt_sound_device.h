#pragma once

#include "platform/sound_device.h"

#include <QString>

#include <map>
#include <memory>

struct PcmWave;
class QAudioOutput;
class QMediaPlayer;

// The media player's sounds on Qt Multimedia. Nothing touches the audio
// system until the first sound is asked for, so building it costs nothing at
// start-up. A missing or damaged file plays nothing and is named once on
// stderr.
class QtSoundDevice : public SoundDevice {
public:
    explicit QtSoundDevice(const QString& programFolder);
    ~QtSoundDevice() override;

    void sound(const QString& file) override;
    void open(const QString& file) override;
    void play() override;
    void stop() override;
    void close() override;
    void prepare() override;

private:
    class Effect;
    const PcmWave* wave(const QString& path);
    QMediaPlayer& player();

    QString programFolder_;
    std::map<QString, std::unique_ptr<PcmWave>> waves_;  // by path, each read and checked once; null if bad
    std::map<QString, std::unique_ptr<Effect>> effects_; // by the game's file name
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
    bool playing_ = false; // the open file was played and has not been stopped
};
