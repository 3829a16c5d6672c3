#pragma once

#include "state/module1.h"

#include <array>

// Where the card and its cells lie on the main window, in twips within the
// window's panel, and where a press on the card picks a row.
namespace card_layout {

struct Box {
    double left, top, width, height;
};
// The card picture, which takes the presses.
inline constexpr Box picture{6000, 480, 3150, 5460};
// The value cells in front of the card, rows 1..19.
inline constexpr std::array<Box, Module1::rows + 1> cells{{{0, 0, 0, 0},
                                                           {6135, 600, 2880, 255},
                                                           {6135, 870, 2880, 255},
                                                           {6135, 1140, 2880, 255},
                                                           {6135, 1410, 2880, 255},
                                                           {6135, 1695, 2880, 255},
                                                           {6135, 1965, 2880, 255},
                                                           {6135, 2235, 2880, 255},
                                                           {6135, 2505, 2880, 255},
                                                           {6135, 2775, 2880, 255},
                                                           {6135, 3060, 2880, 255},
                                                           {6135, 3360, 2880, 255},
                                                           {6135, 3630, 2880, 255},
                                                           {6135, 3900, 2880, 255},
                                                           {6135, 4170, 2880, 255},
                                                           {6135, 4410, 2880, 255},
                                                           {6135, 4680, 2880, 255},
                                                           {6135, 4970, 2880, 255},
                                                           {6135, 5255, 2880, 255},
                                                           {6135, 5540, 2880, 285}}};

// The press on the card that selects a row whose cell has this top: 40
// twips into the cell, measured from the card picture's top.
inline constexpr double pressOffset = picture.top - 40;

} // namespace card_layout
