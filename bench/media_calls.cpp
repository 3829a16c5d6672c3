// How long the media calls of a throw hold the user-interface thread on the
// real sound device, with a good roll sound and with damaged ones: the time
// inside close, open and play, and the longest stall of the event loop in
// the throw's 1250 ms that follow.
// Usage: media_calls <program folder> [throws]

#include "media/deferred_sound_device.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int throwMs = 1250;
const QString rollSound = QStringLiteral("sfx\\QRRD.wav");

struct Case {
    const char* name;
    QByteArray (*damage)(const QByteArray& good);
};

const Case cases[] = {
    {"good", [](const QByteArray& good) { return good; }},
    {"first 30 bytes", [](const QByteArray& good) { return good.left(30); }},
    {"random bytes",
     [](const QByteArray& good) {
         QByteArray bytes(good.size(), '\0');
         QRandomGenerator generator(13);
         for (char& b : bytes)
             b = char(generator.bounded(256));
         return bytes;
     }},
    {"samples cut short", [](const QByteArray& good) { return good.left(good.size() / 2); }},
};

double msSince(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

// The longest gap between turns of the event loop over the next ms.
double longestStall(int ms)
{
    QElapsedTimer whole, gap;
    whole.start();
    gap.start();
    double longest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, msSince(gap));
        gap.start();
    });
    tick.start(1);
    while (whole.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return longest;
}

// A program folder whose roll sound is damaged as the case says.
bool makeFolder(const QString& program, const QString& folder, const Case& c)
{
    const QString module = QStringLiteral("modules/libquintroll_sound.so");
    QDir(folder).mkdir(QStringLiteral("sfx"));
    QDir(folder).mkdir(QStringLiteral("modules"));
    QFile good(program + QStringLiteral("/sfx/QRRD.wav"));
    QFile roll(folder + QStringLiteral("/sfx/QRRD.wav"));
    return QFile::link(program + QLatin1Char('/') + module, folder + QLatin1Char('/') + module) &&
           QFile::copy(program + QStringLiteral("/sfx/QR001.wav"), folder + QStringLiteral("/sfx/QR001.wav")) &&
           good.open(QIODevice::ReadOnly) && roll.open(QIODevice::WriteOnly) && roll.write(c.damage(good.readAll())) > 0;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: media_calls <program folder> [throws]\n", stderr);
        return 2;
    }
    const QString program = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const int throws = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    std::printf("%-18s %12s %14s %14s %14s\n", "roll sound", "start-up ms", "first throw ms", "later max ms",
                "stall max ms");
    for (const Case& c : cases) {
        QTemporaryDir folder;
        if (!makeFolder(program, folder.path(), c)) {
            std::fprintf(stderr, "cannot make a program folder from %s\n", argv[1]);
            return 1;
        }
        DeferredSoundDevice device(folder.path());
        QElapsedTimer t;
        t.start();
        device.prepare(); // as the program does while its splash is up
        const double moduleMs = msSince(t);
        longestStall(throwMs);
        std::vector<double> calls;
        double stall = 0;
        for (int i = 0; i < throws; ++i) {
            t.start();
            device.close();
            device.open(rollSound);
            device.play();
            calls.push_back(msSince(t));
            stall = std::max(stall, longestStall(throwMs));
        }
        std::printf("%-18s %12.1f %14.1f %14.1f %14.1f\n", c.name, moduleMs, calls.front(),
                    *std::max_element(calls.begin() + (throws > 1), calls.end()), stall);
        std::fflush(stdout);
    }
    return 0;
}
