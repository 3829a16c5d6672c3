#pragma once

#include "platform/input_gate.h"
#include "windows/ary.h"

#include <array>

// The main window's menu commands as a person reaches them, by the menu or
// by the shortcut: taken only while the command, its menu and the window
// are enabled.
struct MenuCommand {
    const char* name;
    MenuItem ary::*item;
};

inline constexpr std::array menuCommands{
    MenuCommand{"File > New Game", &ary::newgamex},
    MenuCommand{"File > Exit", &ary::exitx},
    MenuCommand{"File > Expert Computer", &ary::expertx},
    // The coach asks its three-button question before costly choices.
    MenuCommand{"Options > Coach", &ary::coachx},
    MenuCommand{"Options > Coach Beyond 0.5 Points", &ary::coachHalfx},
    MenuCommand{"Help > Instructions", &ary::instx},
    MenuCommand{"Help > About", &ary::aboutx},
    MenuCommand{"Help > Hint", &ary::hintx},
};

inline void sendMenuCommand(ary& window, const MenuCommand& command)
{
    input_gate::choose(window.*command.item);
}
