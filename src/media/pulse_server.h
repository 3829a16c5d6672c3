#pragma once

#include "media/pcm_wave.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

struct pa_context;
struct pa_threaded_mainloop;

// The game's connection to the sound server (PulseAudio, or PipeWire's Pulse
// server), on a thread of libpulse's own. The interface thread only hands it
// sounds and stops them, and never waits on the server: a server that does
// not answer, goes away or is not there delays nothing. When the server goes
// away, that is told once on stderr; the next sound asked for connects again,
// so the first sound after a server is back is heard.
class PulseServer {
public:
    // One sound on the server: it plays from its start to its end, or until
    // stopped, or until the server goes.
    class Stream;

    PulseServer();
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // Starts the wave at once, or as soon as the connection being made is
    // ready; ended runs on the interface thread once the wave has played to
    // its end, never when it is stopped or lost with the server.
    std::shared_ptr<Stream> play(const PcmWave& wave, std::function<void()> ended);
    void stop(const std::shared_ptr<Stream>& stream);
    // Connects ahead of the first sound.
    void connect();

    static bool playing(const std::shared_ptr<Stream>& stream);

private:
    void connectLocked();
    void open(const std::shared_ptr<Stream>& stream);
    void close(Stream& stream, bool played);
    void contextChanged();
    void tellGone(const char* why);
    static void onContextState(pa_context* context, void* self);

    pa_threaded_mainloop* loop_;
    pa_context* context_ = nullptr;
    bool told_ = false;                            // the server's absence was told since it last answered
    std::vector<std::shared_ptr<Stream>> streams_; // the streams not yet ended, waiting or open
    QObject receiver_;                             // on the interface thread, where ended runs
};
