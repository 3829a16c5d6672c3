/*
 * Forwards each command to the sound device, handing it the file name only at sound and open, and
 * passes the device's end-of-sound signal on to onDone, looked up at each call.
 */
#include "media/media_player.h"

MediaPlayer::MediaPlayer(SoundDevice& device, double left, double top, double width, double height)
    : Control(left, top, width, height), device_(device)
{
    device_.onDone = [this] {
        if (onDone)
            onDone();
    };
}

void MediaPlayer::setMuted(bool on)
{
    muted_ = on;
    if (muted_)
        device_.stop();
}

void MediaPlayer::setCommand(Command command)
{
    // Stop and close still go through while muted; a command dropped here is not replayed on
    // unmuting.
    if (muted_ && (command == Command::sound || command == Command::open || command == Command::play))
        return;
    switch (command) {
    case Command::sound:
        device_.sound(fileName_);
        break;
    case Command::open:
        device_.open(fileName_);
        break;
    case Command::play:
        device_.play();
        break;
    case Command::stop:
        device_.stop();
        break;
    case Command::close:
        device_.close();
        break;
    }
}
