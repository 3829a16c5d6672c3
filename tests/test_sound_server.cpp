// The sound server goes away and comes back on the same socket, as a desktop's
// does after an update or a crash: whatever the game was doing at that
// moment, it says so once, and the first effect after the server is back is
// heard on the null sink. The suite runs its own private server, to end and
// start it again.

#include "media/deferred_sound_device.h"
#include "media/media_names.h"
#include "media/media_player.h"
#include "sink_inputs.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <csignal>

namespace {

const QString binDir = QStringLiteral(QUINTROLL_BIN_DIR);
const QString serverScript = QStringLiteral(QUINTROLL_TEST_SUPPORT_DIR "/pulseaudio_server.sh");

constexpr int boundMs = 5000;
// Above the null sink's silence, well below any of our sounds.
constexpr int audible = 200;

// A private server on a socket that stays the same through its restarts.
class Server {
public:
    explicit Server(const QString& folder) : folder_(folder)
    {
        qputenv("PULSE_SERVER", QStringLiteral("unix:%1/native").arg(folder).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", folder.toLocal8Bit());
    }
    ~Server() { kill(); }

    bool start()
    {
        process_.setStandardErrorFile(folder_ + QStringLiteral("/pulseaudio.log"), QIODevice::Append);
        process_.start(serverScript, {folder_});
        return QTest::qWaitFor([] { return answers(); }, boundMs);
    }
    void freeze() { ::kill(pid_t(process_.processId()), SIGSTOP); }
    void kill()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.kill();
        process_.waitForFinished();
    }

private:
    static bool answers()
    {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        return pactl.waitForFinished() && pactl.exitCode() == 0;
    }

    QString folder_;
    QProcess process_;
};

// Whether anything audible has reached the null sink since the recording began.
class Recording {
public:
    Recording()
    {
        parec_.start(QStringLiteral("parec"),
                     {QStringLiteral("--device=quintroll_null.monitor"), QStringLiteral("--format=s16le"),
                      QStringLiteral("--channels=1"), QStringLiteral("--raw"), QStringLiteral("--latency-msec=20")});
        QObject::connect(&parec_, &QProcess::readyReadStandardOutput, &parec_, [this] {
            const QByteArray bytes = parec_.readAllStandardOutput();
            for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
                heard_ = heard_ || std::abs(int(qFromLittleEndian<qint16>(bytes.constData() + i))) > audible;
            started_ = true;
        });
    }
    ~Recording()
    {
        parec_.kill();
        parec_.waitForFinished();
    }
    bool started() const { return started_; }
    bool heard() const { return heard_; }

private:
    QProcess parec_;
    bool started_ = false;
    bool heard_ = false;
};

// Counts the game's lines about the sound server, while it lives.
class ServerLines {
public:
    ServerLines() : previous_(qInstallMessageHandler(count)) { count_ = 0; }
    ~ServerLines() { qInstallMessageHandler(previous_); }
    int count() const { return count_; }

private:
    static void count(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (message.contains(QStringLiteral("no sound server answers")))
            ++count_;
    }
    static inline int count_ = 0;
    QtMessageHandler previous_;
};

enum class Moment { NonePlays, Corked, OnePlays, StreamOpens, WhileAway, BeforeTheFirst };

// A click is heard on a fresh recording within the bound.
bool clickHeard(MediaPlayer& mmc1)
{
    Recording sink;
    if (!QTest::qWaitFor([&] { return sink.started(); }, boundMs))
        return false;
    mmc1.setFileName(media_names::clickSound);
    mmc1.setCommand(MediaPlayer::Command::sound);
    return QTest::qWaitFor([&] { return sink.heard(); }, boundMs);
}

} // namespace

Q_DECLARE_METATYPE(Moment)

class TestSoundServer : public QObject {
    Q_OBJECT

private slots:
    void nextEffectAfterTheServerIsBack_data()
    {
        QTest::addColumn<Moment>("moment");
        QTest::newRow("while none plays") << Moment::NonePlays;
        QTest::newRow("while the click's stream is kept, corked") << Moment::Corked;
        QTest::newRow("while the roll plays") << Moment::OnePlays;
        QTest::newRow("while a stream opens") << Moment::StreamOpens;
        QTest::newRow("an effect while it is away") << Moment::WhileAway;
        QTest::newRow("away before the first effect") << Moment::BeforeTheFirst;
    }

    void nextEffectAfterTheServerIsBack()
    {
        QFETCH(Moment, moment);
        QTemporaryDir folder;
        Server server(folder.path());
        const ServerLines lines;
        DeferredSoundDevice device(binDir);
        MediaPlayer mmc1(device, 1920, 120, 3540, 375);
        if (moment != Moment::BeforeTheFirst) {
            QVERIFY(server.start());
            QVERIFY(clickHeard(mmc1));
        }
        switch (moment) {
        case Moment::Corked:
            QVERIFY(QTest::qWaitFor([] {
                const SinkInputs inputs = sinkInputs();
                return inputs.open == 1 && inputs.corked == 1;
            }, boundMs));
            break;
        case Moment::OnePlays: {
            Recording sink;
            QVERIFY(QTest::qWaitFor([&] { return sink.started(); }, boundMs));
            mmc1.setFileName(media_names::rollSound);
            for (MediaPlayer::Command command :
                 {MediaPlayer::Command::close, MediaPlayer::Command::open, MediaPlayer::Command::play})
                mmc1.setCommand(command);
            QVERIFY(QTest::qWaitFor([&] { return sink.heard(); }, boundMs));
            break;
        }
        case Moment::StreamOpens:
            // The server takes the request for a stream but never answers it.
            server.freeze();
            mmc1.setFileName(media_names::cardSound);
            mmc1.setCommand(MediaPlayer::Command::sound);
            break;
        default:
            break;
        }
        server.kill();
        if (moment == Moment::WhileAway || moment == Moment::BeforeTheFirst) {
            mmc1.setFileName(media_names::cardSound);
            mmc1.setCommand(MediaPlayer::Command::sound);
        }
        QVERIFY(server.start());
        QVERIFY(clickHeard(mmc1));
        QCOMPARE(lines.count(), 1);
    }
};

QTEST_MAIN(TestSoundServer)
#include "test_sound_server.moc"
