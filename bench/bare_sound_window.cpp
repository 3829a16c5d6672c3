// The bare Qt window that plays one WAV through Qt's media player as its
// main window shows, as a program with sound at its least would.
// Usage: bench_bare_sound_window <WAV file>
#include "bare_windows.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        qFatal("usage: %s <WAV file>", argv[0]);
    QAudioOutput output;
    QMediaPlayer player;
    player.setAudioOutput(&output);
    bare::Windows windows([&] {
        player.setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
        player.play();
    });
    return QApplication::exec();
}
