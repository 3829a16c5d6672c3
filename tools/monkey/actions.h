#pragma once

#include "event.h"

#include <QHash>

#include <random>
#include <span>

// The monkey's own draws from its seed, apart from the game's dice.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : engine_(seed) {}
    int below(int n) { return int(engine_() % std::uint64_t(n)); }
    int between(int least, int most) { return least + below(most - least + 1); }
    bool percent(int p) { return below(100) < p; }

private:
    std::mt19937_64 engine_;
};

using ControlNames = QHash<const Control*, QString>;

// What the monkey can do. Adding a kind of input is one entry in the table
// (actions.cpp): how to draw one at random, how to send it, how to tell it.
struct Action {
    const char* name;
    int weight;
    // A person's input on the game itself, which must do nothing in a
    // computer's turn.
    bool playsTheGame;
    void (*draw)(const ary::Look& window, Rng& rng, Event& event);
    void (*send)(HeadlessProgram& program, const Event& event);
    QString (*tell)(const ary::Look& window, const ControlNames& names, const Event& event);
};

std::span<const Action> actions();

// Draws an action by weight and its arguments.
Event drawEvent(const ary::Look& window, Rng& rng);

BoxAnswer drawAnswer(Rng& rng);
QString tellAnswer(const BoxAnswer& answer);
