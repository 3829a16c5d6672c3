#pragma once

#include "command_line/command_line.h"

#include <QString>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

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

// A tool started with its standard output closed says so and stops, before
// anything opens a file: the first one opened would take the output's place.
inline bool outputClosed(const char* program)
{
    if (fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF)
        return false;
    std::fprintf(stderr, "%s: cannot write the output: the output is closed\n", program);
    return true;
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

// A tool's whole run from its parsed command line: a refusal with the usage on
// stderr (status 2), the help on stdout (0), or the run's own status; and
// notWritten whenever its output did not reach stdout whole.
template <class Options, class Run>
int answer(const char* program, const std::variant<Options, command_line::Help, QString>& parsed,
           const QString& usage, const QString& help, Run run)
{
    if (const QString* refusal = std::get_if<QString>(&parsed)) {
        std::fprintf(stderr, "%s: %s\n%s\n", program, qPrintable(*refusal), qPrintable(usage));
        return 2;
    }
    int status = 0;
    if (std::holds_alternative<command_line::Help>(parsed))
        std::printf("%s\n", qPrintable(help));
    else
        status = run(std::get<Options>(parsed));
    return written(program) ? status : notWritten;
}

} // namespace tool_output
