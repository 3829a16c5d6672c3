#pragma once

#include "state/game_events.h"

#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace narration {
// Whose turn it is, as a reader hears it: "Player 1's turn".
QString turnOf(const QString& name);
} // namespace narration

// What the narration needs of the main window: to speak, and to move the
// focus where a person acts next.
class NarrationScreen {
public:
    virtual ~NarrationScreen() = default;

    virtual void speak(const QString& news) = 0;
    // The scoring row whose cell holds the focus, 0 when none does.
    virtual int focusedRow() const = 0;
    virtual void focusRow(int row) = 0;
    virtual void focusFirstDie() = 0;
    virtual void focusThrow() = 0;
    virtual void frameRow(int row) = 0;
};

// What a screen reader user hears as the game moves on without them moving
// the focus: the events of each batch are noted as they are told, and once
// the batch is handled the main window announces them as one sentence. A
// reader queues what it is told, so each is short enough to be heard out
// before the game moves on: whose turn it is; a person's throw as its faces
// and its best few offers (Tab to the rows reads the rest), each hold;
// a computer's holds, the dice it threw last (its final hand with those it
// held), its row and total; a hint; the winner. In a person's turn the
// focus goes where they act next: THROW DICE at the start of the turn,
// die 1 after the first throw, the framed row while the card takes a
// press, the frame following the focus over the rows.
class Narration : public GameEvents {
public:
    // A flag by die, die 1 to die 5.
    using Dice = std::array<bool, Module1::dice + 1>;

    explicit Narration(const Module1& game) : game_(game) {}

    void follow(NarrationScreen& screen);

    void turnBegins(const Module1&) override { turnBegun_ = true; }
    void thrown(const Module1& game) override;
    void holdChanged(const Module1& game, int die) override;
    void offered(const Module1& game) override { offersHeard_ = !game.computerPlays(); }
    void committed(const Module1& game, int row) override { commits_.push_back({game.current_player, row}); }
    void throwAwaited(const Module1&) override { throwAwaited_ = true; }
    void hinted(const Module1&, const QString& advice) override { hint_ = advice; }
    void rowFramed(const Module1&, int row) override;
    void gameEnded(const Module1&, const QString& result) override { result_ = result; }

private:
    struct Commit {
        int seat, row;
    };
    QStringList news() const;
    void moveFocus(NarrationScreen& screen);

    const Module1& game_;
    // Told since the last pass.
    bool turnBegun_ = false;
    bool landed_ = false;
    bool finalHand_ = false; // a last throw that threw a die
    Dice thrownDice_{};
    bool offersHeard_ = false;
    bool throwAwaited_ = false;
    bool framedMoved_ = false;
    std::array<std::optional<bool>, Module1::dice + 1> heldBefore_{}; // by die, as the batch found it
    std::vector<Commit> commits_;
    QString hint_;
    std::optional<QString> result_;
    // Kept across passes.
    int framedRow_ = 0;
    int focusedRow_ = 0;
};
