// The media layer on its own: names resolved beside the program, animated
// pictures in their views, and when the device player reports Done.
// Runs offscreen against a private sound server, so files really play.

#include "media/deferred_sound_device.h"
#include "media/media_path.h"
#include "media/movie_view.h"
#include "media/pcm_wave.h"
#include "media/pulse_sound_device.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMovie>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

const QString binDir = QStringLiteral(QUINTROLL_BIN_DIR);

// These are upper limits and not pauses: qWaitFor returns as soon as its condition holds, so only
// a test that is about to fail waits this long.
constexpr int startBoundMs = 5000;
constexpr int frameBoundMs = 2000;

QImage firstFrame(const QString& file)
{
    // Movie frames and grabbed views may come in different formats, and images of different
    // formats do not compare as equal, so both are brought to ARGB32.
    QMovie movie(file);
    movie.jumpToFrame(0);
    return movie.currentImage().convertToFormat(QImage::Format_ARGB32);
}

// How many streams of ours play on the sound server (not paused or ended).
qsizetype streamsPlaying()
{
    // Asks the server itself through pactl, so a stream counts no matter which device opened it. A
    // stream that is held back is listed as corked and is not counted; if pactl cannot be run, the
    // output is empty and the result is 0.
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    pactl.waitForFinished();
    return pactl.readAllStandardOutput().count("Corked: no");
}

bool streamPlaying()
{
    return streamsPlaying() > 0;
}

const QString rollSound = QStringLiteral("sfx\\QRRD.wav");

// Plays the roll sound whole on a device of its own until its Done, which
// comes as soon as the sound has ended. A Done that a device under test
// would raise for a sound opened or started before has come by then, and
// anything that device plays sounds beside this one: `alongside` says how
// many other streams played at most meanwhile.
bool rollPlayedWhole(qsizetype* alongside = nullptr)
{
    PulseSoundDevice reference(binDir);
    bool done = false;
    reference.onDone = [&] { done = true; };
    reference.open(rollSound);
    reference.play();
    qsizetype most = 0;
    // Waiting runs the event loop, which lets a late Done of the device under test arrive as well.
    // The limit is twice 5000 ms, and a false result means that the roll did not end within it, so
    // callers check it before they look at their own counts.
    const bool ended = QTest::qWaitFor([&] {
        most = std::max(most, streamsPlaying());
        return done;
    }, 2 * startBoundMs);
    // The reference stream is in the count too, so one is taken off: 2 seen at once means 1 other.
    // If no look caught any stream, 0 - 1 is raised to 0.
    if (alongside)
        *alongside = std::max<qsizetype>(most - 1, 0);
    return ended;
}

// A die on the shown board with its view, as the main window lays it out.
struct Die {
    Die()
    {
        window.hold({&control});
        window.show();
        board.show();
    }

    // The order of the members matters. The view is a child of the board and refers to the
    // control, so it is declared last and destroyed first; the other way round the board would
    // delete a view that is not on the heap.
    QWidget board;
    // Fifteen units make a pixel: 2880 / 15 = 192, 1200 / 15 = 80 and 1125 / 15 = 75, which places
    // the view at 192,80 with 75 pixels a side.
    AnimatedPicture control{2880, 1200, 1125, 1125};
    Form window{QString(), 9000, 6000}; // presses reach a control in a window
    MovieView view{control, QStringList{binDir}, &board};

    // The view waits for its next frame.
    bool animating() { return view.findChild<QTimer*>()->isActive(); }
    QImage shot() { return view.grab().toImage().convertToFormat(QImage::Format_ARGB32); }
    // What the view shows of a picture: its frame over what lies behind it.
    QImage showing(const QString& file)
    {
        // The background is taken from the view as it is now, so this has to be called while the
        // die shows no picture; otherwise the old face would lie under the new one.
        QImage expected = shot();
        QPainter(&expected).drawImage(0, 0, firstFrame(binDir + file));
        return expected;
    }
};

// A WAV file of 16-bit mono PCM at 8000 Hz holding `frames` silent frames;
// a test then damages it in one place.
QByteArray wav(int frames)
{
    // The length is given because the text holds zero bytes, at which a plain C string would end.
    // The size after RIFF stays 0 until the last step, when the full length is known.
    QByteArray bytes("RIFF\0\0\0\0WAVEfmt \x10\0\0\0", 20);
    const auto put16 = [&](int v) { bytes.append(2, '\0'); qToLittleEndian<quint16>(v, bytes.end() - 2); };
    const auto put32 = [&](quint32 v) { bytes.append(4, '\0'); qToLittleEndian<quint32>(v, bytes.end() - 4); };
    // Linear PCM, one channel, 8000 frames a second, 16000 bytes a second, 2 bytes a frame, 16
    // bits a sample. They lie at bytes 20, 22, 24, 28, 32 and 34, the size of the samples at 40
    // and the samples from 44 on; the damaged rows below rely on these offsets.
    put16(1), put16(1), put32(8000), put32(16000), put16(2), put16(16);
    bytes.append("data");
    put32(frames * 2);
    bytes.append(frames * 2, '\0');
    qToLittleEndian<quint32>(bytes.size() - 8, bytes.data() + 4);
    return bytes;
}

// A file that shrank after its size was taken: it still says it holds
// `size` bytes, as a sound read at its play may have been cut meanwhile.
class ShrunkFile : public QBuffer {
public:
    // Passing the declared size apart from the bytes lets the size checks succeed while the reads
    // run dry. QBuffer keeps the pointer, so the bytes must outlive the file.
    ShrunkFile(QByteArray* bytes, qint64 size) : QBuffer(bytes), size_(size) {}
    qint64 size() const override { return size_; }

private:
    qint64 size_;
};

// Overwrites two bytes in a copy, so the caller's array stays whole. The range is not checked: at
// + 2 may not pass the end. A 32-bit field takes two calls.
QByteArray patched(QByteArray bytes, qsizetype at, quint16 value)
{
    qToLittleEndian<quint16>(value, bytes.data() + at);
    return bytes;
}

} // namespace

class TestMedia : public QObject {
    Q_OBJECT

private slots:
    void resolvesBesideTheProgram_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("face") << "/opt/quintroll" << "gfx\\1.gif" << "/opt/quintroll/gfx/1.gif";
        QTest::newRow("sound") << "/opt/quintroll" << "sfx\\QRRD.wav" << "/opt/quintroll/sfx/QRRD.wav";
        QTest::newRow("folder with slash") << "/opt/quintroll/" << "gfx\\spinner.gif"
                                           << "/opt/quintroll/gfx/spinner.gif";
        QTest::newRow("forward slash") << "/opt/quintroll" << "gfx/p1.gif" << "/opt/quintroll/gfx/p1.gif";
        QTest::newRow("no file") << "/opt/quintroll" << "" << "";
    }

    void resolvesBesideTheProgram()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, path);
        // Working from another directory shows that the path depends on the given folder alone.
        // The old directory is restored before the comparison, which would leave the function on a
        // failure.
        const QString current = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QDir::tempPath()));
        const QString resolved = resolveMediaPath(folder, name);
        QVERIFY(QDir::setCurrent(current));
        QCOMPARE(resolved, path);
    }

    void waveIsCheckedBeforeUse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem"); // empty: the samples are read
        QFile roll(binDir + QStringLiteral("/sfx/QRRD.wav"));
        QVERIFY(roll.open(QIODevice::ReadOnly));
        const QByteArray good = roll.readAll();
        QTest::newRow("ours") << good << "";
        QTest::newRow("small") << wav(3) << "";
        QTest::newRow("first 30 bytes") << good.left(30) << "\"fmt \" chunk runs past the end";
        QTest::newRow("samples cut short") << good.left(good.size() - 1) << "\"data\" chunk runs past the end";
        QTest::newRow("random bytes") << QByteArray("\x8f\x12RIFF\x03WAVE", 11) << "not a RIFF WAVE file";
        QTest::newRow("empty") << QByteArray() << "not a RIFF WAVE file";
        // Twelve bytes end before the first chunk, so there is no data chunk at all; the next row
        // has one, but of length 0, and is refused for its frames.
        QTest::newRow("header only") << wav(0).left(12) << "holds no samples";
        QTest::newRow("no samples") << wav(0) << "do not fill whole frames";
        // The samples claim 3 bytes, one and a half frames of 2.
        QTest::newRow("half a frame") << patched(wav(2), 40, 3) << "do not fill whole frames";
        QTest::newRow("compressed") << patched(wav(3), 20, 2) << "not linear PCM (format 2)";
        QTest::newRow("no channels") << patched(wav(3), 22, 0) << "0 channels";
        QTest::newRow("24-bit") << patched(wav(3), 34, 24) << "24-bit samples";
        QTest::newRow("block size") << patched(wav(3), 32, 4) << "sizes disagree";
        // Both halves of the size become 0xffff, which gives 4294967295, a number that would turn
        // negative in a signed 32-bit integer.
        QTest::newRow("huge chunk") << patched(patched(wav(3), 40, 0xffff), 42, 0xffff) << "runs past the end";
        QTest::newRow("the longest sound") << wav(8000 * longestSoundSeconds) << "";
        // The limit itself is allowed and one frame more is not: 240001 frames at 8000 a second
        // last 30.000125 s, which the message rounds to 30.0.
        QTest::newRow("longer still") << wav(8000 * longestSoundSeconds + 1)
                                      << "it lasts 30.0 s, longer than the 30 s a sound of the game may last";
    }

    void waveIsCheckedBeforeUse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        QBuffer file(&bytes);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto read = readPcmWave(file);
        // The result is either a text that says why the file is refused or the samples, so a null
        // pointer here means that it was read.
        const QString* refusal = std::get_if<QString>(&read);
        if (problem.isEmpty()) {
            QVERIFY2(!refusal, qPrintable(refusal ? *refusal : QString()));
            const PcmWave& wave = std::get<PcmWave>(read);
            QCOMPARE(wave.channels, 1);
            QCOMPARE(wave.bitsPerSample, 16);
            QCOMPARE(wave.samples.size() % 2, 0);
            QVERIFY(!wave.samples.isEmpty());
        } else {
            QVERIFY(refusal);
            QVERIFY2(refusal->contains(problem), qPrintable(*refusal));
        }
    }

    void waveCutWhileReadIsRefused_data()
    {
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("problem");
        // Of the 60 bytes of wav(8), 16 end after the name of the first chunk, 30 within the
        // format at bytes 20 to 35, and 50 after three of the eight frames that start at 44.
        QTest::newRow("in a chunk's header") << 16 << "ends inside a chunk's header";
        QTest::newRow("in the format") << 30 << "format chunk is short";
        QTest::newRow("in the samples") << 50 << "ends inside its samples";
    }

    void waveCutWhileReadIsRefused()
    {
        QFETCH(int, kept);
        QFETCH(QString, problem);
        const QByteArray whole = wav(8);
        QByteArray bytes = whole.left(kept);
        ShrunkFile file(&bytes, whole.size());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto read = readPcmWave(file);
        const QString* refusal = std::get_if<QString>(&read);
        QVERIFY(refusal);
        QVERIFY2(refusal->contains(problem), qPrintable(*refusal));
    }

    void faceShowsStillAtItsSize()
    {
        Die die;
        const QImage expected = die.showing(QStringLiteral("/gfx/3.gif"));
        die.control.setPictureFile(QStringLiteral("gfx\\3.gif"));
        QCOMPARE(die.view.geometry(), QRect(192, 80, 75, 75));
        QCOMPARE(die.shot(), expected);
        QVERIFY(!die.animating());
    }

    // Kept in fewer colours than Qt decodes them to, an announcement's frames
    // still show exactly as drawn.
    void announcementShowsExactly()
    {
        Die die;
        die.control.setSize(4800, 1500);
        die.control.setPictureFile(QStringLiteral("gfx\\p1.gif"));
        QCOMPARE(die.shot(), firstFrame(binDir + QStringLiteral("/gfx/p1.gif")));
        QVERIFY(die.animating());
    }

    void spinnerAnimatesUntilAFaceLands()
    {
        Die die;
        die.control.setPictureFile(QStringLiteral("gfx\\spinner.gif"));
        const QImage first = die.shot();
        QVERIFY(QTest::qWaitFor([&] { return die.shot() != first; }, frameBoundMs));

        const QImage turning = die.shot();
        die.control.setPictureFile(QStringLiteral("gfx\\spinner.gif"));
        // Naming the same file again must not start the movie over. No event loop runs between the
        // two shots, so its timer cannot move a frame on meanwhile.
        QCOMPARE(die.shot(), turning);
        QVERIFY(die.animating());

        // A second die supplies the background, as the first one is still showing the spinner.
        Die still;
        const QImage expected = still.showing(QStringLiteral("/gfx/5.gif"));
        die.control.setPictureFile(QStringLiteral("gfx\\5.gif"));
        QVERIFY(!die.animating());
        QCOMPARE(die.shot(), expected);
    }

    // A hidden spinner keeps no timer and turns again once shown.
    void hiddenSpinnerWaits()
    {
        Die die;
        die.control.setVisible(false);
        die.control.setPictureFile(QStringLiteral("gfx\\spinner.gif"));
        QVERIFY(!die.animating());
        die.control.setVisible(true);
        QVERIFY(die.animating());
        // Hiding the board hides the view too while the control still counts as visible, and the
        // timer has to stop for this as well.
        die.board.hide();
        QVERIFY(!die.animating());
    }

    void noPictureShowsNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("cleared") << "";
        QTest::newRow("missing") << "gfx\\none.gif";
    }

    void noPictureShowsNothing()
    {
        QFETCH(QString, file);
        Die empty;
        const QImage nothing = empty.shot();
        Die die;
        die.control.setPictureFile(QStringLiteral("gfx\\spinner.gif"));
        // Without this check the final comparison would also pass if the spinner had never been
        // drawn.
        QVERIFY(die.shot() != nothing);
        die.control.setPictureFile(file);
        QCOMPARE(die.shot(), nothing);
        QVERIFY(!die.animating());
    }

    // A damaged picture shows nothing and is named once, however many dice show it.
    void damagedPictureShowsNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QFile spinner(binDir + QStringLiteral("/gfx/spinner.gif"));
        QVERIFY(spinner.open(QIODevice::ReadOnly));
        const QByteArray whole = spinner.readAll();
        QTest::newRow("first 30 bytes") << whole.left(30);
        QTest::newRow("not a picture") << QByteArray("GIF89a\x01\x02junk junk junk");
        QTest::newRow("a third of the spinner") << whole.left(whole.size() / 3);
        QTest::newRow("all but its last byte") << whole.chopped(1);
    }

    void damagedPictureShowsNothing()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("bad.gif")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        Die empty;
        const QImage nothing = empty.shot();
        const QString bad = QDir::cleanPath(folder.filePath(QStringLiteral("bad.gif")));
        // The warning has to be announced before the picture is set, and Qt Test fails the row if
        // it does not come. The path is escaped because its dots would otherwise match any
        // character.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Quintroll shows no picture from %1: ")
                                                    .arg(QRegularExpression::escape(bad))));
        for (int die = 0; die < 2; ++die) {
            Die d;
            d.control.setPictureFile(bad);
            QCOMPARE(d.shot(), nothing);
            QVERIFY(!d.animating());
        }
    }

    void followsGeometryAndVisibility()
    {
        Die die;
        // 22.5 / 15 = 1.5 becomes 1 and 37.5 / 15 = 2.5 becomes 2.
        die.control.move(22.5, 37.5); // halves round down
        die.control.setSize(4800, 1500);
        QCOMPARE(die.view.geometry(), QRect(1, 2, 320, 100));
        die.control.setVisible(false);
        QVERIFY(die.view.isHidden());
        die.control.setVisible(true);
        QVERIFY(!die.view.isHidden());
    }

    void leftPressRaisesGotFocus_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("raised");
        QTest::newRow("left") << Qt::LeftButton << true << 1;
        QTest::newRow("right") << Qt::RightButton << true << 0;
        QTest::newRow("disabled") << Qt::LeftButton << false << 0;
    }

    void leftPressRaisesGotFocus()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, enabled);
        QFETCH(int, raised);
        Die die;
        int got = 0;
        die.control.onGotFocus = [&] { ++got; };
        die.control.setEnabled(enabled);
        die.board.show();
        QTest::mousePress(&die.view, button);
        QCOMPARE(got, raised);
        QCOMPARE(die.view.focusPolicy(), Qt::NoFocus);
    }

    void noDoneAfterOpen()
    {
        PulseSoundDevice device(binDir);
        int done = 0;
        device.onDone = [&] { ++done; };
        device.open(rollSound);
        // Nothing was played, so a Done would be wrong; the roll on the second device lasts long
        // enough for one to show up before the count is read.
        QVERIFY(rollPlayedWhole());
        QCOMPARE(done, 0);
    }

    void noDoneWhenEndedByCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("close") << "close";
        QTest::newRow("stop") << "stop";
    }

    void noDoneWhenEndedByCommand()
    {
        QFETCH(QString, command);
        PulseSoundDevice device(binDir);
        int done = 0;
        device.onDone = [&] { ++done; };
        device.open(rollSound);
        device.play();
        // The command has to meet a sound that is really playing; sent earlier, it could end the
        // sound before it started and prove nothing about cutting it short.
        QVERIFY(QTest::qWaitFor(streamPlaying, startBoundMs));
        if (command == QStringLiteral("close"))
            device.close();
        else
            device.stop();
        QVERIFY(rollPlayedWhole());
        QCOMPARE(done, 0);
    }

    // A bad file plays nothing and is named once, with what is wrong with it.
    void badFilePlaysNothing_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<QString>("told");
        QTest::newRow("missing") << QByteArray() << "No such file";
        // The second "junk" is read as the chunk's size, a huge number with no bytes left behind
        // it.
        QTest::newRow("broken") << QByteArray("RIFF\x10\0\0\0WAVEjunkjunk", 20) << "\"junk\" chunk runs past the end";
        QTest::newRow("too long") << wav(8000 * 100) << "it lasts 100.0 s, longer than the 30 s";
    }

    void badFilePlaysNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, told);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sfx")));
        if (!content.isEmpty()) {
            QFile file(folder.filePath(QStringLiteral("sfx/bad.wav")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        PulseSoundDevice device(folder.path());
        int done = 0;
        device.onDone = [&] { ++done; };
        const QString warning = QStringLiteral("^Quintroll plays no sound from .*bad\\.wav: .*");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning + QRegularExpression::escape(told)));
        device.sound(QStringLiteral("sfx\\bad.wav"));
        device.open(QStringLiteral("sfx\\bad.wav"));
        device.play();
        // Starts at -1 so that 0 can only come from the count itself.
        qsizetype alongside = -1;
        QVERIFY(rollPlayedWhole(&alongside));
        QCOMPARE(done, 0);
        QCOMPARE(alongside, 0);
    }

    // A program folder without the sound module: the game goes on silent.
    void noSoundModulePlaysNothing()
    {
        QTemporaryDir folder;
        // The sound is a real one, copied in, so the silence comes from the folder having no sound
        // module and not from a bad file.
        QVERIFY(QFile::copy(binDir + QStringLiteral("/sfx/QR001.wav"), folder.filePath(QStringLiteral("QR001.wav"))));
        DeferredSoundDevice device(folder.path());
        int done = 0;
        device.onDone = [&] { ++done; };
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Quintroll plays no sound")));
        device.sound(QStringLiteral("QR001.wav"));
        device.open(QStringLiteral("QR001.wav"));
        device.play();
        device.stop();
        device.close();
        qsizetype alongside = -1;
        QVERIFY(rollPlayedWhole(&alongside));
        QCOMPARE(done, 0);
        QCOMPARE(alongside, 0);
    }
};

QTEST_MAIN(TestMedia)
#include "test_media.moc"
