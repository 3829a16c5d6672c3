#pragma once

#include "state/module1.h"

#include <QCoreApplication>
#include <QString>

#include <array>

// The score card's vocabulary: its rows by name, which of them a player
// scores and which the card computes, how a cell reads as text and back,
// and who leads on the totals. Rows count from 1, top to
// bottom, as the card shows them.
namespace card {

inline constexpr int rows = Module1::rows;

inline constexpr int aces = 1, twos = 2, threes = 3, fours = 4, fives = 5, sixes = 6;
inline constexpr int upperSum = 7;   // TOTAL
inline constexpr int bonus = 8;      // BONUS
inline constexpr int upperTotal = 9; // NEW TOTAL
inline constexpr int fullHouse = 10, lowStraight = 11, highStraight = 12, threeOfAKind = 13, fourOfAKind = 14,
                     chance = 15, fiveOfAKind = 16;
inline constexpr int topTotal = 17;   // TOP TOTAL, NEW TOTAL again
inline constexpr int lowTotal = 18;   // LOW TOTAL
inline constexpr int grandTotal = 19; // OVERALL TOTAL

// The upper half scores one face each: row f holds the dice showing f.
inline constexpr std::array<int, 6> upperRows{aces, twos, threes, fours, fives, sixes};
inline constexpr std::array<int, 7> lowerRows{fullHouse,   lowStraight, highStraight, threeOfAKind,
                                              fourOfAKind, chance,      fiveOfAKind};
inline constexpr std::array<int, 13> scoringRows{aces,        twos,         threes,       fours,       fives,
                                                 sixes,       fullHouse,    lowStraight,  highStraight,
                                                 threeOfAKind, fourOfAKind, chance,       fiveOfAKind};
inline constexpr std::array<int, 6> computedRows{upperSum, bonus, upperTotal, topTotal, lowTotal, grandTotal};

// The rows' captions in English, rows 1..19; caption() gives them in the
// language in use, as the card picture draws them.
inline constexpr std::array<QLatin1String, rows + 1> captions{
    QLatin1String(),
    QLatin1String(QT_TRANSLATE_NOOP("Card", "Aces")),          QLatin1String(QT_TRANSLATE_NOOP("Card", "Twos")),           QLatin1String(QT_TRANSLATE_NOOP("Card", "Threes")),
    QLatin1String(QT_TRANSLATE_NOOP("Card", "Fours")),         QLatin1String(QT_TRANSLATE_NOOP("Card", "Fives")),          QLatin1String(QT_TRANSLATE_NOOP("Card", "Sixes")),
    QLatin1String(QT_TRANSLATE_NOOP("Card", "TOTAL")),         QLatin1String(QT_TRANSLATE_NOOP("Card", "BONUS")),          QLatin1String(QT_TRANSLATE_NOOP("Card", "NEW TOTAL")),
    QLatin1String(QT_TRANSLATE_NOOP("Card", "Full House")),    QLatin1String(QT_TRANSLATE_NOOP("Card", "Low Straight")),   QLatin1String(QT_TRANSLATE_NOOP("Card", "High Straight")),
    QLatin1String(QT_TRANSLATE_NOOP("Card", "Three of a Kind")), QLatin1String(QT_TRANSLATE_NOOP("Card", "Four of a Kind")), QLatin1String(QT_TRANSLATE_NOOP("Card", "Chance")),
    QLatin1String(QT_TRANSLATE_NOOP("Card", "Quintroll (5 of a kind)")), QLatin1String(QT_TRANSLATE_NOOP("Card", "TOP TOTAL")), QLatin1String(QT_TRANSLATE_NOOP("Card", "LOW TOTAL")),
    QLatin1String(QT_TRANSLATE_NOOP("Card", "OVERALL TOTAL")),
};

constexpr bool isUpper(int row)
{
    return row >= aces && row <= sixes;
}

constexpr bool isComputed(int row)
{
    return (row >= upperSum && row <= upperTotal) || row >= topTotal;
}

// A seat's card as the game keeps it: a number and a status per row.
using Card = Module1::Card;
using Cards = std::array<Card, Module1::seats + 1>;
// One seat's column as text, rows 1..19: what the card shows of each cell.
using Column = std::array<QString, rows + 1>;
// Both seats' columns, seats 1 and 2.
using Sheet = std::array<Column, Module1::seats + 1>;

// A row's caption in the language in use.
QString caption(int row);

// A card value as the card shows it: the upper rows carry one leading space, but for 0.
QString cellText(int row, int value);
// A cell as the card shows it: empty while open.
QString cellText(int row, const Module1::Cell& cell);
// A card value read as a number: a leading space is allowed, "" is 0.
int cellValue(const QString& text);
Column texts(const Card& card);

// The scoring rows the seat has filled, 0 to 13.
int filledScoringRows(const Column& column);
int filledScoringRows(const Card& card);
int grandTotalOf(const Column& column);
// The seat ahead on the grand totals, or 0 when they are level.
int leadingSeat(const Sheet& sheet);
int leadingSeat(const Cards& cards);
// The leader with the grand total in parentheses after the mark, which a
// label keeps whole when it shortens a long name.
inline const QString leaderTotalMark = QStringLiteral(" (");
QString leaderText(const QString& name, const Card& card);

} // namespace card
