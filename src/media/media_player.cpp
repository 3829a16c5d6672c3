#include "media/media_player.h"

MediaPlayer::MediaPlayer(SoundDevice& device, double left, double top, double width, double height)
    : Control(left, top, width, height), device_(device)
{
    device_.onDone = [this] {
        if (onDone)
            onDone();
    };
}

void MediaPlayer::setCommand(const QString& command)
{
    if (command == QStringLiteral("sound"))
        device_.sound(fileName_);
    else if (command == QStringLiteral("open"))
        device_.open(fileName_);
    else if (command == QStringLiteral("play"))
        device_.play();
    else if (command == QStringLiteral("stop"))
        device_.stop();
    else if (command == QStringLiteral("close"))
        device_.close();
}
