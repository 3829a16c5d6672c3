/*
 * Checks the drawn pictures without putting them in a window. Each picture is drawn at device
 * ratios 1 and 2 and its pixel size is set against its logical size. On the card, alpha is
 * measured region by region: the regions come in logical pixels and are turned into device pixels
 * before the image is read, so one set of coordinates serves both ratios.
 */
#include "windows/artwork.h"

#include <QtMath>
#include <QtTest>

namespace {

// The device pixels that lie wholly inside a rectangle given in logical pixels.
QRect devicePixels(const QRect& logical, qreal dpr)
{
    const QRectF scaled(QRectF(logical).topLeft() * dpr, QRectF(logical).size() * dpr);
    // The scaled right and bottom edges are exclusive, while QRect takes an inclusive corner,
    // hence the - 1. Partly covered pixels are left out: x 1, width 3 at ratio 1.5 spans 1.5 to 6,
    // which gives pixels 2 to 5.
    return {QPoint(qCeil(scaled.left()), qCeil(scaled.top())),
            QPoint(qFloor(scaled.right()) - 1, qFloor(scaled.bottom()) - 1)};
}

int maxAlpha(const QImage& image, const QRect& logical)
{
    // QImage::pixel counts device pixels whatever the image's ratio, so the logical rectangle has
    // to be converted first.
    const QRect area = devicePixels(logical, image.devicePixelRatio());
    int alpha = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            alpha = qMax(alpha, qAlpha(image.pixel(x, y)));
    return alpha;
}

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT

public:
    static void initMain()
    {
        // Qt picks its platform plugin when the application object is built, and initMain runs
        // before that. A platform already set in the environment is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }

private slots:
    void picturesAreDrawnAtTheDeviceRatio_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QSize>("logical");
        QTest::addColumn<qreal>("dpr");
        for (const qreal dpr : {1.0, 2.0}) {
            const QByteArray at = "@" + QByteArray::number(dpr);
            QTest::newRow("card" + at) << artwork::card(dpr) << artwork::cardSize << dpr;
            QTest::newRow("tray" + at) << artwork::tray(dpr) << artwork::traySize << dpr;
            QTest::newRow("logo" + at) << artwork::logo(dpr) << artwork::logoSize << dpr;
            QTest::newRow("splash" + at) << artwork::splash(dpr) << artwork::splashSize << dpr;
            QTest::newRow("aboutStrip" + at) << artwork::aboutStrip(dpr) << artwork::aboutStripSize << dpr;
        }
    }

    void picturesAreDrawnAtTheDeviceRatio()
    {
        QFETCH(QImage, image);
        QFETCH(QSize, logical);
        QFETCH(qreal, dpr);
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(image.size(), logical * dpr);
        QCOMPARE(image.devicePixelRatio(), dpr);
        QCOMPARE(image.deviceIndependentSize(), QSizeF(logical));
    }

    // The labels under the card show their colour and value through it; only
    // rulings and captions may cover them.
    void cardShowsEachRowsLabelThrough_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<int>("row");
        for (const qreal dpr : {1.0, 2.0})
            for (int row = 1; row <= int(artwork::cardCells.size()); ++row)
                QTest::addRow("dpr %g row %d", dpr, row) << dpr << row;
    }

    void cardShowsEachRowsLabelThrough()
    {
        QFETCH(qreal, dpr);
        QFETCH(int, row);
        const QImage card = artwork::card(dpr);
        // Rows count from 1, the cells from 0.
        const QRect cell = artwork::cardCells[std::size_t(row - 1)];
        const QRect box = artwork::valueBox(cell);

        // One logical pixel is trimmed from each side, so a ruling on the box's edge does not
        // count.
        QCOMPARE(maxAlpha(card, box.adjusted(1, 1, -1, -1)), 0);
        // No tint over the band, and the caption stops short of the value box.
        QCOMPARE(maxAlpha(card, QRect(cell.left(), cell.top() + 1, box.left() - cell.left(), 1)), 0);
        QCOMPARE(maxAlpha(card, QRect(box.left() - 3, cell.top() + 1, 3, cell.height() - 2)), 0);
        // Ink at the left of the band: the caption is there.
        QVERIFY(maxAlpha(card, QRect(cell.left() + 2, cell.top() + 2, 40, cell.height() - 4)) > 128);
    }

    void iconHasEveryDrawnSize()
    {
        const QList<QSize> sizes = artwork::icon().availableSizes();
        for (const int side : artwork::iconSizes)
            QVERIFY2(sizes.contains(QSize(side, side)), QByteArray::number(side));
    }
};

QTEST_MAIN(TestArtwork)
#include "test_artwork.moc"
