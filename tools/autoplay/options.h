#pragma once

#include "command_line/command_line.h"
#include "state/module1.h"

#include <QString>

#include <array>
#include <cstdint>
#include <variant>

// The runner's command line, read from one table of options (options.cpp).
struct Options {
    int games = 0;
    std::uint64_t seed = 1;
    bool json = false;
    bool expected = false;                          // print the Expert's expectation instead of playing
    bool review = false;                            // weigh every decision against the Expert's
    std::array<bool, Module1::seats + 1> expert{}; // seats 1 and 2: Expert, else Classic
};

// The options, a request for help, or the refusal naming the argument and
// what was wrong with it.
std::variant<Options, command_line::Help, QString> parseOptions(int argc, const char* const* argv);

QString usage();
// What --help prints: the usage line and what the runner does.
QString help();
