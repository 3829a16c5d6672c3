#pragma once

#include "expert/policy_table_file.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// The Expert computer's table. Its file is checked on a worker thread at
// start, without keeping its values; they are read into memory of the game's
// own when first asked for, checked again as they are read, and solved anew in
// memory when the file no longer holds what was checked. Nothing here waits
// but wait(): the window learns of each change on the interface thread.
class ExpertTable {
public:
    enum class State : std::uint8_t { reading, ready, unavailable };

    // `changed` runs on the interface thread, from deliver(), after each change of state.
    explicit ExpertTable(std::function<void()> changed = {});
    ~ExpertTable();
    ExpertTable(const ExpertTable&) = delete;
    ExpertTable& operator=(const ExpertTable&) = delete;

    // Starts checking the file at `path`; the table in use until then is dropped.
    void load(const QString& path);
    // The values will be needed: starts their read once the check has passed.
    void need() const;
    // Null until the values are in memory; asking for them is a need.
    const optimal_policy::Table* table() const;
    State state() const;
    // Why the table is unavailable, for the player.
    QString error() const;
    // The file changed after its check, so the values are solved in memory.
    bool fileChanged() const { return fileChanged_; }

    // Takes what the worker has finished. The game posts it to the interface
    // thread itself; a test without an event loop calls it, or wait().
    void deliver();
    // Blocks until the values are in memory or cannot be: for the
    // command-line tools and the tests, never for the window.
    const optimal_policy::Table* wait();

private:
    struct Outcome;
    struct Mailbox;
    using Post = std::function<void(Outcome)>;
    enum class Step : std::uint8_t { none, checking, checked, reading, solving, ready, unavailable };

    void start(std::function<void(const Post&)> job) const;
    bool apply(Outcome& outcome);

    std::function<void()> changed_;
    QObject receiver_; // where the worker posts deliver(), on the interface thread
    std::shared_ptr<Mailbox> mailbox_;
    mutable unsigned job_ = 0; // outcomes of earlier jobs are dropped
    mutable Step step_ = Step::none;
    mutable bool needed_ = false;
    std::shared_ptr<const policy_table_file::CheckedFile> file_;
    std::optional<optimal_policy::Table> table_;
    QString error_;
    bool fileChanged_ = false;
};
