/*
 * Checks where besideFrame puts a second window next to a first one inside a given room. Each row
 * pairs a room and a game frame with the sheet frame expected, and a single comparison serves them
 * all. Beside the game the expected frames leave 4 pixels between the windows, as in 640 + 4 =
 * 644.
 */
#include "platform/views/window_placement.h"

#include <QTest>

// The Score Sheet's frame beside the game's: 640x480 frames for the game,
// 790x625 wanted for the sheet, readable down to 610.
class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void besideTheOtherWindow_data()
    {
        QTest::addColumn<QRect>("room");
        QTest::addColumn<QRect>("game");
        QTest::addColumn<QRect>("sheet");
        const QRect fullHd(0, 0, 1920, 1080);
        const QRect sxga(0, 0, 1280, 1024);
        QTest::newRow("1920x1080, game centred: the right, narrowed to the room")
            << fullHd << QRect(640, 300, 640, 480) << QRect(1284, 300, 636, 625);
        QTest::newRow("1280x1024, game at the left edge: the right, whole")
            << sxga << QRect(0, 100, 640, 480) << QRect(644, 100, 636, 625);
        QTest::newRow("1280x1024, game at the right edge: the left")
            << sxga << QRect(640, 100, 640, 480) << QRect(0, 100, 636, 625);
        // The game leaves 330 pixels on its left and 1280 - 970 = 310 on its right, both under the
        // readable 610, so the sheet has to overlap it and goes to the left at width 610.
        QTest::newRow("1280x1024, game centred: a corner on the side with more room, at its narrowest")
            << sxga << QRect(330, 272, 640, 480) << QRect(0, 0, 610, 625);
        // 1024 - 625 = 399 is the lowest top at which the whole height still fits.
        QTest::newRow("game low on the screen: raised to fit")
            << sxga << QRect(0, 900, 640, 480) << QRect(644, 399, 636, 625);
        QTest::newRow("a panel at the top and one at the left: kept off them")
            << QRect(48, 32, 1872, 1048) << QRect(48, 32, 640, 480) << QRect(692, 32, 790, 625);
        QTest::newRow("a screen lower than the sheet: as high as the screen")
            << QRect(0, 0, 1366, 600) << QRect(0, 0, 640, 480) << QRect(644, 0, 722, 600);
    }
    void besideTheOtherWindow()
    {
        QFETCH(QRect, room);
        QFETCH(QRect, game);
        QFETCH(QRect, sheet);
        QCOMPARE(besideFrame(room, game, QSize(790, 625), 610), sheet);
    }
};

QTEST_APPLESS_MAIN(TestPlacement)
#include "test_placement.moc"
