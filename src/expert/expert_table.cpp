#include "expert/expert_table.h"

void ExpertTable::load(const QString& path)
{
    loading_ = std::async(std::launch::async, [file = path.toStdString()] { return policy_table_file::read(file); });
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
