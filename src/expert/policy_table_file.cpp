#include "expert/policy_table_file.h"

#include <bit>
#include <cstring>
#include <fstream>

namespace policy_table_file {

namespace {

static_assert(std::endian::native == std::endian::little, "the table is stored little-endian");

constexpr char magic[8] = {'Q', 'T', 'P', 'O', 'L', 'I', 'C', '1'};
constexpr std::size_t payloadBytes = optimal_policy::tableSize * sizeof(double);
constexpr std::size_t fileBytes = sizeof magic + sizeof(std::uint64_t) + payloadBytes + sizeof(std::uint64_t);

// FNV-1a: cheap enough to run over the whole table at every start.
std::uint64_t checksum(const char* bytes, std::size_t size)
{
    std::uint64_t h = 14695981039346656037ull;
    for (std::size_t i = 0; i < size; ++i) {
        h ^= static_cast<unsigned char>(bytes[i]);
        h *= 1099511628211ull;
    }
    return h;
}

std::string damaged(const std::string& path, const char* why)
{
    return "The Expert computer's table " + path + " is damaged (" + why + ").";
}

} // namespace

bool write(const std::string& path, const optimal_policy::Table& table)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::uint64_t count = table.values.size();
    const auto* payload = reinterpret_cast<const char*>(table.values.data());
    const std::uint64_t sum = checksum(payload, payloadBytes);
    out.write(magic, sizeof magic);
    out.write(reinterpret_cast<const char*>(&count), sizeof count);
    out.write(payload, std::streamsize(payloadBytes));
    out.write(reinterpret_cast<const char*>(&sum), sizeof sum);
    return bool(out.flush());
}

Loaded read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return {std::nullopt, "The Expert computer's table " + path + " is missing."};
    if (std::size_t(in.tellg()) != fileBytes)
        return {std::nullopt, damaged(path, "wrong size")};
    in.seekg(0);
    char head[sizeof magic];
    std::uint64_t count = 0;
    in.read(head, sizeof head);
    in.read(reinterpret_cast<char*>(&count), sizeof count);
    if (std::memcmp(head, magic, sizeof magic) != 0 || count != optimal_policy::tableSize)
        return {std::nullopt, damaged(path, "not a table of this game")};
    optimal_policy::Table table;
    table.values.resize(optimal_policy::tableSize);
    std::uint64_t sum = 0;
    in.read(reinterpret_cast<char*>(table.values.data()), std::streamsize(payloadBytes));
    in.read(reinterpret_cast<char*>(&sum), sizeof sum);
    if (!in)
        return {std::nullopt, damaged(path, "unreadable")};
    if (sum != checksum(reinterpret_cast<const char*>(table.values.data()), payloadBytes))
        return {std::nullopt, damaged(path, "checksum mismatch")};
    return {std::move(table), {}};
}

} // namespace policy_table_file
