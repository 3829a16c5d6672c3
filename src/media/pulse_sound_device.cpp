#include "media/pulse_sound_device.h"

#include "media/media_path.h"

#include <QFile>

#include <array>

namespace {

// How often one effect may sound over itself, as when the computer holds
// several dice in quick succession.
constexpr std::size_t voicesPerEffect = 3;

} // namespace

// A short sound's voices, each opened at its first need: when all are busy,
// the one that started longest ago starts over.
class PulseSoundDevice::Effect {
public:
    explicit Effect(PulseServer& server) : server_(server) {}
    ~Effect()
    {
        for (const auto& sound : sounds_)
            server_.stop(sound);
    }

    void play(const PcmWave& wave)
    {
        std::size_t chosen = 0;
        for (std::size_t i = 0; i < sounds_.size(); ++i) {
            if (!PulseServer::playing(sounds_[i])) {
                chosen = i;
                break;
            }
            if (started_[i] < started_[chosen])
                chosen = i;
        }
        if (!voices_[chosen])
            voices_[chosen] = &server_.voice();
        sounds_[chosen] = server_.play(*voices_[chosen], wave, {});
        started_[chosen] = ++plays_;
    }

private:
    PulseServer& server_;
    std::array<PulseServer::Voice*, voicesPerEffect> voices_{};
    std::array<std::shared_ptr<PulseServer::Sound>, voicesPerEffect> sounds_;
    std::array<quint64, voicesPerEffect> started_{}; // each voice's last start, counted in plays
    quint64 plays_ = 0;
};

PulseSoundDevice::PulseSoundDevice(const QString& programFolder) : programFolder_(programFolder) {}

PulseSoundDevice::~PulseSoundDevice()
{
    server_.stop(device_);
}

void PulseSoundDevice::prepare()
{
    server_.connect();
}

void PulseSoundDevice::sound(const QString& file)
{
    if (file.isEmpty())
        return;
    const std::optional<PcmWave> wave = load(file);
    if (!wave)
        return;
    auto& effect = effects_[file];
    if (!effect)
        effect = std::make_unique<Effect>(server_);
    effect->play(*wave);
}

// Reading and checking a file takes well under a millisecond.
std::optional<PcmWave> PulseSoundDevice::load(const QString& file)
{
    const QString path = resolveMediaPath(programFolder_, file);
    QFile wav(path);
    QString problem;
    if (wav.open(QIODevice::ReadOnly)) {
        auto read = readPcmWave(wav);
        if (auto* wave = std::get_if<PcmWave>(&read))
            return std::move(*wave);
        problem = std::get<QString>(read);
    } else {
        problem = wav.errorString();
    }
    if (named_.insert(file).second)
        qWarning("Quintroll plays no sound from %s: %s", qPrintable(path), qPrintable(problem));
    return std::nullopt;
}

// A missing or bad file opens nothing, so play has nothing to play.
void PulseSoundDevice::open(const QString& file)
{
    stop();
    opened_ = load(file);
}

void PulseSoundDevice::play()
{
    if (!opened_)
        return;
    stop();
    if (!voice_)
        voice_ = &server_.voice();
    device_ = server_.play(*voice_, *opened_, [this] {
        if (onDone)
            onDone();
    });
}

void PulseSoundDevice::stop()
{
    server_.stop(std::exchange(device_, {}));
}

void PulseSoundDevice::close()
{
    stop();
    opened_.reset();
}
