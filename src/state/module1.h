#pragma once

#include <QString>

#include <array>

// The one game state record. Arrays are used from index 1, as the game
// numbers its seats, dice, faces and card rows. The windows paint their
// controls from it; nothing learns the game back from a control.
struct Module1 {
    static constexpr int seats = 2;
    static constexpr int dice = 5;
    static constexpr int faces = 6;
    static constexpr int rows = 19;
    static constexpr int throws = 2; // in a turn

    // Where a turn stands; the timers only pace the moves from one to the next.
    enum class Phase : unsigned char {
        noGame,
        setup,
        announcement,       // whose turn it is, on the panel over the tray
        awaitingFirstThrow,
        rolling,
        holding,            // after the first throw
        awaitingRow,        // after the second throw
        passingTurn,        // a row committed, the next turn not yet begun
        over,
    };
    enum class CellStatus : unsigned char {
        open,      // a scoring row not yet scored; a computed row still blank
        offered,   // the hand on the table scores value here
        committed, // scored this turn
        locked,    // scored in an earlier turn; a computed row that shows value
    };
    struct Cell {
        CellStatus status = CellStatus::open;
        short value = 0;

        bool filled() const { return status == CellStatus::committed || status == CellStatus::locked; }
        bool operator==(const Cell&) const = default;
    };
    using Card = std::array<Cell, rows + 1>;

    bool hold_enabled = false;
    short throw_count = 0;
    short roll_ticks = 0;
    std::array<short, faces + 1> face_counts{};
    std::array<short, dice + 1> dice_values{}; // the face each die shows; 0 before a turn's first throw
    std::array<bool, dice + 1> held{};
    short current_player = 0;
    std::array<bool, seats + 1> is_computer{};
    std::array<bool, seats + 1> is_expert{}; // a computer seat playing the Expert's table
    std::array<QString, seats + 1> player_names;
    std::array<Card, seats + 1> cards{};
    std::array<bool, seats + 1> bonus_announced{};
    bool game_over = false;
    bool game_running = false;
    Phase phase = Phase::noGame;

    const Card& card() const { return cards[std::size_t(current_player)]; }
    Card& card() { return cards[std::size_t(current_player)]; }
    bool computerPlays() const { return is_computer[std::size_t(current_player)]; }
};
