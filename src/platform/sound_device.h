#pragma once

#include <QString>

#include <functional>

// What the media player control drives: short effects that may overlap, and
// one device that plays a longer file.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    virtual void sound(const QString& file) = 0; // plays once; returns at once
    virtual void open(const QString& file) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void close() = 0;
    // Gets ready ahead of the first sound, so that no throw waits for the
    // device to start up.
    virtual void prepare() {}

    // Raised only when a played file ends by itself.
    std::function<void()> onDone;
};
