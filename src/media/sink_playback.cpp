#include "media/sink_playback.h"

#include <QAudioSink>
#include <QBuffer>

SinkPlayback::SinkPlayback() = default;

SinkPlayback::~SinkPlayback() { stop(); }

void SinkPlayback::start(const SinkSound& sound, std::function<void()> ended)
{
    stop();
    ended_ = std::move(ended);
    sink_ = new QAudioSink(sound.format);
    auto* source = new QBuffer(sink_);
    source->setData(sound.samples); // shared, not copied
    source->open(QIODevice::ReadOnly);
    QObject::connect(sink_, &QAudioSink::stateChanged, sink_, [this, source](QAudio::State state) {
        // Idle with samples left is a stall, not the end.
        if (state == QAudio::IdleState && source->atEnd())
            finish();
    });
    sink_->start(source);
}

// Qt's PulseAudio sink may still have a feed queued when it goes; deleted
// while it plays it would feed a stream it no longer has, while a stopped
// sink ignores the feed.
void SinkPlayback::stop()
{
    if (!sink_)
        return;
    sink_->stop();
    delete sink_;
    sink_ = nullptr;
}

// Runs inside the sink's own signal, so the sink goes once that returns.
void SinkPlayback::finish()
{
    sink_->stop();
    sink_->deleteLater();
    sink_ = nullptr;
    if (const auto ended = std::exchange(ended_, {}))
        ended();
}
