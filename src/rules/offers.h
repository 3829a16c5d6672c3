#pragma once

#include "rules/card.h"

#include <QString>

#include <array>
#include <bitset>

// Scoring a hand: what it would make in each open scoring row of the card.
namespace evaluation {

using Counts = std::array<short, Module1::faces + 1>; // dice showing each face, 1..6
using Rows = std::bitset<card::rows + 1>; // card rows, 1..19
inline constexpr short noOffer = -1;
using Offers = std::array<short, card::rows + 1>; // value per row, or noOffer

Counts count(const std::array<short, Module1::dice + 1>& faces);
Offers offers(const Counts& c, const Rows& open);
// A die's face as its label shows it, "1" to "6".
const QString& faceText(int face);

} // namespace evaluation
