#pragma once

#include <QString>

#include <cstdint>
#include <variant>

struct Options {
    int games = 0;
    std::uint64_t seed = 1;
    bool json = false;
};

// The options, or the refusal naming the argument and what was wrong with it.
std::variant<Options, QString> parseOptions(int argc, const char* const* argv);

QString usage();
