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
    // A stream kept on the server for the sounds played on it one after
    // another, so that a sound sets up no stream of its own. It is corked
    // between sounds and costs nothing while nothing plays; it is opened at
    // its first sound and opened again after the server has gone.
    class Voice;
    // One sound on a voice: it plays from its start to its end, or until
    // stopped, or until another sound starts on its voice, or until the
    // server goes.
    class Sound;

    PulseServer();
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // A new voice; it lasts as long as the server.
    Voice& voice();
    // Starts the wave on the voice at once, or as soon as the connection or
    // the voice's stream being made is ready; ended runs on the interface
    // thread once the wave has played to its end, never when it is stopped
    // or lost with the server.
    std::shared_ptr<Sound> play(Voice& voice, const PcmWave& wave, std::function<void()> ended);
    void stop(const std::shared_ptr<Sound>& sound);
    // Connects ahead of the first sound.
    void connect();

    static bool playing(const std::shared_ptr<Sound>& sound);

private:
    void connectLocked();
    void open(Voice& voice);
    void start(Voice& voice);
    void drop(Voice& voice);
    void end(Voice& voice, bool played);
    void contextChanged();
    void tellGone(const char* why);
    static void onContextState(pa_context* context, void* self);

    pa_threaded_mainloop* loop_;
    pa_context* context_ = nullptr;
    bool told_ = false;                          // the server's absence was told since it last answered
    std::vector<std::unique_ptr<Voice>> voices_; // touched under the loop's lock
    QObject receiver_;                           // on the interface thread, where ended runs
};
