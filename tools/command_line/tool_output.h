#pragma once

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

// The tools' standard output, whose every failed write is told: a full disk
// or a reader that went away must never pass for a finished run.
namespace tool_output {

// The exit status of a run whose output was not written whole.
inline constexpr int notWritten = 3;

// A closed pipe then fails the write, which written() tells, instead of
// ending the tool silently.
inline void reportClosedPipes()
{
    std::signal(SIGPIPE, SIG_IGN);
}

// Flushes standard output; false, with the reason on stderr, when any write
// to it failed.
inline bool written(const char* program)
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    const char* why = std::strerror(errno);
    std::fprintf(stderr, "%s: cannot write the output: %c%s\n", program, std::tolower(static_cast<unsigned char>(why[0])),
                 why + 1);
    return false;
}

} // namespace tool_output
