#pragma once

#include "rules/card.h"

#include <QString>

#include <array>
#include <bitset>

// Scoring a hand: what it would make in each open scoring row of the card.
namespace evaluation {

// A hand: the faces of die 1 to die 5, from index 1 as the game counts its
// dice. The game, the Classic computer and the Expert all take it so.
using Hand = std::array<short, Module1::dice + 1>;
using Counts = std::array<short, Module1::faces + 1>; // dice showing each face, 1..6
using Rows = std::bitset<card::rows + 1>; // card rows, 1..19
inline constexpr short noOffer = -1;
using Offers = std::array<short, card::rows + 1>; // value per row, or noOffer

Counts count(const Hand& hand);
Offers offers(const Counts& c, const Rows& open);
// A die's face as its label shows it, "1" to "6".
const QString& faceText(int face);

} // namespace evaluation
