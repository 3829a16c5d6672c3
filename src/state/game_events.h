#pragma once

#include "state/module1.h"

#include <QString>

#include <vector>

// What happens in a game, told by the handlers at the moment it happens. A
// listener reads what it needs of the game from the state handed with each
// event, which is already as the event leaves it.
class GameEvents {
public:
    virtual ~GameEvents() = default;

    // A new game's seats are set and seat 1 is to play.
    virtual void gameBegins(const Module1&) {}
    // The seat's turn begins: its announcement, or the first turn of a game.
    virtual void turnBegins(const Module1&) {}
    // A throw landed: the faces in dice_values, the dice it left in held.
    virtual void thrown(const Module1&) {}
    virtual void holdChanged(const Module1&, int /*die*/) {}
    // The hand's offers are on the card (none is an offer too).
    virtual void offered(const Module1&) {}
    virtual void committed(const Module1&, int /*row*/) {}
    // The seat at play's computed rows changed.
    virtual void totalsChanged(const Module1&) {}
    // The turn is over: passed to the next seat, or the game ended with it.
    virtual void turnPassed(const Module1&) {}
    // The seat at play may throw: its turn's panel is down, or the game began.
    virtual void throwAwaited(const Module1&) {}
    // The Expert's advice to the person at play, as the hint's line shows it.
    virtual void hinted(const Module1&, const QString& /*advice*/) {}
    // The card row the keyboard's frame is on, 0 when it is hidden.
    virtual void rowFramed(const Module1&, int /*row*/) {}
    // The game's end, with the panel's line for the result.
    virtual void gameEnded(const Module1&, const QString& /*result*/) {}
    // New Game cleared the game away.
    virtual void gameCleared(const Module1&) {}
};

// The listeners of one game, each told every event in the order they were added.
class GameEventList : public GameEvents {
public:
    void add(GameEvents& listener) { listeners_.push_back(&listener); }
    void remove(GameEvents& listener) { std::erase(listeners_, &listener); }

    void gameBegins(const Module1& s) override { tell(&GameEvents::gameBegins, s); }
    void turnBegins(const Module1& s) override { tell(&GameEvents::turnBegins, s); }
    void thrown(const Module1& s) override { tell(&GameEvents::thrown, s); }
    void holdChanged(const Module1& s, int die) override { tell(&GameEvents::holdChanged, s, die); }
    void offered(const Module1& s) override { tell(&GameEvents::offered, s); }
    void committed(const Module1& s, int row) override { tell(&GameEvents::committed, s, row); }
    void totalsChanged(const Module1& s) override { tell(&GameEvents::totalsChanged, s); }
    void turnPassed(const Module1& s) override { tell(&GameEvents::turnPassed, s); }
    void throwAwaited(const Module1& s) override { tell(&GameEvents::throwAwaited, s); }
    void hinted(const Module1& s, const QString& advice) override { tell(&GameEvents::hinted, s, advice); }
    void rowFramed(const Module1& s, int row) override { tell(&GameEvents::rowFramed, s, row); }
    void gameEnded(const Module1& s, const QString& result) override { tell(&GameEvents::gameEnded, s, result); }
    void gameCleared(const Module1& s) override { tell(&GameEvents::gameCleared, s); }

private:
    template <class Event, class... Args>
    void tell(Event event, const Args&... args)
    {
        for (GameEvents* listener : listeners_)
            (listener->*event)(args...);
    }

    std::vector<GameEvents*> listeners_;
};
