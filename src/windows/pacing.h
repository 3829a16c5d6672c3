#pragma once

// The computer's pace, in milliseconds: the pauses a watching person gets
// before each of its moves.
namespace pacing {

// From Continue to its first throw; set again as each turn starts.
inline constexpr int openingThrowMs = 2500;
// From the end of its announcement to its first throw.
inline constexpr int throwAfterAnnouncementMs = 500;
// From the first throw's landing to its holds and second throw.
inline constexpr int holdingMs = 1500;
// From the second throw's landing to its press on the card.
inline constexpr int choosingMs = 1500;

} // namespace pacing
