#pragma once

#include "game_result.h"
#include "headless_platform.h"

#include "expert/expert_table.h"
#include "expert/optimal_policy.h"
#include "rules/card.h"
#include "windows/ary.h"

#include <QStringList>

// Plays computer-against-computer games through the real main window's
// controls and handlers, with no views, on virtual time.
class Autoplay {
public:
    // expert[seat]: that computer seat plays the Expert's table.
    Autoplay(std::uint64_t seed, const std::array<bool, Module1::seats + 1>& expert);

    // review: weigh every decision of the game against the Expert's table.
    GameResult play(bool review = false);

    long long minTurnMs = -1, maxTurnMs = 0;
    int fallbackChoices() const { return window_.look().classic.fallbackChoices; }
    QStringList faults; // broken rules, the first few of them
    // Waits for the table: the runner plays nothing until it is read.
    const optimal_policy::Table* expertTable() { return window_.expertTable.wait(); }
    QString expertError() const { return window_.expertTable.error(); }

private:
    std::array<GameResult::Lost, Module1::seats + 1> lost() const;
    void turnEnded(GameResult& game, long long sinceLast);
    void checkInvariants();
    void checkColumn(int seat);
    void fault(const QString& what);

    HeadlessPlatform services_;
    ary window_{services_.platform};
    card::Cards lastColumn_;
    bool ended_ = false;
    int gameNumber_ = 0;
};
