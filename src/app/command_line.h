#pragma once

#include <optional>
#include <vector>

// What the game's command line asks before any window: --help and --version
// print their answer and end the program. Anything else is the toolkit's
// (-platform, -display and the like).
namespace command_line {

// The exit status, once the answer is printed; none when the game is to start.
std::optional<int> answer(int argc, char* argv[]);

// The arguments for the toolkit: the program's own first, then the window
// class the desktop knows the game by, then the user's, which may override it.
std::vector<char*> toolkitArguments(int argc, char* argv[]);

} // namespace command_line
