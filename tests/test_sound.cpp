// The real sound path: the media player control over Qt's audio output, heard
// on the null sink of a private sound server.

#include "media/media_player.h"
#include "media/deferred_sound_device.h"
#include "media/pulse_sound_device.h"

#include "rules/card.h"
#include "game.h"
#include "sink_inputs.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

namespace {

const QString binDir = QStringLiteral(QUINTROLL_BIN_DIR);

constexpr int boundMs = 5000;
constexpr int afterDoneMs = 500;
// Above the null sink's silence and any dither, well below any of our sounds.
constexpr int audible = 200;
// The sound server buffers the start of a file; its end may not come sooner.
constexpr qint64 latencyMs = 200;
// The first and last audible samples may fall just under the threshold.
constexpr double spanSlackSeconds = 0.01;
constexpr int sampleRate = 44100;
// Silence longer than this parts one heard sound from the next.
constexpr double gapSeconds = 0.05;
// Qt's sink, started again and again, once fell silent after six to nine starts.
constexpr int manyPlays = 15;
constexpr int rollPlays = 3;

// The time from the first audible sample to the last, in seconds, of 16-bit
// mono samples.
double audibleSpan(const char* samples, qsizetype bytes)
{
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i + 1 < bytes; i += 2)
        if (std::abs(int(qFromLittleEndian<qint16>(samples + i))) > audible) {
            if (first < 0)
                first = i;
            last = i;
        }
    return first < 0 ? 0.0 : double(last - first) / 2 / sampleRate;
}

// Everything the null sink plays, from now on, as 16-bit mono samples.
class SinkRecording {
public:
    SinkRecording()
    {
        parec_.start(QStringLiteral("parec"),
                     {QStringLiteral("--device=quintroll_null.monitor"), QStringLiteral("--format=s16le"),
                      QStringLiteral("--channels=1"), QStringLiteral("--rate=%1").arg(sampleRate),
                      QStringLiteral("--raw"), QStringLiteral("--latency-msec=20")});
        QObject::connect(&parec_, &QProcess::readyReadStandardOutput, &parec_,
                         [this] { bytes_ += parec_.readAllStandardOutput(); });
    }
    ~SinkRecording()
    {
        parec_.terminate();
        if (!parec_.waitForFinished())
            parec_.kill();
        parec_.waitForFinished();
    }

    bool recording() const { return !bytes_.isEmpty(); }
    double span() const { return audibleSpan(bytes_.constData(), bytes_.size()); }

    // The audible stretch of each sound heard so far, in seconds, where
    // silence parts them.
    QList<double> heard() const
    {
        QList<double> spans;
        const qsizetype gap = qsizetype(gapSeconds * sampleRate);
        qsizetype first = -1;
        qsizetype last = -1;
        const qsizetype samples = bytes_.size() / 2;
        for (qsizetype i = 0; i < samples; ++i) {
            if (std::abs(int(qFromLittleEndian<qint16>(bytes_.constData() + 2 * i))) <= audible)
                continue;
            if (first >= 0 && i - last > gap) {
                spans << double(last - first) / sampleRate;
                first = -1;
            }
            if (first < 0)
                first = i;
            last = i;
        }
        if (first >= 0 && samples - last > gap)
            spans << double(last - first) / sampleRate;
        return spans;
    }

private:
    QProcess parec_;
    QByteArray bytes_;
};

// Our WAV files: a 44-byte header, then 16-bit mono samples at the sink's rate.
constexpr qsizetype wavHeader = 44;

struct Wav {
    double seconds;
    double span;
};

Wav readWav(const QString& name)
{
    QFile file(binDir + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        return {0, 0};
    const QByteArray bytes = file.readAll();
    const qsizetype samples = bytes.size() - wavHeader;
    return {double(samples) / 2 / sampleRate, audibleSpan(bytes.constData() + wavHeader, samples)};
}

// Once every sound has ended, each voice that sounded keeps its stream on
// the server, corked, so it costs nothing there; no more than that.
bool streamsAtRest(int voices)
{
    const SinkInputs inputs = sinkInputs();
    return inputs.open <= voices && inputs.corked == inputs.open;
}

// Counts the warnings that name a file, while it lives.
class WarningsNaming {
public:
    explicit WarningsNaming(const QString& file) : previous_(qInstallMessageHandler(count))
    {
        file_ = file;
        count_ = 0;
    }
    ~WarningsNaming() { qInstallMessageHandler(previous_); }
    int count() const { return count_; }

private:
    static void count(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg && message.contains(file_))
            ++count_;
    }
    static inline QString file_;
    static inline int count_ = 0;
    QtMessageHandler previous_;
};

} // namespace

class TestSound : public QObject {
    Q_OBJECT

private slots:
    // The roll sound as a throw plays it, through the sound module the program
    // loads, with the game's Done handler; and the end of a game's, longer
    // than the sound server's buffer, so it is given in parts as it plays.
    void deviceFilePlaysToItsEnd_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("roll") << "QRRD.wav";
        QTest::newRow("end of a game") << "QREG1.wav";
    }

    void deviceFilePlaysToItsEnd()
    {
        QFETCH(QString, file);
        const Wav wav = readWav(QStringLiteral("sfx/") + file);
        QVERIFY(wav.span > 0);
        DeferredSoundDevice device(binDir);
        MediaPlayer mmc1(device, 1920, 120, 3540, 375);
        int done = 0;
        mmc1.onDone = [&] {
            ++done;
            mmc1.setCommand(MediaPlayer::Command::close);
            mmc1.setFileName(QStringLiteral("sfx\\QR001.wav"));
        };
        SinkRecording sink;
        QVERIFY(QTest::qWaitFor([&] { return sink.recording(); }, boundMs));

        QElapsedTimer played;
        played.start();
        mmc1.setFileName(QStringLiteral("sfx\\") + file);
        for (const auto command : {MediaPlayer::Command::close, MediaPlayer::Command::open, MediaPlayer::Command::play})
            mmc1.setCommand(command);
        QVERIFY(QTest::qWaitFor([&] { return done > 0; }, boundMs));
        QVERIFY(played.elapsed() >= qint64(wav.seconds * 1000) - latencyMs);
        QVERIFY2(sink.span() >= wav.span - spanSlackSeconds, qPrintable(QString::number(sink.span())));
        QTest::qWait(afterDoneMs);
        QCOMPARE(done, 1);
    }

    // Short effects are heard whole, the shortest click included.
    void effectReachesTheSink_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("click") << "QR001.wav";
        QTest::newRow("card") << "QRPB.wav";
        QTest::newRow("bonus") << "QRB1.wav";
    }

    void effectReachesTheSink()
    {
        QFETCH(QString, file);
        const Wav effect = readWav(QStringLiteral("sfx/") + file);
        QVERIFY(effect.span > 0);
        DeferredSoundDevice device(binDir);
        MediaPlayer mmc1(device, 1920, 120, 3540, 375);
        SinkRecording sink;
        QVERIFY(QTest::qWaitFor([&] { return sink.recording(); }, boundMs));
        mmc1.setFileName(QStringLiteral("sfx\\") + file);
        mmc1.setCommand(MediaPlayer::Command::sound);
        QVERIFY2(QTest::qWaitFor([&] { return sink.span() >= effect.span - spanSlackSeconds; }, boundMs),
                 qPrintable(QString::number(sink.span())));
    }

    // Over more plays than a whole game gives one effect between waits, each
    // is heard whole at its command, and once it has ended its stream is
    // corked and no other stays open on the server; so too a few plays of
    // the roll sound, each ending in Done.
    void manyPlaysAreEachHeardAndLeaveTheirStreamCorked()
    {
        const Wav click = readWav(QStringLiteral("sfx/QR001.wav"));
        DeferredSoundDevice device(binDir);
        MediaPlayer mmc1(device, 1920, 120, 3540, 375);
        int done = 0;
        mmc1.onDone = [&] { ++done; };
        SinkRecording sink;
        QVERIFY(QTest::qWaitFor([&] { return sink.recording(); }, boundMs));
        for (int play = 1; play <= manyPlays; ++play) {
            mmc1.setFileName(QStringLiteral("sfx\\QR001.wav"));
            mmc1.setCommand(MediaPlayer::Command::sound);
            QVERIFY2(QTest::qWaitFor([&] { return sink.heard().size() == play; }, boundMs),
                     qPrintable(QStringLiteral("play %1 heard as %2").arg(play).arg(sink.heard().size())));
            QVERIFY2(sink.heard().last() >= click.span - spanSlackSeconds, qPrintable(QString::number(play)));
            QVERIFY2(QTest::qWaitFor([] { return streamsAtRest(1); }, boundMs), qPrintable(QString::number(play)));
        }
        for (int play = 1; play <= rollPlays; ++play) {
            mmc1.setFileName(QStringLiteral("sfx\\QRRD.wav"));
            for (const auto command : {MediaPlayer::Command::close, MediaPlayer::Command::open, MediaPlayer::Command::play})
                mmc1.setCommand(command);
            QVERIFY2(QTest::qWaitFor([&] { return done == play; }, boundMs), qPrintable(QString::number(play)));
            QVERIFY2(QTest::qWaitFor([] { return streamsAtRest(2); }, boundMs), qPrintable(QString::number(play)));
        }
    }

    // A damaged roll sound is refused by our reader, once: the
    // dice still land 1250 ms after each throw and the press then scores.
    void damagedRollSoundKeepsTheThrow_data()
    {
        QTest::addColumn<QByteArray>("roll");
        QFile good(binDir + QStringLiteral("/sfx/QRRD.wav"));
        QVERIFY(good.open(QIODevice::ReadOnly));
        QTest::newRow("first 30 bytes") << good.read(30);
        QByteArray noise(4096, '\0');
        for (qsizetype i = 0; i < noise.size(); ++i)
            noise[i] = char(i * 7919 % 251);
        QTest::newRow("random bytes") << noise;
    }

    void damagedRollSoundKeepsTheThrow()
    {
        QFETCH(QByteArray, roll);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sfx")));
        for (const QString& name : QDir(binDir + QStringLiteral("/sfx")).entryList(QDir::Files))
            QVERIFY(QFile::copy(binDir + QStringLiteral("/sfx/") + name, folder.filePath(QStringLiteral("sfx/") + name)));
        QFile damaged(folder.filePath(QStringLiteral("sfx/QRRD.wav")));
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate) && damaged.write(roll) == roll.size());
        damaged.close();

        const WarningsNaming warnings(QStringLiteral("QRRD.wav"));
        PulseSoundDevice device(folder.path());
        Game g(&device);
        g.newGame();
        for (int throwNumber = 1; throwNumber <= 2; ++throwNumber) {
            g.random.faces({6, 6, 6, 6, 6});
            const long long start = g.clock.now();
            g.click(g.window.look().roller);
            g.advance(1249);
            QVERIFY(g.window.look().Timer1.enabled());
            g.advance(1);
            QCOMPARE(g.clock.now() - start, 1250);
            QVERIFY(!g.window.look().Timer1.enabled());
            QCOMPARE(g.faces(), QStringLiteral("66666"));
        }
        g.pressRow(card::fiveOfAKind);
        QCOMPARE(g.window.look().t(card::fiveOfAKind).caption(), QStringLiteral("50"));
        QCOMPARE(warnings.count(), 1);
    }
};

QTEST_MAIN(TestSound)
#include "test_sound.moc"
