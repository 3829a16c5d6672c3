#pragma once

#include "headless_program.h"

#include <optional>
#include <vector>

struct Finding {
    QString invariant; // which rule broke: the same rule is what shrinking keeps
    QString detail;
};

// The rules the game keeps whatever a person does, checked after every tick
// and every event against what the checker has seen of the game so far.
class Invariants {
public:
    explicit Invariants(HeadlessProgram& program) : program_(program) { listen(); }

    // The program began again: nothing seen so far counts.
    void restart()
    {
        seen_ = {};
        told_ = {};
        listen();
    }
    void check();

    // A person's input on the game is about to be sent, and has been.
    void beforeInput();
    void afterInput();

    int openBoxes = 0; // a modal box waits on the person
    std::optional<Finding> finding;

    // What the run covered: games begun by seat mix (bit 0: seat 1 is the
    // computer, bit 1: seat 2), and games played to their end.
    std::array<long long, 4> gamesBegun{};
    long long gamesEnded = 0;
    long long expertGamesBegun = 0; // with at least one Expert seat

private:
    struct Seen {
        bool running = false;
        bool over = false;
        short player = 0;
        short throwCount = 0;
        int throws = 0; // throws begun in this turn
        int committedRow = 0;
        int turns = 0;
        std::array<int, Module1::seats + 1> commits{};
        std::array<std::array<QString, Module1::rows + 1>, Module1::seats + 1> sheet;
    };
    struct Snapshot {
        QStringList texts;
        std::vector<double> numbers;
        bool operator==(const Snapshot&) const = default;
    };

    // What the game's events told of the turn in play, held against what
    // the checker sees of it.
    struct Told : GameEvents {
        int landed = 0;       // throws landed
        int committedRow = 0; // 0 until a commit is told
        void thrown(const Module1&) override { ++landed; }
        void committed(const Module1&, int row) override { committedRow = row; }
    };
    void listen() { program_.window->events.add(told_); }
    void forgetTurn()
    {
        told_.landed = 0;
        told_.committedRow = 0;
    }

    bool fail(const char* invariant, const QString& detail);
    bool record();
    bool cells();
    bool throws();
    bool turns();
    bool notStuck();
    bool endTurn(short seat);
    bool offersAllowed() const;
    bool personCanAct() const;
    Snapshot snapshot() const;

    HeadlessProgram& program_;
    Seen seen_;
    Told told_;
    std::optional<Snapshot> before_;
};
