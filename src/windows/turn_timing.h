#pragma once

// The timing of a turn on the main window, in milliseconds.
namespace turn_timing {

inline constexpr int rollTickMs = 250; // a free die slides one step per tick
inline constexpr short rollTicks = 5;  // a throw lands on its fifth tick
inline constexpr int rollMs = rollTicks * rollTickMs;
inline constexpr int throwFlashMs = 500;    // THROW DICE flashes while it waits for a person
inline constexpr int holdFlashMs = 350;     // the Hold lamps flash while holding is open
inline constexpr int announcementMs = 2000; // whose turn it is, shown before the dice come back
inline constexpr int handOverMs = 1000;     // from the announcement's end to the dice being handed over
inline constexpr int turnChangeMs = 1000;   // from the press on the card to the next turn

} // namespace turn_timing
