#pragma once

#include "windows/ary.h"

#include <array>

// The main window's menu commands as a person reaches them. A disabled
// window takes no command, by menu or by shortcut.
struct MenuCommand {
    const char* name;
    void (ary::*handler)();
};

inline constexpr std::array menuCommands{
    MenuCommand{"File > New Game", &ary::newgamex_Click},
    MenuCommand{"File > Exit", &ary::exitx_Click},
    MenuCommand{"Help > Instructions", &ary::instx_Click},
    MenuCommand{"Help > About", &ary::aboutx_Click},
};

inline void sendMenuCommand(ary& window, const MenuCommand& command)
{
    if (window.enabled())
        (window.*command.handler)();
}
