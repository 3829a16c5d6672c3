#pragma once

class ary;

// What a screen reader reads of the game's windows, worked out from the game
// as it stands: a name for each control a player uses, with the part that
// follows the game ("Die 3: 5, held", "Full House: 25, offered"). The
// desktop runs it after each batch of events; a reading that did not change
// does not reach the views.
namespace accessible_texts {

void describe(ary& window);

} // namespace accessible_texts
