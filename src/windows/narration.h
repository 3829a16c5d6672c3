#pragma once

#include "state/module1.h"

#include <QStringList>

#include <array>

class Control;
class ary;

// What a screen reader user hears as the game moves on without them moving
// the focus: after each batch of events the main window announces what
// changed since the last (the faces of a throw, a hold, the offers, a
// commit with its totals, whose turn it is, a hint, the winner), and in a
// person's turn the focus goes where they act next: THROW DICE at the start
// of the turn, die 1 after the first throw, the framed row while the card
// takes a press, the frame following the focus over the rows.
class Narration {
public:
    void follow(ary& window);

private:
    // What the last pass saw.
    struct Scene {
        bool running = false;
        bool rolling = false;
        bool announcing = false;
        bool over = false;
        bool throwReady = false;
        int player = 0;
        int framedRow = 0;
        const Control* focused = nullptr;
        QString hint;
        std::array<bool, Module1::dice + 1> held{};       // by die
        std::array<bool, Module1::rows + 1> committed{}; // by card row
    };
    static Scene sceneOf(const ary& window);
    QStringList newsOf(const ary& window, const Scene& now) const;
    void moveFocus(ary& window, const Scene& now);

    Scene seen_;
};
