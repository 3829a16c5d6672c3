// Draws the game's pictures and synthesises its sounds into the folder the
// program runs from, and draws the launcher's icons at the given sizes:
// make_assets <game-folder> <icon-folder> <icon-size>...
// or draws the announcements in a language from its compiled texts:
// make_assets --announcements <language> <qm-file> <language-folder>

#include "announcement_pictures.h"
#include "dice_pictures.h"
#include "gif_writer.h"
#include "icon_pictures.h"
#include "sounds.h"
#include "wav_writer.h"

#include "media/media_names.h"

#include <QDir>
#include <QGuiApplication>
#include <QTranslator>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <vector>

namespace {

// Writes one file of the game's list, by its game name, and records it.
class Writer {
public:
    explicit Writer(const QDir& out) : out_(out) {}

    QString path(const QString& gameName)
    {
        written_ << gameName;
        return out_.filePath(QString(gameName).replace(u'\\', u'/'));
    }
    const QStringList& written() const { return written_; }

private:
    QDir out_;
    QStringList written_;
};

namespace names = media_names;

void writePictures(Writer& w, int ratio, const std::function<QString(const QString&)>& file)
{
    for (int face = 1; face <= 6; ++face)
        writeStillGif(w.path(file(names::facePictures[std::size_t(face)])), dieFace(face, ratio),
                      diceGround);
    writeAnimatedGif(w.path(file(names::spinnerPicture)), spinnerFrames(ratio), spinnerDelayMs,
                     diceGround);
    writeAnimatedGif(w.path(file(names::firstSeatPicture)), announcementFrames(1, ratio),
                     announcementDelayMs);
    writeAnimatedGif(w.path(file(names::secondSeatPicture)), announcementFrames(2, ratio),
                     announcementDelayMs);
}

// Once as the game names them, and once sharp for screens of twice the
// pixel density.
void writePictures(Writer& w)
{
    writePictures(w, 1, [](const QString& name) { return name; });
    writePictures(w, names::sharpRatio, names::sharpPicture);
}

void writeSounds(Writer& w)
{
    writeWav(w.path(names::clickSound), clickSound());
    writeWav(w.path(names::rollSound), rattleSound());
    writeWav(w.path(names::cardSound), cardTapSound());
    writeWav(w.path(names::bonusSound), bonusChime());
    writeWav(w.path(names::firstSeatSound), announcementJingle(1));
    writeWav(w.path(names::secondSeatSound), announcementJingle(2));
    writeWav(w.path(names::endSound), fanfare());
}

// The game's list and what was written must agree, or the game would look
// for a file that is not there.
bool matchesTheGame(QStringList written)
{
    QStringList listed = media_names::all;
    written.sort();
    listed.sort();
    return written == listed;
}

// A language's announcements, where its texts translate the title; a
// language that keeps the English title shows the English pictures.
int writeAnnouncements(const char* language, const QString& qmFile, const QDir& out)
{
    QTranslator texts;
    if (!texts.load(qmFile)) {
        std::cerr << "make_assets: cannot read " << qmFile.toStdString() << '\n';
        return EXIT_FAILURE;
    }
    QCoreApplication::installTranslator(&texts);
    const bool translated = QCoreApplication::translate("Seat", "Player %1") != QLatin1String("Player %1");
    QDir(out.filePath(QStringLiteral("gfx"))).removeRecursively();
    if (!translated)
        return EXIT_SUCCESS;
    for (const int seat : {1, 2}) {
        if (titleWidth(seat) > titleRoom()) {
            std::cerr << "make_assets: in " << language << " the announcement of seat " << seat << " is "
                      << titleWidth(seat) << " pixels wide, more than the " << titleRoom()
                      << " between its dice: shorten the translation of \"Player %1\"\n";
            return EXIT_FAILURE;
        }
    }
    if (!out.mkpath(QStringLiteral("gfx"))) {
        std::cerr << "make_assets: cannot create gfx in " << out.path().toStdString() << '\n';
        return EXIT_FAILURE;
    }
    for (const int ratio : {1, names::sharpRatio}) {
        const auto file = [ratio](const QString& name) { return ratio == 1 ? name : names::sharpPicture(name); };
        Writer w(out);
        writeAnimatedGif(w.path(file(names::firstSeatPicture)), announcementFrames(1, ratio), announcementDelayMs);
        writeAnimatedGif(w.path(file(names::secondSeatPicture)), announcementFrames(2, ratio), announcementDelayMs);
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 5 && std::strcmp(argv[1], "--announcements") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        try {
            return writeAnnouncements(argv[2], QString::fromLocal8Bit(argv[3]), QDir(QString::fromLocal8Bit(argv[4])));
        } catch (const std::runtime_error& error) {
            std::cerr << "make_assets: " << error.what() << '\n';
            return EXIT_FAILURE;
        }
    }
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
        Writer writer(out);
        writePictures(writer);
        writeSounds(writer);
        writeIcons(iconFolder, iconSizes);
        if (!matchesTheGame(writer.written())) {
            std::cerr << "make_assets: the files written differ from the game's media list\n";
            return EXIT_FAILURE;
        }
    } catch (const std::runtime_error& error) {
        std::cerr << "make_assets: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
