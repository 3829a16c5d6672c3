#pragma once

#include "expert/policy_table_file.h"

#include <QString>

#include <future>

// The Expert computer's table, read from its file on a worker thread so
// that the window does not wait for it at start, and the program's end never
// does; checked once, then shared read-only.
class ExpertTable {
public:
    // Starts reading the file at `path`; the table in use until then is dropped.
    void load(const QString& path);
    // Waits for the read if it is still running. Null when the file is
    // missing or damaged, or nothing was ever loaded.
    const optimal_policy::Table* table() const;
    // Why there is no table, for the player.
    QString error() const;
    // The read is still running: table() would wait for it.
    bool reading() const;

private:
    std::shared_future<policy_table_file::Loaded> loading_;
};
