#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The game's media, each named once with its file. tools/make_assets writes
// exactly the files of `all`, and its build takes the file list from here.
namespace media_names {

inline const QString clickSound = QStringLiteral("sfx\\QR001.wav");      // a die label is clicked
inline const QString rollSound = QStringLiteral("sfx\\QRRD.wav");        // the dice are thrown
inline const QString cardSound = QStringLiteral("sfx\\QRPB.wav");        // a press on the card
inline const QString bonusSound = QStringLiteral("sfx\\QRB1.wav");       // the upper bonus is won
inline const QString firstSeatSound = QStringLiteral("sfx\\QRP1.wav");   // seat 1's turn is announced
inline const QString secondSeatSound = QStringLiteral("sfx\\QRP2.wav");  // seat 2's turn is announced
inline const QString endSound = QStringLiteral("sfx\\QREG1.wav");        // the game is over

// A die lying with face 1..6 up.
inline const std::array<QString, 7> facePictures{
    QString(),                    QStringLiteral("gfx\\1.gif"), QStringLiteral("gfx\\2.gif"),
    QStringLiteral("gfx\\3.gif"), QStringLiteral("gfx\\4.gif"), QStringLiteral("gfx\\5.gif"),
    QStringLiteral("gfx\\6.gif")};
inline const QString spinnerPicture = QStringLiteral("gfx\\spinner.gif");   // a die tumbling in a throw
inline const QString firstSeatPicture = QStringLiteral("gfx\\p1.gif");      // seat 1's announcement
inline const QString secondSeatPicture = QStringLiteral("gfx\\p2.gif");     // seat 2's announcement

inline const QStringList sounds{clickSound,     rollSound,       cardSound, bonusSound,
                                firstSeatSound, secondSeatSound, endSound};
inline const QStringList pictures{facePictures[1], facePictures[2], facePictures[3],
                                  facePictures[4], facePictures[5], facePictures[6],
                                  spinnerPicture,  firstSeatPicture, secondSeatPicture};

// A die's picture is this many pixels square on the board, still or spinning.
inline constexpr int diePixels = 75;

// Each picture is drawn again at twice its size for screens of device-pixel
// ratio 2, beside it as "<name>@2x.gif" (Qt's own naming, so the loaded
// frames carry that ratio). The game names only the plain file; the
// picture's view picks the sharp one.
inline constexpr int sharpRatio = 2;

inline QString sharpPicture(const QString& picture)
{
    qsizetype dot = picture.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        dot = picture.size();
    return picture.left(dot) + QStringLiteral("@%1x").arg(sharpRatio) + picture.mid(dot);
}

inline QStringList sharpPictures()
{
    QStringList sharp;
    for (const QString& picture : pictures)
        sharp << sharpPicture(picture);
    return sharp;
}

// Every file make_assets writes.
inline const QStringList all = sounds + pictures + sharpPictures();

} // namespace media_names
