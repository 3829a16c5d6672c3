#include "rules/card.h"

namespace card {

namespace {

// Every text a card cell can show, made once: a turn change paints a whole
// column, and the headless runner paints a few million of them.
constexpr int mostPoints = 1000;

QString made(bool upper, int value)
{
    return upper && value != 0 ? u' ' + QString::number(value) : QString::number(value);
}

const QString& shared(bool upper, int value)
{
    static const auto texts = [] {
        std::array<std::array<QString, mostPoints>, 2> t;
        for (int v = 0; v < mostPoints; ++v) {
            t[0][std::size_t(v)] = made(false, v);
            t[1][std::size_t(v)] = made(true, v);
        }
        return t;
    }();
    return texts[upper ? 1 : 0][std::size_t(value)];
}

} // namespace

// An upper row scored 0 by a press on it reads "0": only what a hand offers
// there carries the space.
QString cellText(int row, int value)
{
    return value >= 0 && value < mostPoints ? shared(isUpper(row), value) : made(isUpper(row), value);
}

QString cellText(int row, const Module1::Cell& cell)
{
    return cell.status == Module1::CellStatus::open ? QString() : cellText(row, cell.value);
}

Column texts(const Card& card)
{
    Column column;
    for (int r = 1; r <= rows; ++r)
        column[r] = cellText(r, card[r]);
    return column;
}

// Read on every commit, turn change and choice, so without allocating.
int cellValue(const QString& text)
{
    int value = 0;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9')
            value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

int filledScoringRows(const Column& column)
{
    int filled = 0;
    for (int r : scoringRows)
        filled += column[r].isEmpty() ? 0 : 1;
    return filled;
}

int filledScoringRows(const Card& card)
{
    int filled = 0;
    for (int r : scoringRows)
        filled += card[r].filled() ? 1 : 0;
    return filled;
}

int grandTotalOf(const Column& column)
{
    return cellValue(column[grandTotal]);
}

int leadingSeat(const Sheet& sheet)
{
    const int first = grandTotalOf(sheet[1]);
    const int second = grandTotalOf(sheet[2]);
    return first == second ? 0 : first > second ? 1 : 2;
}

int leadingSeat(const Cards& cards)
{
    const int first = cards[1][grandTotal].value;
    const int second = cards[2][grandTotal].value;
    return first == second ? 0 : first > second ? 1 : 2;
}

QString caption(int row)
{
    return QCoreApplication::translate("Card", captions[std::size_t(row)].data());
}

QString leaderText(const QString& name, const Card& card)
{
    return name + leaderTotalMark + cellText(grandTotal, card[grandTotal]) + u')';
}

} // namespace card
