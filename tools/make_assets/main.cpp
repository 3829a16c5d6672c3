// Draws the game's pictures and synthesises its sounds into the folder the
// program runs from, and draws the launcher's icons at the given sizes:
// make_assets <game-folder> <icon-folder> <icon-size>...

#include "announcement_pictures.h"
#include "dice_pictures.h"
#include "gif_writer.h"
#include "icon_pictures.h"
#include "sounds.h"
#include "wav_writer.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <vector>

namespace {

void writePictures(const QDir& out)
{
    for (int face = 1; face <= 6; ++face)
        writeStillGif(out.filePath(QStringLiteral("gfx/%1.gif").arg(face)), dieFace(face), diceGround);
    writeAnimatedGif(out.filePath(QStringLiteral("gfx/spinner.gif")), spinnerFrames(), spinnerDelayMs,
                     diceGround);
    for (int seat = 1; seat <= 2; ++seat)
        writeAnimatedGif(out.filePath(QStringLiteral("gfx/p%1.gif").arg(seat)),
                         announcementFrames(seat), announcementDelayMs);
}

void writeSounds(const QDir& out)
{
    writeWav(out.filePath(QStringLiteral("sfx/QR001.wav")), clickSound());
    writeWav(out.filePath(QStringLiteral("sfx/QRRD.wav")), rattleSound());
    writeWav(out.filePath(QStringLiteral("sfx/QRPB.wav")), cardTapSound());
    writeWav(out.filePath(QStringLiteral("sfx/QRB1.wav")), bonusChime());
    writeWav(out.filePath(QStringLiteral("sfx/QRP1.wav")), announcementJingle(1));
    writeWav(out.filePath(QStringLiteral("sfx/QRP2.wav")), announcementJingle(2));
    writeWav(out.filePath(QStringLiteral("sfx/QREG1.wav")), fanfare());
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::cerr << "usage: make_assets <game-folder> <icon-folder> <icon-size>...\n";
        return EXIT_FAILURE;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString iconFolder = QString::fromLocal8Bit(argv[2]);
    std::vector<int> iconSizes;
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::cerr << "make_assets: not an icon size: " << argv[i] << '\n';
            return EXIT_FAILURE;
        }
        iconSizes.push_back(size);
    }

    // Fonts need an application object, but nothing is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (!out.mkpath(QStringLiteral("gfx")) || !out.mkpath(QStringLiteral("sfx"))) {
        std::cerr << "make_assets: cannot create gfx and sfx in " << argv[1] << '\n';
        return EXIT_FAILURE;
    }
    try {
        writePictures(out);
        writeSounds(out);
        writeIcons(iconFolder, iconSizes);
    } catch (const std::runtime_error& error) {
        std::cerr << "make_assets: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
