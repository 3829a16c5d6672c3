#pragma once

#include "platform/controls.h"
#include "platform/sound_device.h"

// The media player control: set FileName, then a Command. Done is raised
// when a played file has ended.
class MediaPlayer : public Control {
public:
    // Named by the words the player's commands are known by.
    enum class Command { sound, open, play, stop, close };

    MediaPlayer(SoundDevice& device, double left, double top, double width, double height);

    const QString& fileName() const { return fileName_; }
    void setFileName(const QString& file) { fileName_ = file; }
    void setCommand(Command command);
    // Sound off: nothing plays, and what plays stops; the commands are taken
    // all the same.
    bool muted() const { return muted_; }
    void setMuted(bool on);

    std::function<void()> onDone;

private:
    SoundDevice& device_;
    QString fileName_;
    bool muted_ = false;
};
