#pragma once

#include "expert/expert_table.h"
#include "expert/optimal_policy.h"
#include "rules/seat_strategy.h"

// The Expert: optimal play from its table. The seat plays it only once the
// table is ready; the hint asks it for the same decisions with their
// expected final scores.
class ExpertStrategy : public SeatStrategy {
public:
    explicit ExpertStrategy(const ExpertTable& table) : table_(table) {}

    std::vector<int> holdClicks(const Module1& game) override;
    int row(const Module1& game) override;

    // The table, or null when it cannot be had (error() says why).
    const optimal_policy::Table* table() const { return table_.table(); }
    QString error() const { return table_.error(); }
    optimal_policy::Hold bestHold(const optimal_policy::Table& table, const Module1& game) const;
    optimal_policy::Row bestRow(const optimal_policy::Table& table, const Module1& game) const;

private:
    const ExpertTable& table_;
};
