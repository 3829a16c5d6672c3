#include "expert/policy_table_file.h"

#include <bit>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace policy_table_file {

namespace {

static_assert(std::endian::native == std::endian::little, "the table is stored little-endian");

constexpr char magic[8] = {'Q', 'T', 'P', 'O', 'L', 'I', 'C', '2'};
constexpr std::size_t headBytes = sizeof magic + sizeof(std::uint64_t);
constexpr std::size_t payloadBytes = optimal_policy::states::count * sizeof(double);
constexpr std::size_t fileBytes = headBytes + payloadBytes + sizeof(std::uint64_t);
// The checksum reads the file through this much memory at a time, so that
// checking it leaves none of the table resident.
constexpr std::size_t checkChunkBytes = 64 * 1024;

constexpr std::uint64_t checksumStart = 14695981039346656037ull;

// FNV-1a: cheap enough to run over the whole table at every start.
std::uint64_t checksum(std::uint64_t h, const char* bytes, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        h ^= static_cast<unsigned char>(bytes[i]);
        h *= 1099511628211ull;
    }
    return h;
}

std::string named(const std::string& path)
{
    return "The Expert computer's table " + path;
}

std::string damaged(const std::string& path, const char* why)
{
    return named(path) + " is damaged (" + why + ").";
}

std::string unreadable(const std::string& path, int error)
{
    if (error == ENOENT)
        return named(path) + " is missing.";
    std::string why = std::strerror(error);
    why[0] = char(std::tolower(static_cast<unsigned char>(why[0])));
    return named(path) + " cannot be read: " + why + ".";
}

// The file's descriptor, closed when the read ends.
struct File {
    int fd;
    ~File()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

bool readAt(int fd, char* to, std::size_t size, off_t at)
{
    while (size > 0) {
        const ssize_t got = ::pread(fd, to, size, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        to += got;
        size -= std::size_t(got);
        at += got;
    }
    return true;
}

// Over the values, read through a small buffer; false when a read fails.
bool payloadChecksum(int fd, std::uint64_t& sum)
{
    std::vector<char> chunk(checkChunkBytes);
    sum = checksumStart;
    for (std::size_t done = 0; done < payloadBytes;) {
        const std::size_t size = std::min(checkChunkBytes, payloadBytes - done);
        if (!readAt(fd, chunk.data(), size, off_t(headBytes + done)))
            return false;
        sum = checksum(sum, chunk.data(), size);
        done += size;
    }
    return true;
}

// What is wrong with the file open at `fd`, or nullptr when it holds a table
// of this game whose values sum to `sum` as it says; `values` receives them
// when given, otherwise they go through a small buffer.
const char* fault(int fd, std::uint64_t& sum, char* values)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || std::size_t(st.st_size) != fileBytes)
        return "wrong size";
    char head[headBytes];
    std::uint64_t count = 0;
    std::uint64_t stored = 0;
    const bool payload = values ? readAt(fd, values, payloadBytes, off_t(headBytes)) : payloadChecksum(fd, sum);
    if (!readAt(fd, head, headBytes, 0) || !payload
        || !readAt(fd, reinterpret_cast<char*>(&stored), sizeof stored, off_t(headBytes + payloadBytes)))
        return "unreadable";
    if (values)
        sum = checksum(checksumStart, values, payloadBytes);
    std::memcpy(&count, head + sizeof magic, sizeof count);
    if (std::memcmp(head, magic, sizeof magic) != 0 || count != optimal_policy::states::count)
        return "not a table of this game";
    if (sum != stored)
        return "checksum mismatch";
    return nullptr;
}

} // namespace

CheckedFile::CheckedFile(int fd, std::uint64_t checksum, std::string path)
    : fd_(fd), checksum_(checksum), path_(std::move(path))
{
}

CheckedFile::~CheckedFile()
{
    ::close(fd_);
}

bool write(const std::string& path, const optimal_policy::Table& table)
{
    // Written beside and then renamed over the old table, so that a game
    // still holding the old one open keeps it whole.
    const std::string part = path + ".part";
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    const std::uint64_t count = optimal_policy::states::count;
    const std::uint64_t sum = checksumOf(table);
    out.write(magic, sizeof magic);
    out.write(reinterpret_cast<const char*>(&count), sizeof count);
    out.write(reinterpret_cast<const char*>(table.values), std::streamsize(payloadBytes));
    out.write(reinterpret_cast<const char*>(&sum), sizeof sum);
    out.close();
    return out && std::rename(part.c_str(), path.c_str()) == 0;
}

std::uint64_t checksumOf(const optimal_policy::Table& table)
{
    return checksum(checksumStart, reinterpret_cast<const char*>(table.values), payloadBytes);
}

Checked check(const std::string& path)
{
    // Non-blocking, so that a named pipe in the table's place cannot stall
    // the open; it is refused below, before anything is read.
    File file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0)
        return {nullptr, unreadable(path, errno)};
    struct stat st {};
    if (::fstat(file.fd, &st) != 0)
        return {nullptr, unreadable(path, errno)};
    if (!S_ISREG(st.st_mode))
        return {nullptr, named(path) + " is not a file."};
    std::uint64_t sum = 0;
    if (const char* why = fault(file.fd, sum, nullptr))
        return {nullptr, damaged(path, why)};
    const int fd = std::exchange(file.fd, -1);
    return {std::make_shared<const CheckedFile>(fd, sum, path), {}};
}

Loaded read(const CheckedFile& file)
{
    auto values = std::make_shared<std::vector<double>>(optimal_policy::states::count);
    std::uint64_t sum = 0;
    const char* why = fault(file.fd(), sum, reinterpret_cast<char*>(values->data()));
    if (!why && sum != file.checksum())
        why = "other values";
    if (why)
        return {std::nullopt, named(file.path()) + " changed after it was checked (" + why + ")."};
    return {optimal_policy::Table{values->data(), values}, {}};
}

Loaded read(const std::string& path)
{
    const Checked checked = check(path);
    if (!checked.file)
        return {std::nullopt, checked.error};
    return read(*checked.file);
}

} // namespace policy_table_file
