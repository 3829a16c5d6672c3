#pragma once

#include "state/module1.h"

#include <QString>

#include <array>
#include <bitset>

// Scoring a hand: what it would make in each open scoring row.
namespace evaluation {

using Counts = std::array<short, Module1::faces + 1>; // dice showing each face, 1..6
using Rows = std::bitset<Module1::rows + 1>;          // card rows, 1..19
inline constexpr short noOffer = -1;
using Offers = std::array<short, Module1::rows + 1>;  // value per row, or noOffer

inline constexpr std::array<int, 13> scoringRows{1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16};
inline constexpr int fullHouse = 10, lowStraight = 11, highStraight = 12, threeOfAKind = 13,
                     fourOfAKind = 14, chance = 15, fiveOfAKind = 16;

Counts count(const std::array<short, Module1::dice + 1>& faces);
Offers offers(const Counts& c, const Rows& open);
// A card value as the card shows it: the upper rows carry one leading space.
QString cellText(int row, int value);
// A card value read as a number: a leading space is allowed, "" is 0.
int cellValue(const QString& text);
// A die's face as its label shows it, "1" to "6", and its face picture.
const QString& faceText(int face);
const QString& facePicture(int face);

} // namespace evaluation
