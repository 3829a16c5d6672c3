#pragma once

#include <QJsonObject>
#include <QString>

#include <cstdint>

// The runner's readable table of a run's summary (the same object --json
// prints), one line a seat.
QString table(const QJsonObject& summary, std::uint64_t seed);
