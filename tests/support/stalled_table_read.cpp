// Preloaded into the game: every read of the Expert's table waits forever, as
// on a disk that stopped answering, so that a test can end the game meanwhile.
// Once a read stalls it creates the file named in STALLED_TABLE_MARK.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char tableName[] = "/expert_policy.bin";

bool isTable(int fd)
{
    char link[64];
    char path[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, path, sizeof path);
    const ssize_t k = sizeof tableName - 1;
    return n >= k && std::memcmp(path + n - k, tableName, std::size_t(k)) == 0;
}

[[noreturn]] void stall()
{
    if (const char* mark = std::getenv("STALLED_TABLE_MARK"))
        ::close(::open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    for (;;)
        ::pause();
}

} // namespace

extern "C" ssize_t pread(int fd, void* to, size_t size, off_t at)
{
    using Pread = ssize_t (*)(int, void*, size_t, off_t);
    static const auto next = reinterpret_cast<Pread>(::dlsym(RTLD_NEXT, "pread"));
    if (isTable(fd))
        stall();
    return next(fd, to, size, at);
}
