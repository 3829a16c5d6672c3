#include "media/pulse_server.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

#include <QtGlobal>

#include <algorithm>

namespace {

constexpr char clientName[] = "Quintroll";

pa_sample_spec sampleSpec(const PcmWave& wave)
{
    const int bits = wave.bitsPerSample;
    const pa_sample_format_t format = bits == 8 ? PA_SAMPLE_U8 : bits == 16 ? PA_SAMPLE_S16LE : PA_SAMPLE_S32LE;
    return {format, quint32(wave.sampleRate), quint8(wave.channels)};
}

// The calls the interface thread makes into libpulse's thread, each a few
// microseconds of bookkeeping: the thread holds the lock only while it
// handles what the server sent, never while it waits for the server.
class Locked {
public:
    explicit Locked(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
    ~Locked() { pa_threaded_mainloop_unlock(loop_); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    pa_threaded_mainloop* loop_;
};

// The server's own buffer length, but asking for more only once half of it
// has played rather than every few milliseconds: a sound is most often
// given whole at its start, so the server's asking is mostly to no purpose.
constexpr pa_usec_t bufferUsec = 2 * PA_USEC_PER_SEC;

pa_buffer_attr bufferFor(const pa_sample_spec& spec)
{
    const auto length = quint32(pa_usec_to_bytes(bufferUsec, &spec));
    constexpr auto serverDefault = quint32(-1);
    return {serverDefault, length, serverDefault, length / 2, serverDefault};
}

// What the server is asked without waiting for its answer.
void ask(pa_operation* operation)
{
    if (operation)
        pa_operation_unref(operation);
}

} // namespace

// Touched under the loop's lock.
class PulseServer::Voice {
public:
    explicit Voice(PulseServer& server) : server(server) {}

    PulseServer& server;
    pa_stream* stream = nullptr;   // none before its first sound, and after the server or the stream went
    pa_sample_spec spec{};         // the stream's
    std::shared_ptr<Sound> sound;  // the sound it plays or is about to
    bool started = false;          // the sound is being written to the stream
    bool leftover = false;         // the stream holds what a sound cut short left unplayed
    pa_operation* drain = nullptr; // the server playing out what it was given

    void write(size_t bytes);
    void cancelDrain();
    static void onState(pa_stream* stream, void* self);
    static void onWrite(pa_stream* stream, size_t bytes, void* self);
    static void onDrained(pa_stream* stream, int success, void* self);
};

class PulseServer::Sound {
public:
    Sound(Voice& voice, const PcmWave& wave) : voice(voice), wave(wave) {}

    Voice& voice;
    const PcmWave wave;
    qsizetype written = 0; // under the loop's lock

    // The interface thread's half.
    std::function<void()> ended;
    bool over = false;
};

PulseServer::PulseServer() : loop_(pa_threaded_mainloop_new())
{
    pa_threaded_mainloop_set_name(loop_, "quintroll-sound");
    pa_threaded_mainloop_start(loop_);
}

PulseServer::~PulseServer()
{
    pa_threaded_mainloop_stop(loop_);
    for (const auto& voice : voices_)
        drop(*voice);
    if (context_) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    pa_threaded_mainloop_free(loop_);
}

PulseServer::Voice& PulseServer::voice()
{
    const Locked locked(loop_);
    return *voices_.emplace_back(std::make_unique<Voice>(*this));
}

void PulseServer::connect()
{
    const Locked locked(loop_);
    connectLocked();
}

// A connection that is being made or is ready is kept; any other is
// replaced. The game never starts a server of its own.
void PulseServer::connectLocked()
{
    if (context_ && PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)))
        return;
    if (context_) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_unref(context_);
    }
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), clientName);
    pa_context_set_state_callback(context_, onContextState, this);
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        tellGone(pa_strerror(pa_context_errno(context_)));
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_unref(context_);
        context_ = nullptr;
    }
}

std::shared_ptr<PulseServer::Sound> PulseServer::play(Voice& voice, const PcmWave& wave,
                                                      std::function<void()> ended)
{
    auto sound = std::make_shared<Sound>(voice, wave);
    sound->ended = std::move(ended);
    const Locked locked(loop_);
    connectLocked();
    if (!context_) {
        sound->over = true;
        return sound;
    }
    const pa_sample_spec spec = sampleSpec(wave);
    if (voice.stream && !pa_sample_spec_equal(&spec, &voice.spec))
        drop(voice);
    voice.cancelDrain();
    end(voice, false);
    voice.sound = sound;
    if (pa_context_get_state(context_) != PA_CONTEXT_READY)
        return sound;
    if (!voice.stream)
        open(voice);
    else if (pa_stream_get_state(voice.stream) == PA_STREAM_READY)
        start(voice);
    return sound;
}

void PulseServer::stop(const std::shared_ptr<Sound>& sound)
{
    if (!sound)
        return;
    sound->over = true;
    sound->ended = {};
    const Locked locked(loop_);
    Voice& voice = sound->voice;
    if (voice.sound != sound)
        return;
    voice.cancelDrain();
    if (voice.stream && pa_stream_get_state(voice.stream) == PA_STREAM_READY)
        ask(pa_stream_cork(voice.stream, 1, nullptr, nullptr));
    end(voice, false);
}

bool PulseServer::playing(const std::shared_ptr<Sound>& sound)
{
    return sound && !sound->over;
}

// The stream starts corked; its sound starts once it is ready.
void PulseServer::open(Voice& voice)
{
    voice.spec = sampleSpec(voice.sound->wave);
    voice.stream = pa_stream_new(context_, clientName, &voice.spec, nullptr);
    if (!voice.stream) {
        end(voice, false);
        return;
    }
    pa_stream_set_state_callback(voice.stream, Voice::onState, &voice);
    pa_stream_set_write_callback(voice.stream, Voice::onWrite, &voice);
    const pa_buffer_attr buffer = bufferFor(voice.spec);
    if (pa_stream_connect_playback(voice.stream, nullptr, &buffer, PA_STREAM_START_CORKED, nullptr, nullptr) < 0)
        drop(voice);
}

// What a sound cut short left unplayed is thrown away; the server holds the
// new one back until it has it all, or a buffer's worth, so a short sound is
// never heard in pieces.
void PulseServer::start(Voice& voice)
{
    voice.started = true;
    if (std::exchange(voice.leftover, false))
        ask(pa_stream_flush(voice.stream, nullptr, nullptr));
    ask(pa_stream_cork(voice.stream, 0, nullptr, nullptr));
    voice.write(pa_stream_writable_size(voice.stream));
}

// The voice's stream is given up, and its sound with it; the next sound on
// the voice opens another.
void PulseServer::drop(Voice& voice)
{
    voice.cancelDrain();
    if (voice.stream) {
        pa_stream_set_state_callback(voice.stream, nullptr, nullptr);
        pa_stream_set_write_callback(voice.stream, nullptr, nullptr);
        pa_stream_disconnect(voice.stream);
        pa_stream_unref(voice.stream);
        voice.stream = nullptr;
    }
    end(voice, false);
    voice.leftover = false;
}

// The interface thread hears of the end when it next handles its events.
void PulseServer::end(Voice& voice, bool played)
{
    voice.leftover = voice.leftover || (voice.started && !played);
    voice.started = false;
    const std::shared_ptr<Sound> sound = std::exchange(voice.sound, {});
    if (!sound)
        return;
    QMetaObject::invokeMethod(&receiver_, [sound, played] {
        sound->over = true;
        if (const auto ended = std::exchange(sound->ended, {}); ended && played)
            ended();
    }, Qt::QueuedConnection);
}

void PulseServer::tellGone(const char* why)
{
    if (std::exchange(told_, true))
        return;
    qWarning("Quintroll plays no sound while no sound server answers: %s", why);
}

void PulseServer::onContextState(pa_context* context, void* self)
{
    auto& server = *static_cast<PulseServer*>(self);
    if (context == server.context_)
        server.contextChanged();
}

// Sounds asked for while the connection was being made start once it is
// ready; with the server gone they are lost with it, and so are the voices'
// streams.
void PulseServer::contextChanged()
{
    const pa_context_state_t state = pa_context_get_state(context_);
    if (state == PA_CONTEXT_READY) {
        told_ = false;
        for (const auto& voice : voices_)
            if (voice->sound && !voice->stream)
                open(*voice);
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        tellGone(pa_strerror(pa_context_errno(context_)));
        for (const auto& voice : voices_)
            drop(*voice);
    }
}

void PulseServer::Voice::cancelDrain()
{
    if (!drain)
        return;
    pa_operation_cancel(drain);
    pa_operation_unref(std::exchange(drain, nullptr));
}

void PulseServer::Voice::onState(pa_stream* stream, void* self)
{
    auto& voice = *static_cast<Voice*>(self);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_READY && voice.sound && !voice.started)
        voice.server.start(voice);
    else if (!PA_STREAM_IS_GOOD(state))
        voice.server.drop(voice);
}

// The server asks for more as it plays, and between sounds too, when there
// is nothing to give it.
void PulseServer::Voice::onWrite(pa_stream*, size_t bytes, void* self)
{
    auto& voice = *static_cast<Voice*>(self);
    if (voice.started)
        voice.write(bytes);
}

// Once the server has every sample it is asked to say when it has played
// them all.
void PulseServer::Voice::write(size_t bytes)
{
    Sound& s = *sound;
    const QByteArray& samples = s.wave.samples;
    const size_t chunk = std::min(bytes, size_t(samples.size() - s.written));
    const char* from = samples.constData() + s.written;
    if (chunk > 0 && pa_stream_write(stream, from, chunk, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
        server.drop(*this);
        return;
    }
    s.written += qsizetype(chunk);
    if (s.written < samples.size() || drain)
        return;
    drain = pa_stream_drain(stream, onDrained, this);
    if (!drain)
        server.drop(*this);
}

// libpulse keeps the operation for the length of its own call. The stream
// is corked until its next sound.
void PulseServer::Voice::onDrained(pa_stream* stream, int success, void* self)
{
    auto& voice = *static_cast<Voice*>(self);
    pa_operation_unref(std::exchange(voice.drain, nullptr));
    ask(pa_stream_cork(stream, 1, nullptr, nullptr));
    voice.server.end(voice, success != 0);
}
