#pragma once

#include "state/game_events.h"
#include "state/game_record.h"

// Keeps the game record as the events tell the game: each throw as it
// lands, each commit, and a fresh record for each game.
class RecordKeeping : public GameEvents {
public:
    explicit RecordKeeping(GameRecord& record) : record_(record) {}

    void thrown(const Module1& game) override;
    void committed(const Module1& game, int row) override;
    void gameCleared(const Module1& game) override;
    void gameBegins(const Module1& game) override;

private:
    GameRecord& record_;
};
