#pragma once

#include "media/pulse_server.h"
#include "platform/sound_device.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <set>

// The media player's sounds on the sound server, from the game's WAV files
// read by our own reader: effects that may overlap, and the device that
// plays one opened file and says when it has played to its end. A file is
// read at each play and dropped once it has played, so sounds cost memory
// only while they are heard. A missing or bad file plays nothing and is
// named once on stderr.
class PulseSoundDevice : public SoundDevice {
public:
    explicit PulseSoundDevice(const QString& programFolder);
    ~PulseSoundDevice() override;

    void sound(const QString& file) override;
    void open(const QString& file) override;
    void play() override;
    void stop() override;
    void close() override;
    void prepare() override;

private:
    class Effect;
    std::optional<PcmWave> load(const QString& file);

    QString programFolder_;
    PulseServer server_;
    std::set<QString> named_;                            // the bad files already named
    std::map<QString, std::unique_ptr<Effect>> effects_; // by the game's file name
    std::optional<PcmWave> opened_;                      // the device's file
    PulseServer::Voice* voice_ = nullptr;                // the device's, from its first play
    std::shared_ptr<PulseServer::Sound> device_;         // the device's file playing
};
