// The bare Qt program that shows and plays what a computer turn does, on its
// schedule, with Qt's plain means (QLabel and QMovie, QSoundEffect): the
// floor a computer turn of the game is measured against.
// Usage: bench_bare_turns <the game's folder, holding gfx/ and sfx/>
#include "bare_windows.h"

#include <QLabel>
#include <QMovie>
#include <QRandomGenerator>
#include <QSoundEffect>
#include <QUrl>

#include <array>
#include <map>
#include <memory>

namespace {

constexpr int turnMs = 9000;
constexpr int dice = 5;
constexpr QSize dieSize{48, 48};
constexpr QRect announcementAt{200, 150, 232, 120};

// A computer turn from the announcement on: the game's turn timing and the
// computer's pauses.
constexpr int announcementEndMs = 2000;
// Offsets count from the start of playTurn, and each step builds on the one before: the second
// throw comes at 2500 + 1250 + 1500 = 5250 ms and the press at 5250 + 1250 + 1500 = 8000 ms. That
// stays below turnMs, so a turn's last step is due before the next turn starts.
constexpr int firstThrowMs = 2500;
constexpr int rollMs = 1250;
constexpr int secondThrowMs = firstThrowMs + rollMs + 1500;
constexpr int pressMs = secondThrowMs + rollMs + 1500;
constexpr int heldInSecondThrow = 2;

class Turns {
public:
    // Gives every sound its source up front, so that playTurn only has to start it, and shows the
    // dice as 1 to 5 until the first throw.
    Turns(const QString& folder, QWidget* board) : folder_(folder)
    {
        for (int i = 0; i < dice; ++i) {
            dice_[i] = std::make_unique<QLabel>(board);
            dice_[i]->setGeometry(60 + i * 100, 60, dieSize.width(), dieSize.height());
        }
        announcement_ = std::make_unique<QLabel>(board);
        announcement_->setGeometry(announcementAt);
        for (const char* name : {"QR001", "QRRD", "QRPB", "QRP1", "QRP2"}) {
            auto& effect = sounds_[QString::fromLatin1(name)];
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl::fromLocalFile(folder + QStringLiteral("/sfx/%1.wav").arg(QString::fromLatin1(name))));
        }
        for (int i = 0; i < dice; ++i)
            show(*dice_[i], QString::number(i + 1));
    }

    // Shows the announcement at once and queues the rest on timers, so it returns long before the
    // turn is over. The seat alternates: turn_ 0 gives "1", 1 gives "2", 2 gives "1" again.
    void playTurn()
    {
        const QString seat = QString::number(turn_++ % 2 + 1);
        show(*announcement_, QStringLiteral("p") + seat);
        play(QStringLiteral("QRP") + seat);
        at(announcementEndMs, [this] { show(*announcement_, {}); });
        at(firstThrowMs, [this] { throwDice(0); });
        // Plays the hold sound once for each held die, then spins only the dice from index 2 on;
        // the first two keep their faces.
        at(secondThrowMs, [this] {
            for (int i = 0; i < heldInSecondThrow; ++i)
                play(QStringLiteral("QR001"));
            throwDice(heldInSecondThrow);
        });
        at(pressMs, [this] { play(QStringLiteral("QRPB")); });
    }

private:
    // The label is the timer's context object, so a step still pending when the label is destroyed
    // is dropped.
    void at(int ms, std::function<void()> step) { QTimer::singleShot(ms, announcement_.get(), std::move(step)); }

    void throwDice(int held)
    {
        play(QStringLiteral("QRRD"));
        for (int i = held; i < dice; ++i)
            show(*dice_[i], QStringLiteral("spinner"));
        // held is captured by value because this runs rollMs after throwDice has returned. The
        // upper bound is exclusive, so the faces are 1 to 6.
        at(rollMs, [this, held] {
            for (int i = held; i < dice; ++i)
                show(*dice_[i], QString::number(QRandomGenerator::global()->bounded(1, 7)));
        });
    }

    // The picture's movie on the label, or none for no picture.
    void show(QLabel& label, const QString& picture)
    {
        // setMovie doesn't take ownership, and the label as parent would keep every old movie
        // until its own end, so each one is released as it is replaced.
        if (QMovie* old = label.movie())
            old->deleteLater();
        if (picture.isEmpty()) {
            label.clear();
            return;
        }
        auto* movie = new QMovie(folder_ + QStringLiteral("/gfx/%1.gif").arg(picture), {}, &label);
        label.setMovie(movie);
        movie->start();
    }

    // at throws for a name missing from the constructor's list, so a new sound must be added there
    // first.
    void play(const QString& sound) { sounds_.at(sound)->play(); }

    QString folder_;
    std::array<std::unique_ptr<QLabel>, dice> dice_;
    std::unique_ptr<QLabel> announcement_;
    std::map<QString, std::unique_ptr<QSoundEffect>> sounds_;
    int turn_ = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        qFatal("usage: %s <the game's folder>", argv[0]);
    std::unique_ptr<Turns> turns;
    QTimer everyTurn;
    everyTurn.setInterval(turnMs);
    // The board exists only once windows is built, so Turns is made in this callback, which the
    // event loop runs after the splash.
    bare::Windows windows([&] {
        turns = std::make_unique<Turns>(QString::fromLocal8Bit(argv[1]), &windows.main);
        QObject::connect(&everyTurn, &QTimer::timeout, [&] { turns->playTurn(); });
        // The repeating timer first fires after a full turnMs, so the first turn is started by
        // hand.
        turns->playTurn();
        everyTurn.start();
    });
    return QApplication::exec();
}
