#pragma once

#include <QAudioFormat>
#include <QByteArray>

#include <functional>
#include <memory>

class QAudioSink;

// Samples ready for Qt's audio output: their format, and the samples with
// enough silence after them to be heard whole.
struct SinkSound {
    QAudioFormat format;
    QByteArray samples;
};

// One sound at a time played on a sink of its own. Qt 6.4's PulseAudio sink,
// started a second time, asks for less buffer at each start until it never
// reads again, never goes idle and keeps its stream open: so every start
// gets a new sink, and a sink is gone once its sound has ended.
class SinkPlayback {
public:
    SinkPlayback();
    ~SinkPlayback();
    SinkPlayback(const SinkPlayback&) = delete;
    SinkPlayback& operator=(const SinkPlayback&) = delete;

    // Plays the sound from its start, ending what was playing; ended runs
    // once it has played to its end, never when stopped.
    void start(const SinkSound& sound, std::function<void()> ended = {});
    void stop();
    bool busy() const { return sink_ != nullptr; }

private:
    void finish();

    QAudioSink* sink_ = nullptr; // owns the source it reads
    std::function<void()> ended_;
};
