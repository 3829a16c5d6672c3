#pragma once

#include "platform/controls.h"
#include "platform/sound_device.h"

// The media player control: set FileName, then a Command ("sound", "open",
// "play", "close", "stop"). Done is raised when a played file has ended.
// Any other command is a programming error: it asserts in a debug build and
// is logged in a release build.
class MediaPlayer : public Control {
public:
    MediaPlayer(SoundDevice& device, double left, double top, double width, double height);

    const QString& fileName() const { return fileName_; }
    void setFileName(const QString& file) { fileName_ = file; }
    void setCommand(const QString& command);
    // Sound off: nothing plays, and what plays stops; the commands are taken
    // all the same.
    bool muted() const { return muted_; }
    void setMuted(bool on);

    std::function<void()> onDone;

private:
    static void unknownCommand(const QString& command);

    SoundDevice& device_;
    QString fileName_;
    bool muted_ = false;
};
