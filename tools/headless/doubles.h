#pragma once

#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/input_gate.h"
#include "platform/random.h"
#include "platform/shell.h"
#include "platform/sound_device.h"

#include <QFileInfo>
#include <QMap>
#include <QStringList>

#include <deque>
#include <functional>
#include <initializer_list>

// The platform's services without a desktop, for the tests, the headless
// runner and the monkey.

// Draws what the test scripted, then seeded draws; re-seeding is ignored.
class ScriptedRandom : public Random {
public:
    double next() override;
    void reseed() override { ++reseeds; }
    // Scripts the draws that give these die faces (1..6) or list entries.
    void faces(std::initializer_list<int> faces);
    void entries(std::initializer_list<int> entries, int of);

    std::deque<double> draws;
    int reseeds = 0;

private:
    SeededRandom rest_{1};
};

// Boxes answered by whoever drives the game: `answer` sees each box, while
// it is open and takes the game's input, and says Yes (true) or No; a
// message's answer is not used. Without it every question is answered No.
// A question of buttons of its own is answered by `pick`, with the index of
// a choice; without it, with the box's cancel.
class AnsweredDialogs : public Dialogs {
public:
    struct Box {
        QString title, text;
        bool question;
        QStringList choices; // a question's own buttons; none for Yes and No
        int cancel = 0;
        QString spoken;
    };
    using Dialogs::inform;
    bool askYesNo(const QString& title, const QString& text) override
    {
        const input_gate::ModalBox open;
        return answer && answer({title, text, true, {}, 0, QString()});
    }
    int choose(const QString& title, const QString& text, const QStringList& choices, int cancel) override
    {
        const input_gate::ModalBox open;
        return pick ? pick({title, text, true, choices, cancel, QString()}) : cancel;
    }
    void inform(const QString& title, const QString& text, const QString& spoken) override
    {
        const input_gate::ModalBox open;
        if (answer)
            answer({title, text, false, {}, 0, spoken});
    }

    // The instructions shown in the game's own viewer.
    void showDocument(const QString& path) override { documents << path; }

    std::function<bool(const Box&)> answer;
    std::function<int(const Box&)> pick;
    QStringList documents;
};

// Opens nothing and keeps nothing, so a run of any length costs it no
// memory; finds the programs in onPath and the files that really exist.
class QuietShell : public Shell {
public:
    // With openFails, says so at once, as a desktop without an opener does.
    void open(const QString&, Failed failed) override
    {
        if (openFails)
            failed();
    }
    QString findProgram(const QString& name) override { return onPath.value(name); }
    bool exists(const QString& path) override { return QFileInfo::exists(path); }
    bool start(const QString&) override { return true; }

    bool openFails = false;
    QMap<QString, QString> onPath; // program name -> full path
};

// A quiet shell that keeps what the game asked of the desktop.
class RecordingShell : public QuietShell {
public:
    void open(const QString& target, Failed failed) override
    {
        opened << target;
        QuietShell::open(target, std::move(failed));
    }
    bool start(const QString& program) override
    {
        started << program;
        return QuietShell::start(program);
    }

    QStringList opened;
    QStringList started;
};

// Counts the yields; during runs inside each one.
class CountingEvents : public EventPump {
public:
    void doEvents() override
    {
        ++yields;
        if (during)
            during();
    }

    int yields = 0;
    std::function<void()> during;
};

class SilentSound : public SoundDevice {
public:
    void sound(const QString&) override {}
    void open(const QString&) override {}
    void play() override {}
    void stop() override {}
    void close() override {}
};
