#include "media/qt_sound_device.h"

#include "media/media_path.h"
#include "media/pcm_wave.h"

#include <QAudioOutput>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaPlayer>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace {

// How often one effect may sound over itself, as when the computer holds
// several dice in quick succession.
constexpr std::size_t voicesPerEffect = 3;

// Qt's PulseAudio sink throws away what it still holds when its source runs
// dry, which would swallow a short click whole: every effect ends in this
// much silence, more than the sink holds.
constexpr qint64 tailUs = 300'000;

// One sink over an effect's samples (shared, not copied).
struct Voice {
    QBuffer source;
    QAudioSink sink;

    Voice(const QByteArray& samples, const QAudioFormat& format) : sink(format)
    {
        source.setData(samples);
        source.open(QIODevice::ReadOnly);
        // An idle sink still holds a stream on the sound server.
        QObject::connect(&sink, &QAudioSink::stateChanged, &sink, [this](QAudio::State state) {
            if (state == QAudio::IdleState)
                sink.stop();
        });
    }

    // Qt's PulseAudio sink may still have a feed queued when it goes; closed
    // by its own destructor it would feed a stream it no longer has, while a
    // stopped sink ignores the feed.
    ~Voice() { sink.stop(); }

    bool busy() const { return sink.state() == QAudio::ActiveState; }

    void start()
    {
        sink.stop();
        source.seek(0);
        sink.start(&source);
    }
};

} // namespace

// A short sound read once from its file, and the voices that play it.
class QtSoundDevice::Effect {
public:
    explicit Effect(const PcmWave* wave)
    {
        if (!wave)
            return;
        format_.setSampleRate(wave->sampleRate);
        format_.setChannelCount(wave->channels);
        format_.setSampleFormat(wave->bitsPerSample == 8    ? QAudioFormat::UInt8
                                : wave->bitsPerSample == 16 ? QAudioFormat::Int16
                                                            : QAudioFormat::Int32);
        samples_ = wave->samples;
        samples_.append(QByteArray(format_.bytesForDuration(tailUs), '\0'));
    }

    void play()
    {
        if (!format_.isValid())
            return;
        voice().start();
    }

private:
    // A voice that is not sounding; when all are busy, the one that started
    // longest ago starts over.
    Voice& voice()
    {
        const auto idle = std::find_if(voices_.begin(), voices_.end(), [](const auto& v) { return !v->busy(); });
        if (idle != voices_.end())
            return **idle;
        if (voices_.size() < voicesPerEffect) {
            voices_.push_back(std::make_unique<Voice>(samples_, format_));
            return *voices_.back();
        }
        std::rotate(voices_.begin(), voices_.begin() + 1, voices_.end());
        return *voices_.back();
    }

    QAudioFormat format_;
    QByteArray samples_;
    std::vector<std::unique_ptr<Voice>> voices_;
};

QtSoundDevice::QtSoundDevice(const QString& programFolder) : programFolder_(programFolder) {}

QtSoundDevice::~QtSoundDevice() = default;

void QtSoundDevice::sound(const QString& file)
{
    if (file.isEmpty())
        return;
    auto& effect = effects_[file];
    if (!effect)
        effect = std::make_unique<Effect>(wave(resolveMediaPath(programFolder_, file)));
    effect->play();
}

// Qt's decoder, handed a damaged file, blocks the caller for most of a
// second; so every file is read and checked here first, once, and a bad one
// is named once and never played.
const PcmWave* QtSoundDevice::wave(const QString& path)
{
    const auto known = waves_.find(path);
    if (known != waves_.end())
        return known->second.get();
    std::unique_ptr<PcmWave>& wave = waves_[path];
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Quintroll plays no sound from %s: %s", qPrintable(path), qPrintable(file.errorString()));
        return nullptr;
    }
    auto read = readPcmWave(file.readAll());
    if (const QString* problem = std::get_if<QString>(&read)) {
        qWarning("Quintroll plays no sound from %s: %s", qPrintable(path), qPrintable(*problem));
        return nullptr;
    }
    wave = std::make_unique<PcmWave>(std::move(std::get<PcmWave>(read)));
    return wave.get();
}

QMediaPlayer& QtSoundDevice::player()
{
    if (!player_) {
        output_ = std::make_unique<QAudioOutput>();
        player_ = std::make_unique<QMediaPlayer>();
        player_->setAudioOutput(output_.get());
        QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, player_.get(),
                         [this](QMediaPlayer::MediaStatus status) {
                             if (status != QMediaPlayer::EndOfMedia || !playing_)
                                 return;
                             playing_ = false;
                             if (onDone)
                                 onDone();
                         });
    }
    return *player_;
}

void QtSoundDevice::open(const QString& file)
{
    playing_ = false;
    // A missing or bad file opens nothing, so play has nothing to play.
    const QString path = resolveMediaPath(programFolder_, file);
    player().setSource(wave(path) ? QUrl::fromLocalFile(path) : QUrl());
}

void QtSoundDevice::play()
{
    if (!player_ || player_->source().isEmpty())
        return;
    playing_ = true;
    player_->play();
}

void QtSoundDevice::stop()
{
    playing_ = false;
    if (player_)
        player_->stop();
}

void QtSoundDevice::close()
{
    playing_ = false;
    if (player_) {
        player_->stop();
        player_->setSource(QUrl());
    }
}

// Qt builds its media player in tens of milliseconds; done at a throw, that
// would hold up the dice.
void QtSoundDevice::prepare()
{
    player();
}
