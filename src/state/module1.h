#pragma once

#include <QString>

#include <array>

// The one game state record. Arrays are used from index 1, as the game
// numbers its seats, dice, faces and card rows.
struct Module1 {
    static constexpr int seats = 2;
    static constexpr int dice = 5;
    static constexpr int faces = 6;
    static constexpr int rows = 19;
    static constexpr int throws = 2; // in a turn

    bool hold_enabled = false;
    short throw_count = 0;
    short roll_ticks = 0;
    std::array<short, faces + 1> face_counts{};
    std::array<short, dice + 1> dice_values{};
    short current_player = 0;
    std::array<bool, seats + 1> is_computer{};
    std::array<bool, seats + 1> is_expert{}; // a computer seat playing the Expert's table
    std::array<QString, seats + 1> player_names;
    std::array<std::array<QString, rows + 1>, seats + 1> score_sheet;
    std::array<bool, seats + 1> bonus_announced{};
    bool game_over = false;
    bool game_running = false;
};
