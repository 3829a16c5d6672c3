#pragma once

#include "state/module1.h"

#include <vector>

// A computer seat's mind: given the game as it stands, which dice it holds
// after its first throw and which row it scores after its second. It only
// decides; the window plays the decision through the same clicks on the
// dice and the same commit as a person's.
class SeatStrategy {
public:
    virtual ~SeatStrategy() = default;

    // The clicks on the dice, in order, that make the holds (a second click
    // on a die releases it); the hand is in dice_values.
    virtual std::vector<int> holdClicks(const Module1& game) = 0;
    // An open scoring row of the seat at play, with the hand's offers on its card.
    virtual int row(const Module1& game) = 0;
};
