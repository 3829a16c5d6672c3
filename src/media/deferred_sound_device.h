#pragma once

#include "platform/sound_device.h"

#include <memory>

// The sound server's client libraries take longer to load than the splash
// may wait, so the real device comes from the sound module, loaded at the
// first sound or file. Without the module the game goes on silent.
class DeferredSoundDevice : public SoundDevice {
public:
    explicit DeferredSoundDevice(const QString& programFolder);
    ~DeferredSoundDevice() override;

    void sound(const QString& file) override;
    void open(const QString& file) override;
    void play() override;
    void stop() override;
    void close() override;
    void prepare() override;

private:
    SoundDevice* device();

    QString programFolder_;
    std::unique_ptr<SoundDevice> device_;
    bool tried_ = false; // the module was looked for
};
