#pragma once

#include "rules/seat_strategy.h"

// The usual computer: the Classic rules of hold_strategy and row_choice.
class ClassicStrategy : public SeatStrategy {
public:
    std::vector<int> holdClicks(const Module1& game) override;
    int row(const Module1& game) override;

    int fallbackChoices = 0; // choices no preference made; the headless runner reports them
};
