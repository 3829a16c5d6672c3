#pragma once

#include <QString>

// A player's name is one line of plain text.
namespace player_name {

// The name a seat plays under, from what was typed or pasted into its box:
// each run of line breaks, tabs and other control characters, with the
// spaces around it, becomes one space, and the ends lose their spaces. An
// empty result is the seat's name as the setup first shows it.
QString cleaned(const QString& typed, int seat);

} // namespace player_name
