#include "media/media_player.h"

#include <QtGlobal>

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

void MediaPlayer::setCommand(const QString& command)
{
    const bool sounds = command == QStringLiteral("sound") || command == QStringLiteral("open") ||
        command == QStringLiteral("play");
    if (muted_ && sounds)
        return;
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
    else
        unknownCommand(command);
}

// Only the game's own code gives commands, so an unknown one is a slip in it.
void MediaPlayer::unknownCommand(const QString& command)
{
    qWarning("MediaPlayer: unknown command \"%s\"", qUtf8Printable(command));
    Q_ASSERT_X(false, "MediaPlayer::setCommand", "unknown command");
}
