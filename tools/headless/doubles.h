#pragma once

#include "media/recording_media.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/random.h"
#include "platform/shell.h"

#include <QFileInfo>
#include <QMap>
#include <QStringList>

#include <deque>
#include <functional>
#include <initializer_list>
#include <vector>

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

// Answers boxes from a script (No once it runs out) and keeps what they said.
// whileOpen runs while a box is open, as a nested event loop would.
class ScriptedDialogs : public Dialogs {
public:
    struct Box {
        QString title, text;
        bool question;
    };
    bool askYesNo(const QString& title, const QString& text) override;
    void inform(const QString& title, const QString& text) override;

    std::vector<Box> shown;
    std::deque<bool> answers;
    std::function<void()> whileOpen;
};

class RecordingShell : public Shell {
public:
    void open(const QString& target) override { opened << target; }
    QString findProgram(const QString& name) override { return onPath.value(name); }
    // The tests lay out real folders for the files they look for.
    bool exists(const QString& path) override { return QFileInfo::exists(path); }
    bool start(const QString& program) override
    {
        started << program;
        return true;
    }

    QStringList opened;
    QStringList started;
    QMap<QString, QString> onPath; // program name -> full path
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
