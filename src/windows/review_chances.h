#pragma once

#include "coach/win_chance.h"
#include "expert/expert_table.h"
#include "state/game_record.h"

#include <QObject>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Each seat's chance to win from a list of positions that grows as a game
// goes on (the game on the sheet, move by move, or the choices of one
// moment), reckoned on a worker thread so that the game never waits for it:
// what is ready shows, the rest is posted back to the interface thread, one
// post at a time. The Expert's table, once ready, stays for the game's
// life, so the worker may keep plans made from it.
class ReviewChances {
public:
    // `arrived` runs on the interface thread once positions are reckoned, at
    // most one call waiting at a time.
    explicit ReviewChances(std::function<void()> arrived);
    ~ReviewChances();
    ReviewChances(const ReviewChances&) = delete;
    ReviewChances& operator=(const ReviewChances&) = delete;

    // The positions of the game so far: those not reckoned yet are queued,
    // and a different game starts afresh.
    void follow(const optimal_policy::Table& table, std::vector<win_chance::Position> positions);
    // The chances reckoned so far, position by position from fresh cards.
    std::vector<win_chance::Chances> known() const;
    std::size_t wanted() const;
    // Nothing queued or kept: what the worker reckons meanwhile is dropped.
    void forget();
    // Blocks until every position followed is reckoned: for the tests and tools.
    void wait();

private:
    void work();
    void arrived();

    std::function<void()> arrived_;
    QObject receiver_; // where the worker posts, on the interface thread
    mutable std::mutex lock_;
    std::condition_variable wake_, settled_;
    bool stop_ = false;
    const optimal_policy::Table* table_ = nullptr;
    std::vector<win_chance::Position> todo_;
    std::vector<win_chance::Chances> done_;
    unsigned game_ = 0; // results of an earlier game are dropped
    bool posted_ = false;
    std::thread worker_;
};
