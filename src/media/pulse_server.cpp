#include "media/pulse_server.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <QtGlobal>

#include <algorithm>

namespace {

constexpr char clientName[] = "Quintroll";

pa_sample_format_t sampleFormat(int bitsPerSample)
{
    return bitsPerSample == 8 ? PA_SAMPLE_U8 : bitsPerSample == 16 ? PA_SAMPLE_S16LE : PA_SAMPLE_S32LE;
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

} // namespace

// Everything but the interface's half is touched under the loop's lock.
class PulseServer::Stream : public std::enable_shared_from_this<Stream> {
public:
    Stream(PulseServer& server, const PcmWave& wave) : server(server), wave(wave) {}

    PulseServer& server;
    const PcmWave wave;
    qsizetype written = 0;
    pa_stream* stream = nullptr;   // none while the connection is being made
    pa_operation* drain = nullptr; // the server playing out what it was given
    bool closed = false;

    // The interface thread's half.
    std::function<void()> ended;
    bool over = false;

    static void onState(pa_stream* stream, void* self);
    static void onWrite(pa_stream* stream, size_t bytes, void* self);
    static void onDrained(pa_stream* stream, int success, void* self);
};

PulseServer::PulseServer() : loop_(pa_threaded_mainloop_new())
{
    pa_threaded_mainloop_set_name(loop_, "quintroll-sound");
    pa_threaded_mainloop_start(loop_);
}

PulseServer::~PulseServer()
{
    pa_threaded_mainloop_stop(loop_);
    for (const auto& stream : std::vector(streams_))
        close(*stream, false);
    if (context_) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    pa_threaded_mainloop_free(loop_);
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

std::shared_ptr<PulseServer::Stream> PulseServer::play(const PcmWave& wave, std::function<void()> ended)
{
    auto stream = std::make_shared<Stream>(*this, wave);
    stream->ended = std::move(ended);
    const Locked locked(loop_);
    connectLocked();
    if (!context_) {
        stream->closed = stream->over = true;
        return stream;
    }
    streams_.push_back(stream);
    if (pa_context_get_state(context_) == PA_CONTEXT_READY)
        open(stream);
    return stream;
}

void PulseServer::stop(const std::shared_ptr<Stream>& stream)
{
    if (!stream)
        return;
    stream->over = true;
    stream->ended = {};
    const Locked locked(loop_);
    close(*stream, false);
}

bool PulseServer::playing(const std::shared_ptr<Stream>& stream)
{
    return stream && !stream->over;
}

void PulseServer::open(const std::shared_ptr<Stream>& stream)
{
    const PcmWave& wave = stream->wave;
    const pa_sample_spec spec{sampleFormat(wave.bitsPerSample), quint32(wave.sampleRate), quint8(wave.channels)};
    stream->stream = pa_stream_new(context_, clientName, &spec, nullptr);
    if (!stream->stream) {
        close(*stream, false);
        return;
    }
    pa_stream_set_state_callback(stream->stream, Stream::onState, stream.get());
    pa_stream_set_write_callback(stream->stream, Stream::onWrite, stream.get());
    if (pa_stream_connect_playback(stream->stream, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
        close(*stream, false);
}

// The interface thread hears of the end when it next handles its events.
void PulseServer::close(Stream& stream, bool played)
{
    if (stream.closed)
        return;
    stream.closed = true;
    if (stream.drain) {
        pa_operation_cancel(stream.drain);
        pa_operation_unref(stream.drain);
        stream.drain = nullptr;
    }
    if (stream.stream) {
        pa_stream_set_state_callback(stream.stream, nullptr, nullptr);
        pa_stream_set_write_callback(stream.stream, nullptr, nullptr);
        pa_stream_disconnect(stream.stream);
        pa_stream_unref(stream.stream);
        stream.stream = nullptr;
    }
    const std::shared_ptr<Stream> kept = stream.shared_from_this();
    std::erase(streams_, kept);
    QMetaObject::invokeMethod(&receiver_, [kept, played] {
        kept->over = true;
        if (const auto ended = std::exchange(kept->ended, {}); ended && played)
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
// ready; with the server gone they are lost with it.
void PulseServer::contextChanged()
{
    const pa_context_state_t state = pa_context_get_state(context_);
    if (state == PA_CONTEXT_READY) {
        told_ = false;
        for (const auto& stream : std::vector(streams_))
            if (!stream->stream && !stream->closed)
                open(stream);
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        tellGone(pa_strerror(pa_context_errno(context_)));
        for (const auto& stream : std::vector(streams_))
            close(*stream, false);
    }
}

void PulseServer::Stream::onState(pa_stream* stream, void* self)
{
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream))) {
        auto& s = *static_cast<Stream*>(self);
        s.server.close(s, false);
    }
}

// The server asks for more as it plays; once it has every sample it is
// asked to say when it has played them all.
void PulseServer::Stream::onWrite(pa_stream* stream, size_t bytes, void* self)
{
    auto& s = *static_cast<Stream*>(self);
    const QByteArray& samples = s.wave.samples;
    const qsizetype chunk = std::min<qsizetype>(qsizetype(bytes), samples.size() - s.written);
    const char* from = samples.constData() + s.written;
    if (chunk > 0 && pa_stream_write(stream, from, size_t(chunk), nullptr, 0, PA_SEEK_RELATIVE) < 0) {
        s.server.close(s, false);
        return;
    }
    s.written += chunk;
    if (s.written < samples.size() || s.drain)
        return;
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    s.drain = pa_stream_drain(stream, onDrained, self);
    if (!s.drain)
        s.server.close(s, false);
}

// libpulse keeps the operation for the length of its own call.
void PulseServer::Stream::onDrained(pa_stream*, int success, void* self)
{
    auto& s = *static_cast<Stream*>(self);
    pa_operation_unref(std::exchange(s.drain, nullptr));
    s.server.close(s, success != 0);
}
