#pragma once

#include "rules/offers.h"

// The row the computer scores its final hand in.
namespace row_choice {

struct Cell {
    bool offered = false; // red: the hand scores here
    bool empty = false;   // open, and the hand scores nothing here
    int value = 0;
};
using Card = std::array<Cell, Module1::rows + 1>;

struct Choice {
    int row = 0;
    bool fallback = false; // no preference held: the best offer was taken
};

// progress: the scoring rows the other seat has filled.
Choice choose(const Card& card, const evaluation::Counts& c, int progress);

} // namespace row_choice
