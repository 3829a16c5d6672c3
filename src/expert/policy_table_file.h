#pragma once

#include "expert/optimal_policy.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The Expert's table as a file beside the program: a magic word, the number
// of values, one little-endian double per reachable state and a checksum over
// them. Checked at start without keeping its values; read into memory of the
// program's own, and checked again, once they are first needed.
namespace policy_table_file {

inline constexpr const char* fileName = "expert_policy.bin";

// A file that passed the check, held open: a rename over it or its deletion
// leaves the checked one readable. Only its checksum stays in memory.
class CheckedFile {
public:
    CheckedFile(int fd, std::uint64_t checksum, std::string path);
    ~CheckedFile();
    CheckedFile(const CheckedFile&) = delete;
    CheckedFile& operator=(const CheckedFile&) = delete;

    int fd() const { return fd_; }
    std::uint64_t checksum() const { return checksum_; }
    const std::string& path() const { return path_; }

private:
    int fd_;
    std::uint64_t checksum_;
    std::string path_;
};

struct Checked {
    std::shared_ptr<const CheckedFile> file; // null when the file cannot be used
    std::string error;                       // why, for the player
};

struct Loaded {
    std::optional<optimal_policy::Table> table;
    std::string error; // why there is no table, for the player
};

bool write(const std::string& path, const optimal_policy::Table& table);
// Reads the file through a small buffer, so that none of it stays resident.
Checked check(const std::string& path);
// The checked file's values, read into memory the table owns; refused unless
// they are still the values that were checked.
Loaded read(const CheckedFile& file);
// Both at once, for the tools that play at once.
Loaded read(const std::string& path);
// The checksum the file stores over these values.
std::uint64_t checksumOf(const optimal_policy::Table& table);

} // namespace policy_table_file
