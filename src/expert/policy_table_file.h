#pragma once

#include "expert/optimal_policy.h"

#include <optional>
#include <string>

// The Expert's table as a file beside the program: a magic word, the number
// of values, one little-endian double per reachable state and a checksum over
// them. Read only from a regular file, checked, then mapped read-only.
namespace policy_table_file {

inline constexpr const char* fileName = "expert_policy.bin";

struct Loaded {
    std::optional<optimal_policy::Table> table;
    std::string error; // why there is no table, for the player
};

bool write(const std::string& path, const optimal_policy::Table& table);
Loaded read(const std::string& path);

} // namespace policy_table_file
