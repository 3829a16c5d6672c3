#include "expert/expert_table.h"

#include <thread>

void ExpertTable::load(const QString& path)
{
    std::promise<policy_table_file::Loaded> reading;
    loading_ = reading.get_future().share();
    // Detached: the program's end never waits for a read, even one that
    // never returns.
    std::thread([file = path.toStdString(), reading = std::move(reading)]() mutable {
        reading.set_value(policy_table_file::read(file));
    }).detach();
}

const optimal_policy::Table* ExpertTable::table() const
{
    if (!loading_.valid())
        return nullptr;
    const auto& table = loading_.get().table;
    return table ? &*table : nullptr;
}

QString ExpertTable::error() const
{
    if (!loading_.valid())
        return QStringLiteral("The Expert computer's table was never loaded.");
    return QString::fromStdString(loading_.get().error);
}

bool ExpertTable::reading() const
{
    return loading_.valid() && loading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}
