// The generated pictures and sounds load as the game will load them and
// look and sound as intended.

#include "media/pcm_wave.h"
#include "support/sharpness.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMovie>
#include <QPainter>
#include <QtEndian>
#include <QtTest>

#include <cstdlib>

namespace {

// The largest 16-bit sample; the loudness limits below are fractions of it.
constexpr int fullScale = 32767;

QString assetPath(const QString& name)
{
    return QDir(QStringLiteral(QUINTROLL_BIN_DIR)).filePath(name);
}

QImage firstFrame(const QString& name)
{
    // Jumping to frame 0 decodes it without starting the movie. ARGB32 is not premultiplied, so
    // the colours read later are not scaled down by alpha.
    QMovie movie(assetPath(name));
    movie.jumpToFrame(0);
    return movie.currentImage().convertToFormat(QImage::Format_ARGB32);
}

// Pip ink is dark and grey; the clear ground and the die's shadow are not.
int pipInk(const QImage& face)
{
    int ink = 0;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) {
            const QRgb c = face.pixel(x, y);
            // The alpha test drops translucent pixels, and the last test drops greenish ones. Grey
            // (40, 40, 40) counts, but (20, 60, 30), just as dark, does not, since its green
            // exceeds its red by 40.
            if (qAlpha(c) == 255 && qGray(c) < 100 && qGreen(c) - qRed(c) < 16)
                ++ink;
        }
    return ink;
}

QColor meanLitColour(const QImage& image)
{
    double r = 0, g = 0, b = 0;
    int lit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // Dark pixels are left out so that a large dark ground does not pull the mean towards
            // black.
            if (qGray(c) > 40) {
                r += qRed(c);
                g += qGreen(c);
                b += qBlue(c);
                ++lit;
            }
        }
    // With no lit pixel the answer is black, which avoids dividing by 0.
    return lit ? QColor(qRound(r / lit), qRound(g / lit), qRound(b / lit)) : QColor(Qt::black);
}

double meanDifference(const QImage& a, const QImage& b)
{
    // The result is in grey levels, 0 to 255. The loops follow the size of a, so b must be at
    // least as large.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return sum / (a.width() * a.height());
}

// Pixel for pixel, whatever ratio the picture is for.
QImage onBlack(QImage image)
{
    // The painter would otherwise shrink the picture by its ratio: 150 pixels at ratio 2 would
    // cover only 75. The image is passed by value, so the caller's copy keeps its ratio.
    image.setDevicePixelRatio(1);
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::black);
    // The temporary painter is destroyed at the end of this statement, so painting has ended
    // before flat is returned.
    QPainter(&flat).drawImage(0, 0, image);
    return flat;
}

// The file's 16-bit samples, or why the game would refuse it.
struct Wav {
    // Empty when the file was read; otherwise the other two fields are left unfilled.
    QString error;
    PcmWave wave;
    QList<qint16> samples;
};

Wav readWav(const QString& path)
{
    Wav wav;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        wav.error = file.errorString();
        return wav;
    }
    // Holds either the reader's complaint as text or the wave.
    auto read = readPcmWave(file);
    if (const QString* problem = std::get_if<QString>(&read)) {
        wav.error = *problem;
        return wav;
    }
    wav.wave = std::get<PcmWave>(read);
    // Each sample is two bytes, low byte first whatever the machine's own order. The bound ignores
    // an odd last byte: 5 bytes give 2 samples.
    for (qsizetype i = 0; i + 1 < wav.wave.samples.size(); i += 2)
        wav.samples.append(qFromLittleEndian<qint16>(wav.wave.samples.constData() + i));
    return wav;
}

} // namespace

class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void pictureLoads_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("animated");
        // Sizes are in image pixels, so each @2x picture is listed at twice the plain one's width
        // and height.
        for (int face = 1; face <= 6; ++face)
            QTest::addRow("face %d", face)
                << QStringLiteral("gfx/%1.gif").arg(face) << QSize(75, 75) << false;
        QTest::newRow("spinner") << QStringLiteral("gfx/spinner.gif") << QSize(75, 75) << true;
        QTest::newRow("seat 1") << QStringLiteral("gfx/p1.gif") << QSize(320, 100) << true;
        QTest::newRow("seat 2") << QStringLiteral("gfx/p2.gif") << QSize(320, 100) << true;
        for (int face = 1; face <= 6; ++face)
            QTest::addRow("sharp face %d", face)
                << QStringLiteral("gfx/%1@2x.gif").arg(face) << QSize(150, 150) << false;
        QTest::newRow("sharp spinner") << QStringLiteral("gfx/spinner@2x.gif") << QSize(150, 150) << true;
        QTest::newRow("sharp seat 1") << QStringLiteral("gfx/p1@2x.gif") << QSize(640, 200) << true;
        QTest::newRow("sharp seat 2") << QStringLiteral("gfx/p2@2x.gif") << QSize(640, 200) << true;
    }

    void pictureLoads()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(bool, animated);
        QMovie movie(assetPath(file));
        QVERIFY2(movie.isValid(), qPrintable(movie.lastErrorString()));
        QVERIFY(movie.jumpToFrame(0));
        const QImage first = movie.currentImage();
        QCOMPARE(first.size(), size);
        if (!animated) {
            QCOMPARE(movie.frameCount(), 1);
            return;
        }
        QVERIFY(movie.frameCount() > 1);
        QCOMPARE(movie.loopCount(), -1); // forever
        // The delay is in milliseconds, so this allows 10 to 25 frames a second.
        QVERIFY(movie.nextFrameDelay() >= 40 && movie.nextFrameDelay() <= 100);
        // Stops halfway round the loop, where a cyclic animation should be well away from its
        // start. Eight frames take 4 steps; the least, two frames, still take one.
        for (int f = 0; f < movie.frameCount() / 2; ++f)
            QVERIFY(movie.jumpToNextFrame());
        QVERIFY2(movie.currentImage() != first, "the animation does not move");
    }

    // The sharp drawing is the same picture, in more detail than the plain
    // one blown up to its size, and it says it is for a ratio of 2.
    void sharpPicturesHoldMoreDetail_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"1", "4", "6", "spinner", "p1", "p2"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void sharpPicturesHoldMoreDetail()
    {
        QFETCH(QString, name);
        // Flattening onto black gives clear pixels a definite colour, so both drawings are
        // compared on the same ground.
        const QImage plain = onBlack(firstFrame(QStringLiteral("gfx/%1.gif").arg(name)));
        const QImage sharpFrame = firstFrame(QStringLiteral("gfx/%1@2x.gif").arg(name));
        // The ratio has to be read from the frame itself, because onBlack returns an image at
        // ratio 1.
        QCOMPARE(sharpFrame.devicePixelRatio(), 2.0);
        const QImage sharp = onBlack(sharpFrame);
        QCOMPARE(sharp.size(), plain.size() * 2);

        // Shrunk to the plain size, the sharp drawing may differ by less than 3 grey levels a
        // pixel on average, which shows that it is the same picture.
        const QImage shrunk = sharp.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double difference = meanDifference(shrunk, plain);
        QVERIFY2(difference < 3, qPrintable(QString::number(difference)));

        // Enlarging adds no detail, so at equal size the sharp drawing must have over 1.3 times
        // the edge energy. A plain picture merely scaled up would give a gain near 1.
        const QImage blownUp = plain.scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double gain = edgeEnergy(sharp) / edgeEnergy(blownUp);
        QVERIFY2(gain > 1.3, qPrintable(QString::number(gain)));
    }

    void facesShowTheirPips()
    {
        const int onePip = pipInk(firstFrame(QStringLiteral("gfx/1.gif")));
        // Face 1 is the unit for the other faces, so it needs enough ink to divide by.
        QVERIFY(onePip > 50);
        for (int face = 2; face <= 6; ++face) {
            const double pips = double(pipInk(firstFrame(QStringLiteral("gfx/%1.gif").arg(face))))
                                / onePip;
            // Rounding allows up to about half a pip either way: on face 5, 4.6 pips' worth passes
            // and 4.4 fails.
            QVERIFY2(qRound(pips) == face,
                     qPrintable(QStringLiteral("face %1 shows %2 pips' worth of ink")
                                    .arg(face)
                                    .arg(pips)));
        }
    }

    // Around the die the board's felt shows through.
    void groundAroundTheDiceIsClear()
    {
        for (const QString& file : {QStringLiteral("gfx/1.gif"), QStringLiteral("gfx/6.gif"),
                                    QStringLiteral("gfx/spinner.gif")})
            QCOMPARE(qAlpha(firstFrame(file).pixel(0, 0)), 0);
        // Pixels run from 0 to 74, so 37 is the exact centre, which must be opaque.
        QCOMPARE(qAlpha(firstFrame(QStringLiteral("gfx/3.gif")).pixel(37, 37)), 255);
    }

    void seatsHaveTheirOwnColours()
    {
        const QColor one = meanLitColour(firstFrame(QStringLiteral("gfx/p1.gif")));
        const QColor two = meanLitColour(firstFrame(QStringLiteral("gfx/p2.gif")));
        // Sums the three channel differences: (200, 60, 40) against (60, 90, 200) gives 140 + 30 +
        // 160 = 330.
        const int distance = std::abs(one.red() - two.red()) + std::abs(one.green() - two.green())
                             + std::abs(one.blue() - two.blue());
        QVERIFY2(distance > 100, qPrintable(QStringLiteral("%1 against %2")
                                                .arg(one.name(), two.name())));
    }

    void soundIsCleanPcm_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("shortestMs");
        QTest::addColumn<int>("longestMs");
        QTest::newRow("click") << QStringLiteral("sfx/QR001.wav") << 40 << 80;
        QTest::newRow("roll") << QStringLiteral("sfx/QRRD.wav") << 1000 << 1400;
        QTest::newRow("card") << QStringLiteral("sfx/QRPB.wav") << 100 << 150;
        QTest::newRow("bonus") << QStringLiteral("sfx/QRB1.wav") << 600 << 1000;
        QTest::newRow("seat 1") << QStringLiteral("sfx/QRP1.wav") << 1000 << 1500;
        QTest::newRow("seat 2") << QStringLiteral("sfx/QRP2.wav") << 1000 << 1500;
        QTest::newRow("end of game") << QStringLiteral("sfx/QREG1.wav") << 2000 << 3000;
    }

    void soundIsCleanPcm()
    {
        QFETCH(QString, file);
        QFETCH(int, shortestMs);
        QFETCH(int, longestMs);
        const Wav wav = readWav(assetPath(file));
        // A failed check returns from the test here, before the sample rate is divided by and the
        // first sample is read.
        QVERIFY2(wav.error.isEmpty(), qPrintable(wav.error));
        // With one channel, the number of samples is also the number of sample times, which the
        // length below relies on.
        QCOMPARE(wav.wave.channels, 1);
        QCOMPARE(wav.wave.sampleRate, 44100);
        QCOMPARE(wav.wave.bitsPerSample, 16);

        // For example, 52,920 samples at 44,100 a second last 1200 ms, within the range for the
        // roll.
        const qint64 ms = qint64(wav.samples.size()) * 1000 / wav.wave.sampleRate;
        QVERIFY2(ms >= shortestMs && ms <= longestMs, qPrintable(QString::number(ms) + " ms"));

        int peak = 0;
        // Widened to int before abs, since -32768 has no positive 16-bit counterpart.
        for (const qint16 s : wav.samples)
            peak = std::max(peak, std::abs(int(s)));
        QVERIFY2(peak < 0.95 * fullScale, "clips");
        QVERIFY2(peak > 0.25 * fullScale, "nearly silent");
        // Soft ends: no click when the sound starts or stops.
        QVERIFY(std::abs(int(wav.samples.first())) < 0.02 * fullScale);
        // The limit at both ends is about 655 of 32767.
        QVERIFY(std::abs(int(wav.samples.last())) < 0.02 * fullScale);
    }
};

QTEST_MAIN(TestAssets)
#include "test_assets.moc"
