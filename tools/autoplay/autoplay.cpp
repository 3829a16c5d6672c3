/*
 * Plays whole games between two computer seats by stepping a manual clock, so game time does not
 * depend on real time. The constructor starts loading the Expert's table and sets which seats use
 * it. play() starts a game through the window's controls, checks the state after each successful
 * clock step and takes leaving the passing phase as the end of a turn. The seat's card is then
 * compared with the copy kept from its previous turn. Broken rules are collected as text without
 * stopping the run, and they carry over from game to game, as do the turn times.
 */
#include "autoplay.h"

#include "expert/game_review.h"
#include "expert/policy_table_file.h"
#include "platform/input_gate.h"
#include "rules/card.h"

#include <QCoreApplication>

namespace {

constexpr int maxTurns = 26;
constexpr int maxFaults = 10;

} // namespace

Autoplay::Autoplay(std::uint64_t seed, const std::array<bool, Module1::seats + 1>& expert) : services_(seed)
{
    window_.expertTable.load(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                             + QLatin1String(policy_table_file::fileName));
    window_.expertSeats = expert;
    // The end of a game is the one message; every question is answered Yes.
    services_.dialogs.answer = [this](const AnsweredDialogs::Box& box) {
        ended_ = ended_ || !box.question;
        return true;
    };
    window_.show();
}

GameResult Autoplay::play(bool review)
{
    ++gameNumber_;
    GameResult game;
    // Both are cleared before the new game starts: a leftover ended_ would skip the loop, and a
    // leftover column would make the fresh card look changed.
    ended_ = false;
    lastColumn_ = {};
    input_gate::choose(window_.newgamex);
    window_.setup.Option1.press();
    window_.setup.Command2.onClick();
    ManualClock& clock = services_.clock;
    const long long start = clock.now();
    long long lastTurn = start;
    for (int turns = 0; turns < maxTurns && !ended_;) {
        // Read before the step, because a turn's end shows only as a change of phase across one
        // step.
        const bool passing = window_.look().state.phase == Module1::Phase::passingTurn;
        if (!clock.step())
            break;
        checkInvariants();
        if (passing && window_.look().state.phase != Module1::Phase::passingTurn) {
            ++turns;
            turnEnded(game, clock.now() - lastTurn);
            lastTurn = clock.now();
        }
    }
    // The end message alone is not enough: the state must also say that the game is over.
    game.finished = ended_ && window_.look().state.game_over;
    game.gameMs = lastTurn - start;
    if (!game.finished)
        fault(QStringLiteral("game %1 did not end").arg(gameNumber_));
    for (int seat = 1; seat <= Module1::seats; ++seat) {
        const card::Card& column = window_.look().state.cards[seat];
        for (int r = 1; r <= Module1::rows; ++r)
            game.rows[seat][r] = column[r].value;
        for (int r : card::scoringRows) {
            if (game.finished && !column[r].filled())
                fault(QStringLiteral("game %1: seat %2 left row %3 empty").arg(gameNumber_).arg(seat).arg(r));
        }
        game.grand[seat] = game.rows[seat][card::grandTotal];
        game.bonus[seat] = game.rows[seat][card::bonus];
    }
    if (review && game.finished)
        game.lost = lost();
    return game;
}

std::array<GameResult::Lost, Module1::seats + 1> Autoplay::lost() const
{
    // The table is dereferenced unchecked, so a caller asking for a review must first have got a
    // non-null expertTable(), as run() does.
    const game_review::Review review = game_review::reckon(*window_.expertTable.table(), window_.look().record);
    std::array<GameResult::Lost, Module1::seats + 1> lost{};
    for (int seat = 1; seat <= Module1::seats; ++seat)
        lost[seat] = {review[seat].lostByHolds, review[seat].lostByRows, review[seat].luck};
    return lost;
}

// Every turn fills exactly one scoring row of its seat and changes no other.
void Autoplay::turnEnded(GameResult&, long long sinceLast)
{
    minTurnMs = minTurnMs < 0 ? sinceLast : std::min(minTurnMs, sinceLast);
    maxTurnMs = std::max(maxTurnMs, sinceLast);
    services_.media.log.clear();
    // The turn has already passed on, so the seat to check is the other one: current_player 1
    // means seat 2 has just played. Once the game has ended, the last turn is taken to be seat
    // 2's.
    const int seat = ended_ ? 2 : (window_.look().state.current_player == 1 ? 2 : 1);
    checkColumn(seat);
}

void Autoplay::checkColumn(int seat)
{
    const card::Card& column = window_.look().state.cards[seat];
    card::Card& last = lastColumn_[seat];
    int filled = 0;
    for (int r : card::scoringRows) {
        if (!last[r].filled() && column[r].filled())
            ++filled;
        else if (last[r] != column[r])
            fault(QStringLiteral("game %1: seat %2 filled row %3 twice").arg(gameNumber_).arg(seat).arg(r));
    }
    if (filled != 1)
        fault(QStringLiteral("game %1: seat %2 filled %3 rows in one turn").arg(gameNumber_).arg(seat).arg(filled));
    // Copied even after a fault, so that the same change is not reported again at this seat's next
    // turn.
    last = column;
}

void Autoplay::checkInvariants()
{
    const Module1& s = window_.look().state;
    if (s.hold_enabled && s.throw_count == 0)
        fault(QStringLiteral("game %1: holding open with no throw").arg(gameNumber_));
    int counted = 0;
    for (int f = 1; f <= Module1::faces; ++f)
        counted += s.face_counts[f];
    if (counted != 0 && counted != Module1::dice)
        fault(QStringLiteral("game %1: face counts add up to %2").arg(gameNumber_).arg(counted));
    if (s.game_running && (s.current_player < 1 || s.current_player > 2))
        fault(QStringLiteral("game %1: no current player").arg(gameNumber_));
    if (s.game_running && s.game_over)
        fault(QStringLiteral("game %1: running and over at once").arg(gameNumber_));
}

void Autoplay::fault(const QString& what)
{
    // With a limit of 10 the list stops at 11 entries: ten faults and one "..." for the rest.
    if (faults.size() < maxFaults)
        faults << what;
    else if (faults.size() == maxFaults)
        faults << QStringLiteral("...");
}
