#include "media/qt_sound_device.h"

#include "media/media_path.h"
#include "media/pcm_wave.h"

#include <QFile>

#include <array>

namespace {

// How often one effect may sound over itself, as when the computer holds
// several dice in quick succession.
constexpr std::size_t voicesPerEffect = 3;

// Qt's PulseAudio sink throws away what it still holds when its source runs
// dry, which would swallow a short click whole: every sound ends in this
// much silence, more than the sink holds. So a sink goes idle about when the
// sound itself has been heard to its end.
constexpr qint64 tailUs = 300'000;

QAudioFormat::SampleFormat sampleFormat(int bitsPerSample)
{
    return bitsPerSample == 8 ? QAudioFormat::UInt8 : bitsPerSample == 16 ? QAudioFormat::Int16 : QAudioFormat::Int32;
}

SinkSound sinkSound(PcmWave wave)
{
    SinkSound sound;
    sound.format.setSampleRate(wave.sampleRate);
    sound.format.setChannelCount(wave.channels);
    sound.format.setSampleFormat(sampleFormat(wave.bitsPerSample));
    sound.samples = std::move(wave.samples);
    sound.samples.append(QByteArray(sound.format.bytesForDuration(tailUs), '\0'));
    return sound;
}

} // namespace

// A short sound and the voices that play it.
class QtSoundDevice::Effect {
public:
    explicit Effect(const SinkSound& sound) : sound_(sound) {}

    // A voice that is not sounding; when all are busy, the one that started
    // longest ago starts over.
    void play()
    {
        std::size_t chosen = 0;
        for (std::size_t i = 0; i < voices_.size(); ++i) {
            if (!voices_[i].busy()) {
                chosen = i;
                break;
            }
            if (started_[i] < started_[chosen])
                chosen = i;
        }
        voices_[chosen].start(sound_);
        started_[chosen] = ++plays_;
    }

private:
    const SinkSound& sound_;
    std::array<SinkPlayback, voicesPerEffect> voices_;
    std::array<quint64, voicesPerEffect> started_{}; // each voice's last start, counted in plays
    quint64 plays_ = 0;
};

QtSoundDevice::QtSoundDevice(const QString& programFolder) : programFolder_(programFolder) {}

QtSoundDevice::~QtSoundDevice() = default;

void QtSoundDevice::sound(const QString& file)
{
    if (file.isEmpty())
        return;
    auto& effect = effects_[file];
    if (!effect) {
        const SinkSound* loaded = load(file);
        if (!loaded)
            return;
        effect = std::make_unique<Effect>(*loaded);
    }
    effect->play();
}

// Every file is read and checked here, once, at its first use (well under a
// millisecond); a bad one is named once and never played.
const SinkSound* QtSoundDevice::load(const QString& file)
{
    const auto known = sounds_.find(file);
    if (known != sounds_.end())
        return known->second ? &*known->second : nullptr;
    std::optional<SinkSound>& sound = sounds_[file];
    const QString path = resolveMediaPath(programFolder_, file);
    QFile wav(path);
    if (!wav.open(QIODevice::ReadOnly)) {
        qWarning("Quintroll plays no sound from %s: %s", qPrintable(path), qPrintable(wav.errorString()));
        return nullptr;
    }
    auto read = readPcmWave(wav.readAll());
    if (const QString* problem = std::get_if<QString>(&read)) {
        qWarning("Quintroll plays no sound from %s: %s", qPrintable(path), qPrintable(*problem));
        return nullptr;
    }
    sound = sinkSound(std::move(std::get<PcmWave>(read)));
    return &*sound;
}

// A missing or bad file opens nothing, so play has nothing to play.
void QtSoundDevice::open(const QString& file)
{
    device_.stop();
    opened_ = load(file);
}

void QtSoundDevice::play()
{
    if (!opened_)
        return;
    device_.start(*opened_, [this] {
        if (onDone)
            onDone();
    });
}

void QtSoundDevice::stop()
{
    device_.stop();
}

void QtSoundDevice::close()
{
    device_.stop();
    opened_ = nullptr;
}
