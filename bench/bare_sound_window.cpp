// The bare Qt window that plays one WAV as its main window shows, with the
// least Qt Multimedia offers for it: QSoundEffect, which plays through Qt's
// audio output on the sound server as the game does. Qt's media player would
// bring GStreamer, which the game never loads, and so raise the floor.
// Usage: bench_bare_sound_window <WAV file>
#include "bare_windows.h"

#include <QSoundEffect>
#include <QUrl>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        qFatal("usage: %s <WAV file>", argv[0]);
    QSoundEffect effect;
    effect.setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    bare::Windows windows([&] { effect.play(); });
    return QApplication::exec();
}
